#pragma once

#include "platform/files/record.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace dao {
class Recordset;
}

// The form-190 file of the diskette ("RT" and the year): one company's declarant and payee records (the
// individual presentation), or a presenter record followed by the companies of one or more generations of a
// collective presentation, whose counters the exit step writes into the presenter record.
namespace modelo190 {

// One opening of the diskette window: whether its collective file has been begun (the presenter record
// written) and the declarant and payee records written into it since, and the file they went to.
struct RunDisco {
    bool presentador = false;
    int declarantes = 0;
    int perceptores = 0;
    QString ruta;
};

// What the window asks for: the company range as its code boxes hold them, the year as typed, and the kind
// of presentation.
struct PeticionDisco {
    QString desde;
    QString hasta;
    QString anio;
    bool colectiva = false;
};

// The tables a generation reads: the companies (slot 3), the summary sheets (slot 5) and the payee records
// (slot 6). Each is walked through a cursor of its own, so that no window's current row moves.
struct TablasDisco {
    dao::Recordset& empresas;
    dao::Recordset& resumenes;
    dao::Recordset& perceptores;
};

// The presenter record (type 0) of the model's file ("190" or "180", whose records are alike) from the filer
// record (IMPM1600.DAT), its counters as zeros.
QString RegistroPresentador(const files::Record& presentador, const QString& ejercicio,
                            const QString& modelo = QStringLiteral("190"));

// The records of one company of the range: its declarant record first, from the current rows of the
// companies table and of the model's summary table.
using RegistrosEmpresa = std::function<QStringList(dao::Recordset& empresa, dao::Recordset& resumen)>;

// The companies from `desde` to `hasta` (codes compared as text) that have a row in the summary table, whose
// index `indiceResumen` leads with the company code, in code order, each as its records. Both tables are
// walked through cursors of their own, the read locks let go after each step.
std::vector<QStringList> EmpresasDelRango(dao::Recordset& empresas, dao::Recordset& resumenes,
                                          const QString& indiceResumen, const PeticionDisco& peticion,
                                          const RegistrosEmpresa& registros);

// Refuses with 5 a year box that is not four digits, before anything is read or written.
void CompruebaAnio(const QString& anio);

// One generation of a diskette file, every record made before anything is written.
struct Generacion {
    // Named in the refusals: "190", "180", "415".
    QString modelo;
    // The record a collective file begins with.
    QString presentador;
    // Each company's records, its declarant record first.
    std::vector<QStringList> companias;
    // The leaving step that writes a collective run's counters into its file; a model without one counts
    // nothing.
    std::function<bool(const RunDisco&)> termina;
};

// Writes a generation into `ruta` as a whole new copy that takes the file's place in one step: the
// individual presentation and the first generation of a collective one replace the file, a later
// generation of the same run adds its companies to the copy of the file as it stands. The run's counters
// change only once the file is in place; a collective run that a generation moves to another file (another
// year) is finished first. Refused before anything is written, with 5 and a Spanish message: a year that is
// not four digits, a generation without any company, an individual presentation of more than one company,
// a later generation whose file is gone. Answers the companies written.
int GrabaGeneracion(const QString& ruta, const PeticionDisco& peticion, const Generacion& generacion,
                    RunDisco& run);

// Generadisco190: the companies from `desde` to `hasta` (codes compared as text) that have a summary sheet,
// in code order, each with its declarant record and its payee records in key order, written into `ruta`.
// Every record is made before anything is written, and the file is written as a whole new copy that takes
// its place in one step: the individual presentation and the first generation of a collective one replace
// the file, a later generation of the same run adds its companies to the copy of the file as it stands.
// The run's counters change only once the file is in place; a collective run that a generation moves to
// another file (another year) is finished first. Refused before anything is written, with
// 5 and a Spanish message: a year that is not four digits, a range without any company with a summary
// sheet, an individual presentation of more than one company, a later generation whose file is gone; a
// field that cannot be carried refuses with the record's own message (5 or 6). Answers the companies
// written.
int Generadisco190(const TablasDisco& tablas, const files::Record& presentador, const QString& ruta,
                   const PeticionDisco& peticion, RunDisco& run);

// DSalir190: the numbers of declarants and payees of the run written into positions 110-123 of the
// presenter record of its file, in one step, when the run is collective, has written both, and its file is
// there. Answers whether it wrote them.
bool DSalir190(const RunDisco& run);

} // namespace modelo190
