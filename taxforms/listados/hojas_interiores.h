#pragma once

#include "taxforms/core/tabla_hoja.h"

#include "platform/runtime/variant.h"

#include <QPointF>
#include <QString>
#include <array>
#include <optional>

namespace dao {
class Recordset;
}

// The interior sheets of the tax forms on paper: the format codes with their block geometry, and the
// operations that fill the sheet's header table and the record block from the current record.
namespace listados {

// A format code's block: its height in millimetres and the blocks a sheet holds, and the least rows the
// calling window's layout gives the block table and the header table for the operations of the code.
struct Bloque {
    double alto = 0;
    int porHoja = 0;
    int filasCuerpo = 0;
    int filasCabecera = 0;
};
// The block of a format code ("190", "180", "415", "347_1", "347_2", "349_1" to "349_4", "A1", "C1", "A2",
// "C2", "194A1", "194A2"); none for another code. Continuous paper gives "A1" and "194A1" 42.1 mm.
std::optional<Bloque> BloqueDeFormato(const QString& formato, bool continuo = false);

// Field `n` of the current record of a listing's table (the tax forms' record tables name their fields
// "campo" and the number): its value, and its text, the empty text for a field without value.
rt::Variant ValorListado(dao::Recordset& registro, int n);
QString CampoListado(dao::Recordset& registro, int n);

// A payee's annual sums of form 190: cash perceptions, withholdings, valuation in kind, payments on account
// made and passed on (social security left out). HayImportes: the payee has amounts when one is above 0.
using Sumas190 = std::array<double, 5>;
// The sums of the current row of the payee table.
Sumas190 SumasAnuales190(dao::Recordset& perceptor);

// LlenaTabla "190": the payee's 33 items into column 3 of the block, its NIF in the representative's box
// when the row's mark is exactly "X" and in the payee's box otherwise, the sums as plain number texts
// ("1200,5", "0" for zero).
void LlenaTabla190(dao::Recordset& perceptor, const Sumas190& sumas, fiscarn::TablaHoja& cuerpo);

// HayDatosFilas: whether column 3 of any row from `inicio` to `fin` holds more than blanks.
bool HayDatosFilas(const fiscarn::TablaHoja& tabla, int inicio, int fin);
// BorraTabla: columns 3 and 4 of the rows from `inicio` to `fin` emptied, the layout left.
void BorraTabla(fiscarn::TablaHoja& tabla, int inicio, int fin);

// NecesitaSaltoPagina: the sheet closes before the next block when it holds `ultima` blocks, when the
// current record of `registro` belongs to another company (field 0) than the sheet's `clave`, or, for "A2"
// and "C2" (field 2) and "194A2" (field 1), to another group than the sheet's (column 4 of the header's row
// 1).
bool NecesitaSaltoPagina(int linea, int ultima, const QString& formato, const QString& clave,
                         dao::Recordset& registro, const fiscarn::TablaHoja& cabecera);
// ComparaCabecera: whether the current record belongs to the group of the block, column 4 of its row 1:
// by field 2 for "A1" and "C1", by field 1 for "194A1"; false for every other code.
bool ComparaCabecera(const QString& formato, dao::Recordset& registro, const fiscarn::TablaHoja& cuerpo);

// The page printer's three pieces: the header alone, the header with its footer (the sheet's end), a block.
enum class Pieza { Cabecera, CabeceraPie, Cuerpo };
// The paper offsets of a piece on continuous paper, in millimetres, and whether the header first prints the
// key box; nothing on single sheets.
struct Margen {
    double dx = 0;
    double dy = 0;
    bool clave = false;
};
Margen MargenPapel(Pieza pieza, const QString& formato, bool continuo);

// Where an item of a layout row prints: column 1 less its text's width (`ancho`, in millimetres, cut to whole
// millimetres) when column 5 reads 1, column 2 plus `bajada` (the block's place on the sheet) less the
// sheet's top margin, and the paper offsets.
QPointF PosicionItem(const std::array<QString, 6>& fila, double ancho, double bajada, const Margen& margen);

// A sheet count: `filas` records at `porHoja` to a sheet, rounded up, as two digits at least ("00", "03").
QString CuentaHojas(int filas, int porHoja);

} // namespace listados
