#pragma once

#include "employees/listados/criterios.h"

#include "lookup/listing_table.h"
#include "platform/dao/recordset.h"
#include "platform/runtime/error.h"
#include "store/session/sesion.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The accounting reports of the listing-criteria dialog: listings over the records of an advisory office,
// which another program writes into tables of the recordset array and into databases of the data folder.
// A report reads the criteria the dialog holds, writes its rows into the listing work table and tells the
// dialog how to show them; it needs no screen.
namespace obrant::contables {

// What a report reads of the dialog: the criteria boxes as typed and the options chosen.
struct Eleccion {
    listados::Criterios cajas;
    int RelCli = 0;     // 0 by code, 1 by company name, 2 by trade name: the title of the client listings
    bool euros = false; // Moneda(1)
    bool desglose = false; // Desglose(0) "Con Desglose": the extracts' quarters
    // The first box of the accounting window that opened the dialog: the key under which that program files
    // the movements, incomes and balances of the records it shows.
    QString clave;
};

// The cursors the reports share with the dialog while it is open. ClonListado is the work table the last
// report filled, which its result window shows; ClonMaestro a cursor on one accounting master table, which
// reports and the criteria checks walk and seek.
struct Cursores {
    std::shared_ptr<dao::Recordset> ClonListado;
    std::shared_ptr<dao::Recordset> ClonMaestro;
};

// How a report ends.
enum class Desenlace {
    Ventana,  // the result window shows the work table
    SinDatos, // "No existen datos para estas especificaciones"
    Aviso,    // the message `aviso`, before anything was written
    Nada,     // nothing is shown: no rows to read, or an error box already shown
};

inline const QString kSinDatos = QStringLiteral("No existen datos para estas especificaciones");

struct Informe {
    Desenlace desenlace = Desenlace::Nada;
    QString titulo;                           // the title line
    std::vector<lookup::GridColumn> columnas; // the report's own; the column after them fills the grid
    QString aviso;
    int foco = 0; // with the message: the criteria box that takes the focus, if any
    long filas = 0;
};

// The listing work table of a report, the slot that holds it (360 for most): a new clone of that table on
// the index given; with none, its rows show in the order they are written.
std::shared_ptr<dao::Recordset> ClonTrabajo(const store::Sesion& sesion, int ranura,
                                            const QString& indice = QString());
// The work table's index on its first two fields, by which most reports show their rows.
inline const QString kIndiceTrabajo = QStringLiteral("ICampo0_1");

// Empties the work table and writes the report's rows into it in one transaction: a report that fails
// leaves the rows of the report before it. How many rows were written. The rows are read before they are
// written, so that no write stops the cursors of the read from reading ahead.
long Rellena(dao::Recordset& ClonListado, const std::vector<lookup::ListingRow>& filas);

// The title line: the title, five blanks and the working date.
QString LineaTitulo(const QString& titulo, rt::Date fecha);

// The outcome of a report that wrote `filas` rows: the window when there are rows (or always, with
// `vacioEnVentana`), else the no-data message.
Informe Resultado(long filas, const QString& lineaTitulo, std::vector<lookup::GridColumn> columnas,
                  bool vacioEnVentana = false);
Informe Aviso(const QString& mensaje, int foco = 0);

// A date bound typed in criteria box `caja`: the report says so and the box takes the focus.
inline const QString kFechaIncorrecta = QStringLiteral("  Fecha incorrecta");
std::optional<rt::Date> FechaCaja(const QString& texto);
Informe AvisoFecha(int caja);

// A field of an accounting table as stored, Null kept, by its name: these tables have no schema here.
rt::Variant Campo(dao::Recordset& tabla, const char* nombre);
// A field between two bounds, both included: texts compared character code by character code, dates as
// dates; a Null field is never between.
bool EntreTextos(const rt::Variant& valor, const QString& desde, const QString& hasta);
bool EntreFechas(const rt::Variant& valor, rt::Date desde, rt::Date hasta);
// A date field as "dd/mm/yy"; empty for Null.
QString FechaCorta(const rt::Variant& fecha);
// An amount field read as a number; empty or Null counts 0.
double Importe(dao::Recordset& tabla, const char* campo);
// Runs `paso` on each row of `tabla` from its first, in the order of its current index.
template <class Paso> void Recorre(dao::Recordset& tabla, Paso&& paso) {
    if (tabla.RecordCount() < 1) return;
    for (tabla.MoveFirst(); !tabla.Eof(); tabla.MoveNext()) paso();
}

// Opens the accounting database `fichero` of the data folder into a handle of the report's own, leaving the
// library's MiBD as the library entry set it; none after the error box.
store::BaseDatos AbreContable(store::Sesion& sesion, const QString& fichero);

// Runs a step that a report's error path passes over when it finds no current record (error 3021): false
// when it did; any other error goes on.
template <class Paso> bool PasaSinRegistro(Paso&& paso) {
    try {
        paso();
        return true;
    } catch (const rt::Error& error) {
        if (error.number() != 3021) throw;
        return false;
    }
}

} // namespace obrant::contables
