#pragma once

#include "store/schema/campo.h"

#include <QString>

namespace schema {

// What one schema code makes: a text field of a width, or a typed field at the engine's default size.
struct FieldSpec {
    int type = kTextType;
    int size = 0; // 0 leaves the engine's default
    bool allowZeroLength = true;

    friend bool operator==(const FieldSpec&, const FieldSpec&) = default;
};

// A code whose numeric value is above 0 is a text width; any other code is one character followed by the
// engine type number. Only an upper-case "F" or "B" as that character switches zero-length text off.
FieldSpec fieldFromCode(const QString& code);

// The generic field name of position i: campo0, campo1, ...
QString fieldName(int position);

} // namespace schema
