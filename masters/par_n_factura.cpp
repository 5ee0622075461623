/*
 * Lays out the editing sheet of the invoice-style payslip and converts it to and from its stored
 * text. Besides the numbered boxes it has five column starts, a control array the base window's
 * box functions do not cover, so they are created, read, filled and checked here one by one. The
 * constructor gives the base both the drawing of the sheet and the field rows of those starts.
 * Loading decodes one text into both groups, and saving encodes both into one.
 */
#include "masters/par_n_factura.h"

#include "payroll/parametrizacion/parametros_factura.h"

#include "platform/forms/message_box.h"
#include "platform/forms/ventana.h"

#include <QRegularExpression>

namespace basteo {
namespace {

namespace F = rendak::parametros_factura;

const FichaParametros& fichaParNFactura() {
    // Each offset brings its boxes into view and depends on the heights drawn below: with -8559
    // the lower list rows, at 8600, stand 41 under the edge.
    static const FichaParametros ficha{
        .nombre = "ParNFactura",
        .titulo = "Parametrización Nom. tipo Factura",
        .contextoAyuda = 0,
        .ayudaGrabar = " Graba los datos del Concepto ",
        .formato = rendak::ParametrosFactura,
        .numeroCajas = F::NumeroCampos,
        .tipo = F::tipo,
        .papel = F::Papel,
        // A paper length left empty counts 0.
        .pruebaNecesita = {F::Vertical, F::Horizontal},
        .maximoHoja = -19000,
        .desplazamientos = {{{0, 17}, 0},
                            {{31, 50, 63}, -4148},
                            {{32, 49, 64, 82}, -8559},
                            {{83, 111, 123}, -13273},
                            {{117, 124}, -17004},
                            {{118}, -19000}},
        .defectos = {{{}, rendak::DefectoFactura, {}}},
        .sinCopia = "No existe un fichero de parametrización para la empresa",
    };
    return ficha;
}

// The name shared by the five column starts, told apart by index 0 to 4. Drawing, field rows,
// loading, saving and checking all find them by it.
const QString kInicio = QStringLiteral("Text2");
// The sheet's top as the first column start takes the focus.
constexpr int ArribaInicios = -4148;

// The frame of the column starts, at the head of the concept list.
void inicios(forms::Ventana& ventana) {
    // The frame ends at 4180 + 760 = 4940, clear of the list's heading at 5000.
    ventana.add({forms::Tipo::Frame,
                 QStringLiteral("Frame4"),
                 -1,
                 120,
                 4180,
                 8160,
                 760,
                 QStringLiteral("Parametrización de Conceptos"),
                 {},
                 QStringLiteral("PctNomina"),
                 {}});
    const char* const columnas[F::NumeroColumnas] = {"Descripción", "Unidades", "Valor Base", "Devengos",
                                                     "Deducciones"};
    for (int c = 0; c < F::NumeroColumnas; ++c) {
        // Positions count from the frame's corner. The starts stand at 240, 1820, 3400, 4980 and
        // 6560; the last label ends at 7960, within the frame's 8160, so a sixth would not fit.
        const int x = 240 + 1580 * c;
        ventana.add({forms::Tipo::Label,
                     QStringLiteral("Label3"),
                     c,
                     x,
                     250,
                     1400,
                     240,
                     QString::fromUtf8(columnas[c]),
                     {},
                     QStringLiteral("Frame4"),
                     {{"FontName", "Arial"}, {"FontSize", 7.5}}});
        // The box ends at 470 + 285 = 755, just inside the frame's height of 760.
        ventana.add({forms::Tipo::TextBox,
                     kInicio,
                     c,
                     x,
                     470,
                     HojaParametros::AnchoCoordenada,
                     285,
                     {},
                     {},
                     QStringLiteral("Frame4"),
                     {{"BackColor", 0x808080}}});
    }
}

// A list row: the concept and its short text.
void filaLista(HojaParametros& hoja, int fila, int x, int y) {
    // A row here owns two consecutive boxes, concept and text. It has no positions of its own, as
    // the column starts place the printed rows.
    const int caja = F::campoFila(fila);
    hoja.concepto(caja, x, y);
    hoja.caja(caja + 1, x + HojaParametros::DesdeConcepto, y, HojaParametros::AnchoDescripcion, false);
}

void encabezadosLista(HojaParametros& hoja, int x, int y, const QString& concepto,
                      const QString& descripcion) {
    hoja.rotulo(concepto, x, y);
    hoja.rotulo(descripcion, x + HojaParametros::DesdeConcepto, y);
}

// The concept list in two columns of sixteen rows: seven where the focus brings the sheet up to the list,
// nine where it brings it to the total accrued.
void lista(HojaParametros& hoja, forms::Ventana& ventana) {
    constexpr int Columnas[] = {120, 4260};
    inicios(ventana);
    hoja.encabezado(QStringLiteral("CONCEPTOS"), Columnas[0], 5000);
    for (const int x : Columnas)
        encabezadosLista(hoja, x, 5270, QStringLiteral("Codigo"), QStringLiteral("Descripción:"));
    for (int fila = 0; fila < F::FilasLista; ++fila) {
        const int k = fila % 16;
        // Row 6 ends the upper block, row 7 starts the lower one at 8600, and row 16 returns to
        // 5540 in the second column. The division by 16 picks the column, so the list cannot pass
        // 32 rows.
        const int y = k < 7 ? 5540 + k * HojaParametros::Paso : 8600 + (k - 7) * HojaParametros::Paso;
        filaLista(hoja, fila, Columnas[fila / 16], y);
    }
    hoja.rotulo(QStringLiteral("TOTAL DEVENGADO:"), Columnas[1], 11400);
    hoja.coordenada(F::TotalDevengado, Columnas[1] + 2700, 11400);
}

void deducciones(HojaParametros& hoja) {
    int y = bandaAportaciones(hoja, F::BaseComunes, 13300);
    constexpr int x = 4300;
    hoja.rotulo(QStringLiteral("5. Otras deducciones::"), x, y);
    y += HojaParametros::Paso;
    encabezadosLista(hoja, x, y, QStringLiteral("Concepto:"), QStringLiteral("Descripcion:"));
    for (int fila = 0; fila < F::FilasDeduccion; ++fila) {
        // The headings are followed at 270 by the first row and then by one row a step. These rows
        // are numbered after the list's, so FilasLista is added to reach their boxes.
        y += fila ? HojaParametros::Paso : 270;
        filaLista(hoja, F::FilasLista + fila, x, y);
    }
    hoja.rotulo(QStringLiteral("TOTAL DEDUCCIONES........................:"), 3900, 16520);
    hoja.coordenada(F::TotalDeducciones, 7500, 16520);
    bandaLiquido(hoja, F::Liquido, 17350);
}

} // namespace

// The starts get the width and the figure rules of an ordinary coordinate box, so typing in them
// works as in the rest of the sheet.
ParNFactura::ParNFactura(general::SesionLibreria& sesion) : VentanaParametros(fichaParNFactura(), sesion) {
    std::vector<forms::FieldRow> filas;
    for (int c = 0; c < F::NumeroColumnas; ++c)
        filas.push_back({.control = kInicio,
                         .index = c,
                         .width = rendak::anchoCampo(rendak::TipoCampo::Coordenada),
                         .figure = cifraDeParametro(rendak::TipoCampo::Coordenada),
                         .enter = [this, c](forms::Control& caja) {
                             // Only the first start gives the sheet a top; the other four stand
                             // beside it in the same frame and pass none. The index is captured by
                             // value because the loop has ended by the time a box is entered.
                             muestraEnHoja(caja, c == 0 ? std::optional(ArribaInicios) : std::nullopt);
                         }});
    // The window itself is captured because the frame of the starts is added to it directly, not
    // through the sheet.
    defineHoja(
        [this](HojaParametros& hoja) {
            bandaEmpresa(hoja);
            lista(hoja, *this);
            deducciones(hoja);
        },
        false, std::move(filas));
}

// The starts are gathered apart because textos() does not hold them; the format joins both into
// one text.
QString ParNFactura::AltasRegistro() const {
    F::Columnas columnas;
    for (int c = 0; c < F::NumeroColumnas; ++c) columnas[c] = control(kInicio, c).prop("Text").toString();
    return F::codifica(textos(), columnas);
}

// The counterpart of AltasRegistro: the text is decoded once, and boxes and starts are filled from
// the same result.
void ParNFactura::MuestraParametros(const QString& texto) {
    const F::Parametrizacion p = F::decodifica(texto);
    for (int i = 0; i < F::NumeroCampos; ++i) ponTexto(i, p.campos[i]);
    for (int c = 0; c < F::NumeroColumnas; ++c) control(kInicio, c).setProp("Text", p.inicios[c]);
}

bool ParNFactura::compruebaOtras() {
    // Exactly three digits, a comma and three digits: 012,150 passes, while 12,150 and 012.150 do
    // not.
    static const QRegularExpression forma(QStringLiteral("^\\d{3},\\d{3}$"));
    for (int c = 0; c < F::NumeroColumnas; ++c) {
        forms::Control& inicio = control(kInicio, c);
        const QString texto = inicio.prop("Text").toString().trimmed();
        if (texto.isEmpty() || forma.match(texto).hasMatch()) continue;
        forms::MsgBox(QStringLiteral("Error de Coordenadas"), forms::vbExclamation);
        // The check stops at the first wrong start and leaves the focus there, so the user meets
        // one message at a time.
        inicio.SetFocus();
        return false;
    }
    return true;
}

} // namespace basteo
