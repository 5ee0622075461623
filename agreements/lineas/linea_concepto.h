#pragma once

#include <QString>
#include <QStringList>

// A concept line of a collective agreement as every level's window shows it, in its grid row and its line
// entry: the concept number, its reduced text, the kind, "A" (an earning) or "D" (a deduction), the twelve
// marks ("X" or empty) and the amount, 17 texts in that order (grid columns 1 to 17). And the rules of the
// entry's kind and A/D boxes, the same at every level. Screen-free.
namespace dao {
class Recordset;
}

namespace pactor {

using LineaConcepto = QStringList;

inline constexpr int CamposLinea = 17;
inline constexpr int LineaNumero = 0;
inline constexpr int LineaTexto = 1;
inline constexpr int LineaTipo = 2;
inline constexpr int LineaAbono = 3;
inline constexpr int LineaPrimeraMarca = 4;
inline constexpr int NumeroMarcas = 12;
inline constexpr int LineaImporte = 16;

// The line of the row on which a line table stands, its number being field `primerCampo` (4 in the general
// and company tables, 3 in the employee's); a Null field reads as the empty text.
LineaConcepto LineaDeFila(dao::Recordset& tabla, int primerCampo);

// The kind lookup's ten lines, the kind's code in the first three characters of each.
QStringList TiposConcepto();

// A kind typed no further than its first letters ("T", "V", "VA"), which no line may keep.
bool TipoIncompleto(const QString& tipo);

// A key typed into the kind box, whose text (once its selection is deleted) is `texto`: the key the box
// takes, in capitals, or 0. The box builds F, FI, FIN, L, LS, LV, N, D, TM, VAR and the unfinished T, V and
// VA; Enter and Backspace pass. A digit 0 to 8 after "F" is no key either: it asks for the formula choice.
struct TeclaTipo {
    int tecla = 0;
    bool eligeFormula = false;
};
TeclaTipo ValidaTipos(const QString& texto, int tecla);

// A key typed into the A/D box, which held `anterior`: "A" and "D" in either case and Backspace pass (in
// capitals); any other key is refused with ten beeps, the box emptied and its former first letter typed
// again.
struct TeclaAbono {
    int tecla = 0;
    bool pita = false;
};
TeclaAbono FiltraAbono(const QString& anterior, int tecla);

} // namespace pactor
