#pragma once

#include <QString>

namespace general {

// A count with its noun, singular only for one: "1 línea", "0 líneas", "3 líneas".
QString Cuenta(int n, const QString& una, const QString& varias);

} // namespace general
