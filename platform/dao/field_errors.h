#pragma once

#include "platform/runtime/error.h"

#include <QString>

namespace dao {

// The 3163 of a text too long for its field, naming the field.
rt::Error fieldTooSmallError(const QString& field);
// The field such an error names; the empty text for any other error.
QString fieldTooSmall(const rt::Error& error);

} // namespace dao
