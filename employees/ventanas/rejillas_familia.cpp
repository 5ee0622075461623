#include "employees/ventanas/rejillas_familia.h"

#include "general/core/fechas_nomina.h"

#include "platform/forms/keys.h"
#include "platform/forms/units.h"

#include <QHeaderView>
#include <span>

namespace obrant {
namespace {

constexpr int kFilas = 11; // the heading row and ten entries
constexpr int kAltoFila = 225;
constexpr int kColumnaEtiqueta = 1;
constexpr int kPrimeraDatos = 2;
constexpr int kColumnaAnio = 2; // the children's year of birth

struct Columna {
    const char* titulo;
    int ancho;      // twips
    int alineacion; // 0 left, 1 right, 2 centre
};

void prepara(forms::FlexGrid& rejilla, const QString& etiqueta, std::span<const Columna> columnas) {
    // The nearly hidden first column and the rows keep the sizes given, however small.
    rejilla.horizontalHeader()->setMinimumSectionSize(1);
    rejilla.verticalHeader()->setMinimumSectionSize(1);
    rejilla.SetRows(kFilas);
    rejilla.SetCols(int(columnas.size()) + 1);
    rejilla.SetFixedRows(1);
    rejilla.SetFixedCols(1);
    rejilla.SetColWidth(0, 20);
    int columna = kColumnaEtiqueta;
    for (const Columna& c : columnas) {
        rejilla.SetColAlignment(columna, c.alineacion);
        rejilla.SetTextMatrix(0, columna, QString::fromUtf8(c.titulo));
        rejilla.SetColWidth(columna, c.ancho);
        ++columna;
    }
    for (int fila = 0; fila < kFilas; ++fila) rejilla.setRowHeight(fila, forms::twipsToPixels(kAltoFila));
    for (int fila = 1; fila < kFilas; ++fila)
        rejilla.SetTextMatrix(fila, kColumnaEtiqueta, etiqueta + QString::number(fila));
}

// The columns after the row labels, from column 1: the label column, untitled, then the data columns.
constexpr Columna columnasHijos[] = {
    {"", 900, 2}, {"Año Nacim.", 1000, 1}, {"Por entero", 900, 2}, {"G.Minusvalia", 1100, 2}};
constexpr Columna columnasAscendientes[] = {
    {"", 1300, 2}, {"Convivencia", 1000, 2}, {"G.Minusvalía", 1150, 2}};

bool esDigito(int tecla, char desde, char hasta) {
    return tecla >= desde && tecla <= hasta;
}

} // namespace

void FormateaGrids(forms::FlexGrid& hijos, forms::FlexGrid& ascendientes) {
    prepara(hijos, QStringLiteral("Hijo "), columnasHijos);
    prepara(ascendientes, QStringLiteral("Ascendiente "), columnasAscendientes);
}

QString TituloColumnaRejilla(bool esHijos, int columna) {
    const std::span<const Columna> columnas =
        esHijos ? std::span<const Columna>(columnasHijos) : std::span<const Columna>(columnasAscendientes);
    const int i = columna - kColumnaEtiqueta;
    return i >= 0 && i < int(columnas.size()) ? QString::fromUtf8(columnas[std::size_t(i)].titulo)
                                              : QString();
}

void TeclaEnRejilla(forms::FlexGrid& g, bool esHijos, int& keyAscii,
                    const std::function<void()>& saleDeRejilla) {
    const int tecla = keyAscii;
    keyAscii = 0;
    const int fila = g.Row(), columna = g.Col();
    if (fila < 1 || columna < kPrimeraDatos) return;
    const QString texto = g.Text();
    const QString caracter{QChar(tecla)};
    if (!esHijos) {
        if (columna == 2 && esDigito(tecla, '1', '9')) {
            g.SetText(caracter);
            g.SetTextMatrix(fila, 3, QStringLiteral("0"));
        } else if (columna == 3 && esDigito(tecla, '0', '2')) {
            g.SetText(caracter);
        }
        return;
    }
    switch (columna) {
    case 2:
        if (tecla == forms::vbKeyReturn) {
            g.SetCol(3);
        } else if (texto.size() < 4 && esDigito(tecla, '0', '9')) {
            g.SetText(texto + caracter);
            g.SetTextMatrix(fila, 4, QStringLiteral("0"));
        }
        return;
    case 3:
        if (caracter.compare(QLatin1String("s"), Qt::CaseInsensitive) == 0 ||
            caracter.compare(QLatin1String("n"), Qt::CaseInsensitive) == 0)
            g.SetText(caracter.toUpper());
        return;
    default:
        if (tecla == forms::vbKeyReturn) {
            if (fila < kFilas - 1) {
                g.SetRow(fila + 1);
                g.SetCol(3);
            } else {
                saleDeRejilla();
            }
        } else if (esDigito(tecla, '0', '2')) {
            g.SetText(caracter);
        }
    }
}

void SueltaTeclaEnRejilla(forms::FlexGrid& g, int keyCode) {
    if (g.Row() < 1 || g.Col() < kPrimeraDatos) return;
    if (keyCode == forms::vbKeyDelete) g.SetText(QString());
    if (keyCode == forms::vbKeyBack && !g.Text().isEmpty()) g.SetText(g.Text().chopped(1));
}

void CambiaCeldaRejilla(forms::FlexGrid& g) {
    if (g.Col() == kColumnaEtiqueta) g.SetCol(kPrimeraDatos);
}

void CompletaAniosHijos(forms::FlexGrid& hijos, const general::TopeNacimiento& tope) {
    for (int fila = 1; fila < kFilas; ++fila) {
        const QString anio = hijos.TextMatrix(fila, kColumnaAnio);
        if (anio.isEmpty() || anio.size() > 2) continue;
        hijos.SetTextMatrix(fila, kColumnaAnio,
                            general::AnioNacimientoConSiglo(anio, QString(), QString(), tope));
    }
}

} // namespace obrant
