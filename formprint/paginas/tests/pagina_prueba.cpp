/*
 * Builds an in-memory page of boxes and captions for tests and turns what a recording printer
 * captured into a comparable list. The filling methods append to one map of lists and return the
 * page, so calls chain and their order fixes each control's index. A test then collects the
 * printed texts and compares them with the expected ones.
 */
#include "pagina_prueba.h"

#include <cmath>

namespace pagina_prueba {

// Boxes count from 1 and captions from 0, so box 1 and caption 0 both sit at position 0. Box 0, a
// negative index or one past the end gives nullopt.
std::optional<ControlContrato> PaginaPrueba::Control(Matriz matriz, int indice) const {
    const QList<ControlContrato> elementos = matrices_.value(matriz);
    const int posicion = matriz == Matriz::Cabe ? indice : indice - 1;
    if (posicion < 0 || posicion >= elementos.size()) return std::nullopt;
    return elementos[posicion];
}

PaginaPrueba& PaginaPrueba::caja(const QString& tag, const QString& texto, int alineacion, int maxLength) {
    matrices_[Matriz::Text1].append({tag, texto, {}, alineacion, maxLength});
    return *this;
}

PaginaPrueba& PaginaPrueba::cabecera(const QString& tag, const QString& texto, int alineacion) {
    matrices_[Matriz::Cabe].append({tag, texto, {}, alineacion});
    return *this;
}

PaginaPrueba& PaginaPrueba::cajas(int n) {
    for (int i = 1; i <= n; ++i) caja({}, QStringLiteral("T%1").arg(i));
    return *this;
}

PaginaPrueba& PaginaPrueba::cabeceras(int m) {
    for (int i = 0; i < m; ++i) cabecera({}, QStringLiteral("C%1").arg(i));
    return *this;
}

// Unlike Control, this checks no range: the control must already have been added. The reference is
// for changing it in place and may not outlive a later append to the same list.
ControlContrato& PaginaPrueba::control(Matriz matriz, int indice) {
    return matrices_[matriz][matriz == Matriz::Cabe ? indice : indice - 1];
}

// GoogleTest finds this by argument lookup, so a failed comparison shows texts and places instead
// of raw bytes.
void PrintTo(const Impreso& impreso, std::ostream* os) {
    *os << '"' << impreso.texto.toStdString() << "\" at (" << impreso.x << ", " << impreso.y << ")";
}

QList<Impreso> impresos(const printer::RecordingPrinter& dispositivo) {
    QList<Impreso> textos;
    for (const printer::RecordedDocument& documento : dispositivo.documents())
        for (const printer::RecordedPage& pagina : documento.pages)
            for (const printer::RecordedText& texto : pagina.texts)
                textos.append({texto.text, texto.xMm(), texto.yMm()});
    return textos;
}

void esperaImpresos(const QList<Impreso>& obtenidos, const QList<Impreso>& esperados, const char* caso) {
    const auto cerca = [](double a, double b) { return std::abs(a - b) < 0.001; };
    bool iguales = obtenidos.size() == esperados.size();
    // The size check comes first, so the loop never indexes past the shorter list; it stops at the
    // first difference.
    for (qsizetype i = 0; iguales && i < obtenidos.size(); ++i)
        iguales = obtenidos[i].texto == esperados[i].texto && cerca(obtenidos[i].x, esperados[i].x) &&
                  cerca(obtenidos[i].y, esperados[i].y);
    EXPECT_TRUE(iguales) << caso << "\n  got:      " << ::testing::PrintToString(obtenidos)
                         << "\n  expected: " << ::testing::PrintToString(esperados);
}

} // namespace pagina_prueba
