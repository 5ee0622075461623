#pragma once

#include <QString>

namespace forms {
class Ventana;
}

namespace basteo {

// Builds the sheet of a payslip layout editor, the picture PctNomina that its scroll bar moves: captions
// sized to their text, the boxes Text1(i) of the layout's fields, and a lookup picture Image1(i) beside each
// concept box. Positions are in twips on the sheet; boxes go into the tab order as they are made.
class HojaParametros {
public:
    // Widths of the boxes of the fields' kinds.
    static constexpr int AnchoCoordenada = 780;
    static constexpr int AnchoConcepto = 420;
    static constexpr int AnchoDescripcion = 1000;
    // From one line of boxes to the next.
    static constexpr int Paso = 300;

    // `coordenadasALaDerecha`: the coordinates beyond the company's, the worker's and the period's show
    // right-aligned, as figures; otherwise left-aligned.
    HojaParametros(forms::Ventana& ventana, bool coordenadasALaDerecha)
        : ventana_(ventana), coordenadasALaDerecha_(coordenadasALaDerecha) {}

    // A band's heading, in dark blue.
    void encabezado(const QString& texto, int x, int y);
    // A caption as wide as its text, or wrapped in `ancho`.
    void rotulo(const QString& texto, int x, int y, int ancho = 0);
    // The box of field i, right-aligned.
    void caja(int i, int x, int y, int ancho = AnchoCoordenada, bool derecha = true);
    // The box of a coordinate beyond the company's, the worker's and the period's.
    void coordenada(int i, int x, int y) { caja(i, x, y, AnchoCoordenada, coordenadasALaDerecha_); }
    // The box of a concept's number, with its lookup picture after it; the description's box follows at
    // x + DesdeConcepto.
    void concepto(int i, int x, int y);
    static constexpr int DesdeConcepto = 760;

private:
    forms::Ventana& ventana_;
    bool coordenadasALaDerecha_;
    int rotulos_ = 0;
};

// The bands both layouts share, whose boxes the two number alike or from a first box of their own:
// the company, the worker and the settlement period, boxes 0 to 17, at the top of the sheet.
void bandaEmpresa(HojaParametros& hoja);
// The worker's contributions, the withholding, the advances and the goods in kind, from box `primera` (the
// base of the common contingencies) on, from line `y` down; the line where the other deductions' caption
// goes.
int bandaAportaciones(HojaParametros& hoja, int primera, int y);
// The net pay, in pesetas and in euros, the payslip's date, its type and the contribution bases, from box
// `primera` (the net pay) on; from line `y` down.
void bandaLiquido(HojaParametros& hoja, int primera, int y);

} // namespace basteo
