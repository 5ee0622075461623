#pragma once

#include "taxforms/core/run_disco.h"

#include "platform/files/record.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace dao {
class Recordset;
}

// The form-190 file of the diskette ("RT" and the year): one company's declarant and payee records (the
// individual presentation), or a presenter record followed by the companies of one or more generations of a
// collective presentation, whose counters the exit step writes into the presenter record.
namespace modelo190 {

using fiscarn::RunDisco;

// What the window asks for: the company range as its code boxes hold them, the year as typed, the kind of
// presentation, and the files the generation removes with its own (the form-347 carrier file of a form-347
// file that a form-415 file replaces).
struct PeticionDisco {
    QString desde;
    QString hasta;
    QString anio;
    bool colectiva = false;
    QStringList quita = {};
};

// The tables a generation reads: the companies (slot 3), the model's summary sheets (for form 190 slot 5)
// and its detail rows (payees, lessors, declared parties; for form 190 slot 6), these two of the tax-forms
// database of the year of the file, which `origen` names. Each is walked through a cursor of its own, so
// that no window's current row moves.
struct TablasDisco {
    dao::Recordset& empresas;
    dao::Recordset& resumenes;
    dao::Recordset& perceptores;
    QString origen = {};
};

// How a model writes the filer's staircase, floor and door and the contact person: as stored (forms 190 and
// 180), or cleaned as digits and as a name (form 347).
enum class FormaPresentador { TalCual, Limpia };

// The presenter record (type 0) of the model's file from the filer record (IMPM1600.DAT), its counters as
// zeros, the telephone's digits.
QString RegistroPresentador(const files::Record& presentador, const QString& ejercicio,
                            const QString& modelo = QStringLiteral("190"),
                            FormaPresentador forma = FormaPresentador::TalCual);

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

// The records of one company's detail rows (payees, lessors, declared parties), each made by `registro`:
// from the first row at or after `clave` (the company code first) in the index `indice`, while the rows are
// the company's (campo0), read through a cursor of their own with the read locks let go after each step.
QStringList RegistrosDetalle(dao::Recordset& detalles, const QString& indice,
                             const std::vector<rt::Variant>& clave,
                             const std::function<QString(dao::Recordset&)>& registro);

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
    std::function<bool(RunDisco&)> termina;
    // The declared persons counted, when not every record after a declarant's (form 347 leaves its
    // properties out).
    std::optional<int> declarados = std::nullopt;
    // The files written with the main one (form 347's carrier file), in their bytes.
    std::vector<fiscarn::EscrituraDisco> anejos = {};
    // The database the summaries were read from, named when none of the companies has one there.
    QString origen = {};
};

// Writes a generation into `ruta` and its further files, removing those the request names, as
// EscribeGeneracionDisco writes them: all in one step, a failed generation leaving every file as it was.
// Refused before anything is written, with 5 and a Spanish message: a year that is not four digits, a
// generation without any company (naming the database it read), an individual presentation of more than one
// company, a later generation whose file is gone or no longer the run's; with 70 a file another user holds.
// Answers the companies written.
int GrabaGeneracion(const QString& ruta, const PeticionDisco& peticion, const Generacion& generacion,
                    RunDisco& run);

// Generadisco190: the companies from `desde` to `hasta` (codes compared as text) that have a summary sheet,
// in code order, each with its declarant record and its payee records in key order (LineasDeclaracion190),
// written into `ruta`.
// Every record is made before anything is written, and the file is written by GrabaGeneracion. Refused
// before anything is written as GrabaGeneracion refuses; a field that cannot be carried refuses with the
// record's own message (5 or 6). Answers the companies written.
int Generadisco190(const TablasDisco& tablas, const files::Record& presentador, const QString& ruta,
                   const PeticionDisco& peticion, RunDisco& run);

// DSalir190: the exit step of the run (TerminaRunDisco): the numbers of declarants and payees written into
// the presenter record. Answers whether it wrote them.
bool DSalir190(RunDisco& run);

} // namespace modelo190
