#pragma once

#include "platform/runtime/figure.h"
#include "platform/runtime/variant.h"
#include "store/schema/campo.h"
#include "store/schema/ranuras.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The employee records (TrabajadoresFijo, one row per worker, and TrabajadoresVar, one row per situation)
// and the boxes of the employee window that show them. The window's text boxes, lists and check boxes share
// one index space: index i shows field i - 1 of the worker's row (1 to 91) or field i - 91 of the situation's
// row (92 to 144); indexes 26 to 75 are cells of the two family grids. A window builds its field table from
// this map, and every other reader or writer of the rows (migration, payroll) takes the forms from it.
namespace obrant {

// How a field holds its value.
enum class Forma {
    Texto,           // text, stored trimmed
    Codigo,          // digits; the window pads it with leading zeros to its width when its box is left
    Importe,         // a number as typed, with a decimal comma, read by ConvierteNumero
    Porcentaje,      // a percentage as typed, with a decimal comma, read by ConvierteNumero
    Horas,           // hours as typed, with a decimal comma, read by ConvierteNumero
    Fecha,           // a date field: its box shows "dd/mm/yy"; an empty box stores Null
    FechaNacimiento, // the same for the birth date, whose box shows its year whole, "dd/mm/yyyy"
    Marca,           // the state of a check box: "0" or "1"
};

// The control that shows a field.
enum class Control {
    Caja,         // Text1(i)
    Lista,        // Combo1(i), a drop-down list of codes
    Casilla,      // Check1(i)
    Hijos,        // a cell of the children grid Grid1(0)
    Ascendientes, // a cell of the ascendants grid Grid1(1)
};

enum class Acceso {
    Editable,
    SoloLectura, // shown, not typed into: regularisation totals, texts copied from the contract types
    Oculta,      // kept with the record, never shown
};

struct CajaTrabajador {
    int indice; // in the window's one index space
    ranuras::Ranura tabla;
    schema::Campo campo;
    Forma forma;
    Control control;
    Acceso acceso = Acceso::Editable;
    int fila = 0;    // grid cells: the row (child or ascendant 1 to 10)
    int columna = 0; // grid cells: the column (children 2 year of birth, 3 counts in full, 4 disability
                     // grade; ascendants 2 living-together count, 3 disability grade)
    // The figure of a code, amount, percentage or hours, which its box takes; and, for a figure of the
    // situation that a payroll run reads, the caption of its box, which names it where it is no figure.
    std::optional<rt::Figure> cifra = {};
    const char* rotulo = "";
};

// The box of the worker code: it also gives the situation row's campo0, which has no box of its own.
inline constexpr int kIndiceTrabajador = 1;
inline constexpr int kIndiceSituacion = 92;
inline constexpr int kUltimoIndice = 144;

// Every field of both records but the situation's campo0, by index, 1 to 144.
const std::vector<CajaTrabajador>& MapaTrabajador();
// The entry of an index; null outside 1 to 144.
const CajaTrabajador* CajaDeIndice(int indice);

// The first figure a payroll run reads of a worker's situation (each field's text given by `texto`) that is
// not one its box takes, a decimal point read as the comma: the caption of its box and its text. Nothing when
// every one is.
std::optional<std::pair<QString, QString>> CifraNoValida(const std::function<QString(int campo)>& texto);

// A number of a figure field of the records as the DOS programs wrote it, with a decimal point, as its box
// takes it: with the comma where that makes it a figure of the box; any other text as it is.
QString CifraDeCampo(ranuras::Ranura tabla, int campo, const QString& texto);

// What a box shows of its field's value: the text (empty for Null), a date as "dd/mm/yy" (the birth date as
// "dd/mm/yyyy"), a mark as "0" or "1".
QString TextoCaja(const CajaTrabajador& caja, const rt::Variant& valor);
// What a field stores of its box's text: the text trimmed of blanks at both ends; for a date Null when
// nothing is left and otherwise the date (13 when the text is no date); for a mark "1" or "0".
rt::Variant ValorCampo(const CajaTrabajador& caja, const QString& texto);

} // namespace obrant
