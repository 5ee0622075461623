#pragma once

// Pieces of Format shared by its source files; not part of the runtime's interface.

#include "dates.h"

#include <QString>
#include <QStringList>

namespace rt::format {

// The mask cut at the ";" that are not quoted or escaped.
QStringList sections(const QString& mask);

enum class MaskKind { Number, Date, Text };
MaskKind kindOf(const QString& section);

// One section applied to a number that is not negative (the caller handles the sign).
QString number(double value, const QString& section);
QString date(Date value, const QString& section, int firstDayOfWeek);
QString text(const QString& value, const QString& section);

// "Long Date" of the Spanish settings: "lunes, 1 de enero de 2001".
QString longDate(Date value);

} // namespace rt::format
