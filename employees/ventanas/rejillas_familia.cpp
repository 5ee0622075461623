#include "employees/ventanas/rejillas_familia.h"

#include "general/core/fechas_nomina.h"

#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/forms/units.h"
#include "platform/runtime/figure.h"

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

// A year of birth: four digits at most, no sign.
constexpr rt::Figure kAnio{0, false, 9999};

// Set while the current cell has been entered and not typed into yet: the first key replaces its text.
constexpr char kCeldaPorReemplazar[] = "tovelCeldaPorReemplazar";

bool anioAdmite(const QString& texto) {
    return !texto.contains(u' ') && rt::FigureTakes(kAnio, texto);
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
    const QString caracter{QChar(tecla)};
    // What a cell just entered showed is replaced by the first key it takes, as a selected figure is.
    const QString texto = g.property(kCeldaPorReemplazar).toBool() ? QString() : g.Text();
    bool tomada = false;
    const auto pon = [&](const QString& nuevo) {
        g.SetText(nuevo);
        g.setProperty(kCeldaPorReemplazar, false);
        tomada = true;
    };
    if (!esHijos) {
        if (columna == 2 && esDigito(tecla, '1', '9')) {
            pon(caracter);
            g.SetTextMatrix(fila, 3, QStringLiteral("0"));
        } else if (columna == 3 && esDigito(tecla, '0', '2')) {
            pon(caracter);
        }
    } else {
        switch (columna) {
        case 2:
            if (tecla == forms::vbKeyReturn) {
                g.SetCol(3);
            } else if (anioAdmite(texto + caracter)) {
                pon(texto + caracter);
                g.SetTextMatrix(fila, 4, QStringLiteral("0"));
            }
            break;
        case 3:
            if (caracter.compare(QLatin1String("s"), Qt::CaseInsensitive) == 0 ||
                caracter.compare(QLatin1String("n"), Qt::CaseInsensitive) == 0)
                pon(caracter.toUpper());
            break;
        default:
            if (tecla == forms::vbKeyReturn) {
                if (fila < kFilas - 1) {
                    g.SetRow(fila + 1);
                    g.SetCol(3);
                } else {
                    saleDeRejilla();
                }
            } else if (esDigito(tecla, '0', '2')) {
                pon(caracter);
            }
        }
    }
    // A character the cell cannot hold sounds; Enter and the other control keys move or edit.
    if (!tomada && tecla >= ' ') forms::Beep();
}

void SueltaTeclaEnRejilla(forms::FlexGrid& g, int keyCode) {
    if (g.Row() < 1 || g.Col() < kPrimeraDatos) return;
    if (keyCode != forms::vbKeyDelete && keyCode != forms::vbKeyBack) return;
    // The cell is being edited: what is typed next goes on after what is left.
    g.setProperty(kCeldaPorReemplazar, false);
    if (keyCode == forms::vbKeyDelete) g.SetText(QString());
    if (keyCode == forms::vbKeyBack && !g.Text().isEmpty()) g.SetText(g.Text().chopped(1));
}

void CambiaCeldaRejilla(forms::FlexGrid& g) {
    g.setProperty(kCeldaPorReemplazar, true);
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
