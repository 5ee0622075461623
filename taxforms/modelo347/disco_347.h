#pragma once

#include "taxforms/modelo190/disco_190.h"

#include <QDate>
#include <QString>

namespace dao {
class Recordset;
}
namespace files {
class Record;
}

// The form-347 files of the diskette: the main file ("OP" and the year) of declarant, related-person and
// property records, a collective one begun with the presenter record, and the carrier file CART347 of a
// line per declarant, a collective one begun with the filer's line.
namespace modelo347 {

// The tables a generation reads: the companies (slot 3), the summaries (C347, slot 119), the related
// persons (Man347Rel, slot 61, on the index its window set) and the properties (Man347Inm, slot 62), the
// last three of the tax-forms database of the year of the file, which `origen` names. Each is walked through
// a cursor of its own, so that no window's current row moves.
struct TablasDisco347 {
    dao::Recordset& empresas;
    dao::Recordset& resumenes;
    dao::Recordset& relacionados;
    dao::Recordset& inmuebles;
    QString origen = {};
};

// The two files of the diskette.
struct RutasDisco347 {
    QString principal;
    QString caratula;
};

// What a generation takes besides the tables: the filer record (IMPM1600.DAT), the administration code of
// the general settings and the day of the carrier's filer line.
struct PresentadorDisco347 {
    const files::Record& registro;
    QString codigoAdministracion;
    QDate hoy;
};

// Generadisco347: the companies of the range with a summary, in code order, each with its declarant record
// (its counts and totals those of the records that follow it, as written), its related persons from the key
// "A" on and its properties by identifier, and its carrier line; written
// as GrabaGeneracion writes a generation, the carrier file with the main one. The run counts the declarants
// and the related persons (not the properties). Refused before anything is written, with 5 or 6 and a Spanish
// message: a year that is not four digits, a range without a summary, an individual presentation of several
// companies, a field that its record cannot carry. Answers the companies written.
int Generadisco347(const TablasDisco347& tablas, const PresentadorDisco347& presentador,
                   const RutasDisco347& rutas, const modelo190::PeticionDisco& peticion,
                   fiscarn::RunDisco& run);

// DSalir347: the exit step of the run (TerminaRunDisco). Answers whether it wrote the counters.
bool DSalir347(fiscarn::RunDisco& run);

} // namespace modelo347
