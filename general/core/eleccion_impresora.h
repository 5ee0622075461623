#pragma once

#include <QStringList>

namespace general {

// Which entry of a printer or font list the general-data and payslip-print windows select: the stored one
// when the list holds it, else the one in use now, else the first. Entries are compared with the stored
// name's trailing blanks ignored; an entry equal to the one in use is never taken as the stored one, and a
// later match replaces an earlier one. -1 for an empty list.
int eligeEntrada(const QStringList& entradas, const QString& enUso, const QString& guardada);

} // namespace general
