#pragma once

#include "migration/dos/fichero_dos.h"

#include "general/core/fechas_nomina.h"

#include <QStringList>
#include <map>

namespace dao {
class Recordset;
}

// The work tables of the employee pass, in the target company's database: Temp, one row a record of the DOS
// employee file cut into its 77 fields, and Temp3, the records of the worker concept, history and incident
// files gathered by DOS worker code.
namespace traspaso {

// The DOS company's files of its workers.
FicheroDos TrabajadoresDos(const QString& codigoDos);
FicheroDos ConceptosTrabajadoresDos(const QString& codigoDos);
FicheroDos HistoricoDos(const QString& codigoDos);
FicheroDos IncidenciasDos(const QString& codigoDos);
// The DOS employee file and concept file of the employee import, in the program folder, named by a
// five-digit company code: the employee record five characters on, the concept record three.
FicheroDos TrabajadoresImportacion(const QString& codigo);
FicheroDos ConceptosImportacion(const QString& codigo);

// Every record of the DOS employee file into a Temp row, its fields cut by Temp's own widths from the
// character `inicio` on: texts as they stand, dates from six characters (day, month, two-digit year; blanks
// an empty date). A record whose hire or leave date is no date is left out and its DOS code (the three
// characters at `inicio`) returned; any other date that is none stays empty. The worker's birth date takes the
// century that puts it on or before `tope`; the other dates the runtime's window.
QStringList CargaTemp(dao::Recordset& temp, const std::vector<RegistroDos>& registros,
                      const general::TopeNacimiento& tope, int inicio = 1);

// One Temp3 row: at most one record of each kind. An empty text is an empty field.
struct FilaTemp3 {
    QString concepto;   // campo1
    QString normal;     // campo2, a payslip of type "N"
    QString otra;       // campo3, a payslip of any other type
    QString incidencia; // campo4
};

// The rows of Temp3, made as the three passes make them, then written at once.
class Temp3Dos {
public:
    // One row a concept record, of the worker at its characters 3 to 5.
    void conceptos(const std::vector<RegistroDos>& registros);
    // Each payslip record (worker at 4 to 6, month at 1 and 2) into the first of the worker's rows that
    // has a record of its month, or else into the first whose records are all of that month or empty, or
    // a new row; a later record of the same type and month takes the earlier one's place.
    void historico(const std::vector<RegistroDos>& registros);
    // Each incident record (worker at 1 to 3) into the first of the worker's rows without one, or a new row.
    void incidencias(const std::vector<RegistroDos>& registros);

    // The rows of every worker, in the order they were made, added to the table.
    void graba(dao::Recordset& temp3) const;

private:
    std::map<QString, std::vector<FilaTemp3>> filas_;
};

// A worker's rows of Temp3 as a reader visits them, from the table: the rows whose campo0 is the DOS worker
// code, in index order.
std::vector<FilaTemp3> LeeTemp3(dao::Recordset& temp3, const QString& trabajadorDos);

} // namespace traspaso
