/*
 * Shows concept lines in a grid whose cells are also their only store here: text in column 1 tells
 * that a row holds a line, and the background of that column tells that it is marked. Llena and
 * InsertaLineasRejilla write the rows, while lineas and marcadas read them back. Pulsa turns
 * clicks into marks, using pp to name the row that DesmarcaLineas must spare. TitulosRejilla has
 * to run first, as it creates the columns that the other methods use.
 */
#include "agreements/rejilla_conceptos.h"

#include "platform/forms/flex_grid.h"

#include <QHeaderView>

#include <algorithm>

namespace pactor {
namespace {

// The extra column is the hidden column 0, so the text at position n of a line stands in column n
// + 1.
constexpr int Columnas = CamposLinea + 1;
constexpr int AltoTitulos = 200;
constexpr int AltoFila = 240;

constexpr std::uint32_t Resaltado = 0x8000000D;
constexpr std::uint32_t Blanco = 0xFFFFFF;
constexpr std::uint32_t Negro = 0x000000;

struct Columna {
    int ancho;
    const char* titulo;
};
// Indexed by grid column: the entries must keep the order of a line's texts, or headings and
// widths would stand over the wrong ones.
constexpr Columna columnas[Columnas] = {
    {1, ""},
    {400, " Nº "},
    {1400, "      Concepto  "},
    {730, "   Tipo  "},
    {500, "  A/D  "},
    {370, " CC "},
    {370, " HE "},
    {370, "HNE"},
    {370, " DE "},
    {370, "FGS"},
    {370, " FP "},
    {370, " HA "},
    {370, "ENF"},
    {370, "ACC"},
    {370, "PAG"},
    {370, "VAC"},
    {370, "PRO"},
    {900, "Importe   "},
};

} // namespace

void RejillaConceptos::TitulosRejilla() {
    // The hidden first column keeps its single twip.
    g_.horizontalHeader()->setMinimumSectionSize(1);
    g_.SetFont(QStringLiteral("Small Fonts"), 6, true);
    g_.SetCols(Columnas);
    Vacia();
    g_.SetRowHeightMin(AltoFila);
    g_.SetRowHeight(0, AltoTitulos);
    g_.SetHighLight(0);
    // The columns fill the grid beside its vertical scroll bar; nothing lies to the right of them.
    g_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < Columnas; ++c) {
        g_.SetColWidth(c, columnas[c].ancho);
        g_.SetTextMatrix(0, c, QString::fromUtf8(columnas[c].titulo));
    }
    alinea();
}

int RejillaConceptos::filas() const {
    return g_.Rows();
}

void RejillaConceptos::Llena(const std::vector<LineaConcepto>& lineas) {
    if (lineas.empty()) {
        Vacia();
        return;
    }
    g_.SetRows(int(lineas.size()) + 1);
    for (std::size_t l = 0; l < lineas.size(); ++l) escribe(int(l) + 1, lineas[l]);
    alinea();
    g_.SetRow(1);
}

void RejillaConceptos::Vacia() {
    // Shrinking to the heading row discards the old rows, and growing again adds one blank row.
    g_.SetRows(1);
    g_.SetRows(2);
}

void RejillaConceptos::InsertaLineasRejilla(const std::vector<LineaConcepto>& desde) {
    if (desde.empty()) {
        Vacia();
        return;
    }
    // Numbers are compared as text, so the order relies on their having equal width: "002" comes
    // before "010", but "9" would come after it.
    const QString primero = desde.front().value(LineaNumero);
    int fila = 1;
    while (fila < g_.Rows() && hayLinea(fila) && numero(fila) < primero) ++fila;
    // Makes room without cutting rows. With 001, 002 and 003 shown and 002 and 003 read back, fila
    // is 2 and the grid grows from 4 rows to 5; the spare row is trimmed below. Rows past the last
    // line written keep their text, so the lines given must run to the end.
    g_.SetRows(std::max(g_.Rows(), fila + int(desde.size()) + 1));
    for (const LineaConcepto& linea : desde) escribe(fila++, linea);
    // Goes from the bottom up, so a removal does not shift the rows still to be checked, and stops
    // at the first row with a line.
    for (int f = g_.Rows() - 1; f >= 2 && !hayLinea(f); --f) g_.RemoveItem(f);
    alinea();
    g_.SetRow(1);
}

bool RejillaConceptos::hayLinea(int fila) const {
    return fila > 0 && fila < g_.Rows() && !g_.TextMatrix(fila, 1).isEmpty();
}

QString RejillaConceptos::numero(int fila) const {
    return g_.TextMatrix(fila, 1);
}

std::vector<LineaConcepto> RejillaConceptos::lineas() const {
    std::vector<LineaConcepto> todas;
    for (int f = 1; f < g_.Rows(); ++f) {
        LineaConcepto linea;
        for (int c = 1; c < Columnas; ++c) linea << g_.TextMatrix(f, c);
        todas.push_back(linea);
    }
    return todas;
}

bool RejillaConceptos::marcada(int fila) const {
    // One cell is enough, because pinta colours columns 1 onwards of a row alike.
    return g_.CellBackColorAt(fila, 1) == Resaltado;
}

void RejillaConceptos::MarcaLinea(int fila) {
    if (hayLinea(fila)) pinta(fila, true);
}

void RejillaConceptos::DesmarcaLinea(int fila) {
    // A blank row is accepted here, unlike in MarcaLinea, because ResaltaLineaActual can mark a
    // blank last row.
    if (fila > 0 && fila < g_.Rows()) pinta(fila, false);
}

void RejillaConceptos::DesmarcaLineas() {
    if (!hayLinea(1)) return;
    for (int f = 1; f < g_.Rows(); ++f)
        if (f != pp && marcada(f)) pinta(f, false);
}

void RejillaConceptos::ResaltaLineaActual(const QString& numero) {
    int fila = 1;
    while (fila < g_.Rows() - 1 && this->numero(fila) != numero) ++fila;
    // Fails only when the grid has nothing but its heading row.
    if (fila < g_.Rows()) pinta(fila, true);
}

QStringList RejillaConceptos::marcadas() const {
    QStringList numeros;
    for (int f = 1; hayLinea(f); ++f)
        if (marcada(f)) numeros << numero(f);
    return numeros;
}

void RejillaConceptos::Pulsa(int fila, bool conControl) {
    if (fila <= 0 || fila >= g_.Rows()) return;
    if (conControl) {
        if (hayLinea(fila)) pinta(fila, !marcada(fila));
        return;
    }
    pp = 0;
    if (marcada(fila)) {
        DesmarcaLineas();
        pp = g_.Rows() - 1;
    } else {
        // A blank row is not painted, yet it still goes into pp and the marks on the other rows
        // are cleared.
        MarcaLinea(fila);
        pp = fila;
        DesmarcaLineas();
    }
}

void RejillaConceptos::escribe(int fila, const LineaConcepto& linea) {
    for (int c = 1; c < Columnas; ++c) g_.SetTextMatrix(fila, c, linea.value(c - 1));
}

void RejillaConceptos::pinta(int fila, bool marca) {
    for (int c = 1; c < Columnas; ++c)
        g_.SetCellColorsAt(fila, c, marca ? Resaltado : Blanco, marca ? Blanco : Negro);
}

// The kind, A/D and marks centred, the amount to the right.
void RejillaConceptos::alinea() {
    for (int c = LineaTipo + 1; c <= LineaImporte; ++c) g_.SetColAlignment(c, 2);
    g_.SetColAlignment(LineaImporte + 1, 1);
}

} // namespace pactor
