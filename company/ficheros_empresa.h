#pragma once

#include "store/schema/company_change.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace firmex {

// The data files that go with a deleted company, plain names found without regard to letter case: every file
// named NOM<code>*.MDB, N<code><yy>*.MDB (its company-year databases of every year) and DOC<code>*.MDB, and
// its payslip layout files PAR<code>.DAT and FAC<code>.DAT. None stays for a company made later under the
// code.
QStringList ficherosDeBaja(const QString& rutaDatos, const QString& codigo);

// The files that follow a company to its new code, those that exist (in any letter case), in this order: the
// company-year databases N<old>00.MDB to N<old>99.MDB, then NOM<old>.MDB, DOC<old>.MDB and the payslip layout
// files of both styles, PAR<old>.DAT and FAC<old>.DAT, each to its name for the new code.
std::vector<schema::Movimiento> ficherosDeCambio(const QString& rutaDatos, const QString& viejo,
                                                 const QString& nuevo);

} // namespace firmex
