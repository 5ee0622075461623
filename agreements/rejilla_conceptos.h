#pragma once

#include "agreements/lineas/linea_concepto.h"

#include <QString>
#include <vector>

namespace forms {
class FlexGrid;
}

namespace pactor {

// The concept-line grid Grid1 of the agreement windows, the same at every level: a heading row, the hidden
// column 0 and one column for each of a line's 17 texts; the lines in rows 1 onwards in number order and
// blank rows after them. The user never types into it: a click marks a row (with Ctrl, one more), and a
// row is marked by its cells' colours alone, the system highlight colour behind white text. Without lines it
// shows one blank row under its headings.
class RejillaConceptos {
public:
    explicit RejillaConceptos(forms::FlexGrid& grid) : g_(grid) {}

    // The headings, the column widths and the font (TitulosRejilla; PreparaRejilla of the general and company
    // windows).
    void TitulosRejilla();
    // The lines into rows 1 onwards, each row written whole, and as many rows as they need; no lines empty
    // the grid. Marks stay on their rows.
    void Llena(const std::vector<LineaConcepto>& lineas);
    // Every line gone, with its mark.
    void Vacia();
    // The month's lines from a saved number on, read back after the save, merged in: the rows of lower
    // numbers stay and these follow them in order, a line that was shown rewritten in its row and a new
    // one pushing the rest down. Blank rows at the end go (row 1 stays).
    void InsertaLineasRejilla(const std::vector<LineaConcepto>& desde);

    int filas() const;
    bool hayLinea(int fila) const;
    QString numero(int fila) const;
    // The texts of every row below the heading, a blank row included.
    std::vector<LineaConcepto> lineas() const;

    bool marcada(int fila) const;
    // Marks a row that shows a line (ResaltaLinea of the general and company windows); unmarks a row.
    void MarcaLinea(int fila);
    void DesmarcaLinea(int fila);
    // Unmarks every marked row but row `pp` (QuitaResaltado of the general and company windows).
    void DesmarcaLineas();
    // Marks the row of that number, or the last row when no row has it.
    void ResaltaLineaActual(const QString& numero);
    // The numbers of the marked rows, down to the first row without a line.
    QStringList marcadas() const;

    // A click on a row: a plain one leaves that row the only one marked, or none when it was marked; with
    // Ctrl it turns that row's mark over and leaves the others.
    void Pulsa(int fila, bool conControl);

    // The row DesmarcaLineas spares: the row a plain click left marked; 0 for none.
    int pp = 0;

private:
    void escribe(int fila, const LineaConcepto& linea);
    void pinta(int fila, bool marca);
    void alinea();

    forms::FlexGrid& g_;
};

} // namespace pactor
