/*
 * Lays out the controls of a payslip sheet: small builders add a caption, a box or a lookup
 * picture, and the band functions call them with fixed columns and a running line position.
 * Captions draw their index from one shared counter, whereas box numbers are passed in and tie a
 * box to its field. The sequence of calls is also the order in which Tab visits the boxes, so
 * moving a call changes more than the place it is written in.
 */
#include "masters/hoja_parametros.h"

#include "platform/forms/control.h"
#include "platform/forms/control_spec.h"
#include "platform/forms/units.h"
#include "platform/forms/ventana.h"

#include <QFontMetrics>
#include <QWidget>

namespace basteo {
namespace {

using forms::Tipo;

const QString kHoja = QStringLiteral("PctNomina");
// Fifteen twips less than Paso, so boxes on successive lines stay one pixel apart at 96 dpi.
constexpr int AltoCaja = 285;
constexpr int AltoRotulo = 240;
constexpr int AnchoImagen = 255;
// Captions sit a little lower than the boxes of their line, so that their text lines up with the boxes'.
constexpr int BajaRotulo = 45;

// The columns of the sheet's two halves.
constexpr int Izquierda = 120;
constexpr int Derecha = 3200;
constexpr int CajaIzquierda = 2300;
constexpr int CajaDerecha = 7500;

forms::Propiedades fuenteRotulo(bool encabezado) {
    // The colour's high byte is blue, which makes 0x800000 the headings' dark blue; 0 is black.
    return {{"FontName", "Arial"},
            {"FontSize", 7.5},
            {"FontBold", encabezado},
            {"ForeColor", encabezado ? 0x800000 : 0}};
}

} // namespace

void HojaParametros::encabezado(const QString& texto, int x, int y) {
    // The index comes from the counter that rotulo uses too, so headings and captions never share
    // one.
    forms::Control& r = ventana_.add({Tipo::Label,
                                      QStringLiteral("Rotulo"),
                                      rotulos_++,
                                      x,
                                      y + BajaRotulo,
                                      0,
                                      AltoRotulo,
                                      texto,
                                      {},
                                      kHoja,
                                      fuenteRotulo(true)});
    // The width can be set only now, because measuring needs the font of the widget that add has
    // just made.
    r.SetWidth(forms::pixelsToTwips(QFontMetrics(r.widget()->font()).horizontalAdvance(texto) + 2));
}

void HojaParametros::rotulo(const QString& texto, int x, int y, int ancho) {
    forms::Propiedades propiedades = fuenteRotulo(false);
    if (ancho) propiedades.push_back({"WordWrap", true});
    forms::Control& r = ventana_.add({Tipo::Label,
                                      QStringLiteral("Rotulo"),
                                      rotulos_++,
                                      x,
                                      y + BajaRotulo,
                                      ancho,
                                      AltoRotulo,
                                      texto,
                                      {},
                                      kHoja,
                                      std::move(propiedades)});
    const QFontMetrics medida(r.widget()->font());
    if (ancho) {
        // The height of 10000 pixels is only a ceiling to wrap within; the rectangle returned is
        // as high as the lines the text takes. A width of 7200 twips gives 480 pixels at 96 dpi.
        const QRect ocupa =
            medida.boundingRect(QRect(0, 0, forms::twipsToPixels(ancho), 10000), Qt::TextWordWrap, texto);
        r.SetHeight(forms::pixelsToTwips(ocupa.height() + 1));
    } else {
        r.SetWidth(forms::pixelsToTwips(medida.horizontalAdvance(texto) + 2));
    }
}

// The index i is given by the caller and not counted here, so a number used twice would ask for
// the same Text1 element again. Alignment 1 sets the text to the right, 0 to the left.
void HojaParametros::caja(int i, int x, int y, int ancho, bool derecha) {
    ventana_.add({Tipo::TextBox,
                  QStringLiteral("Text1"),
                  i,
                  x,
                  y,
                  ancho,
                  AltoCaja,
                  {},
                  {},
                  kHoja,
                  {{"BackColor", 0x808080}, {"Alignment", derecha ? 1 : 0}}});
}

// The picture has the box's own index, which pairs Image1(i) with Text1(i). Its 255 twips are
// centred on the box's 285 by the offset of 15, and it ends at 420 + 20 + 255 = 695, short of the
// description's box at 760.
void HojaParametros::concepto(int i, int x, int y) {
    caja(i, x, y, AnchoConcepto);
    ventana_.add({Tipo::Image,
                  QStringLiteral("Image1"),
                  i,
                  x + AnchoConcepto + 20,
                  y + 15,
                  AnchoImagen,
                  AnchoImagen,
                  {},
                  {},
                  kHoja,
                  {{"Picture", ":/pictures/consulta.png"}, {"Stretch", true}}});
}

void bandaEmpresa(HojaParametros& hoja) {
    hoja.rotulo(QStringLiteral("Coord. Valor:"), CajaIzquierda, 60);
    hoja.rotulo(QStringLiteral("Coord. Valor:"), CajaDerecha, 60);
    const QString empresa[] = {QStringLiteral("Domicilio...............................:"),
                               QStringLiteral("C.I.F.........................................:"),
                               QStringLiteral("Cuenta de Cotización..............:")};
    const QString trabajador[] = {
        QStringLiteral("N.I.F..........:"),
        QStringLiteral("Nº de Libro de Matrícula:"),
        QStringLiteral("Nº de afiliación a la Seg. Social...................................:"),
        QStringLiteral("Categoría o grupo profesional......................................:"),
        QStringLiteral("Grupo de cotización...............................:"),
        QStringLiteral("Fecha de Antiguedad...........................:")};
    int y = 330;
    hoja.encabezado(QStringLiteral("EMPRESA"), Izquierda, y);
    hoja.caja(0, CajaIzquierda, y);
    for (int i = 0; i < 3; ++i) {
        hoja.rotulo(empresa[i], Izquierda, y + (i + 1) * HojaParametros::Paso);
        hoja.caja(1 + i, CajaIzquierda, y + (i + 1) * HojaParametros::Paso);
    }
    hoja.encabezado(QStringLiteral("TRABAJADOR"), Derecha, y);
    hoja.caja(4, CajaDerecha, y);
    for (int i = 0; i < 6; ++i) {
        hoja.rotulo(trabajador[i], Derecha, y + (i + 1) * HojaParametros::Paso);
        hoja.caja(5 + i, CajaDerecha, y + (i + 1) * HojaParametros::Paso);
    }
    // The period: its first day on one line, its last day and the days on the next.
    y = 2500;
    // Columns are 1030 apart and boxes 780 wide, which leaves 250 twips between them; the "de"
    // starts 220 before the next box, inside that gap.
    const int columnas[] = {2150, 3180, 4210};
    hoja.rotulo(QStringLiteral("Periodo de liquidación del:"), Izquierda, y);
    hoja.rotulo(QStringLiteral("al"), 1900, y + HojaParametros::Paso);
    for (int linea = 0; linea < 2; ++linea)
        for (int i = 0; i < 3; ++i) {
            if (i > 0) hoja.rotulo(QStringLiteral("de"), columnas[i] - 220, y + linea * HojaParametros::Paso);
            hoja.caja(11 + 3 * linea + i, columnas[i], y + linea * HojaParametros::Paso);
        }
    hoja.rotulo(QStringLiteral("Total dias"), 5300, y + HojaParametros::Paso);
    hoja.caja(17, 6100, y + HojaParametros::Paso);
}

// Takes 21 boxes: primera to primera + 14 are the five rows of three, + 15 their total, + 16 to +
// 18 the withholding, + 19 the advances and + 20 the goods in kind. The line returned belongs to
// the right half: from y = 3000 it is 4440, while the total on the left half stands lower, at
// 5040.
int bandaAportaciones(HojaParametros& hoja, int primera, int y) {
    hoja.rotulo(
        QStringLiteral("I. Aportación del trabajador a las cotizaciones a la Seg. Social y conceptos de "
                       "recaudación conjunta"),
        Izquierda, y);
    y += 270;
    // Base, rate and amount, in three columns on either half.
    const int izquierda[] = {1600, 2400, 3200};
    const int derecha[] = {5300, 6120, 6940};
    for (const int* columnas : {izquierda, derecha}) {
        hoja.rotulo(QStringLiteral("Base"), columnas[0], y);
        hoja.rotulo(QStringLiteral("%"), columnas[1], y);
        hoja.rotulo(QStringLiteral("Coord. Cuota:"), columnas[2], y);
    }
    y += 270;
    const QString filas[] = {QStringLiteral("Cont. comunes:"), QStringLiteral("Desempleo:"),
                             QStringLiteral("For Profesional:"), QStringLiteral("F. mayor o estruct:"),
                             QStringLiteral("No estructurales:")};
    // The number runs on through the calls below, so adding, dropping or moving one renumbers the
    // boxes after it.
    int caja = primera;
    for (int f = 0; f < 5; ++f) {
        hoja.rotulo(filas[f], Izquierda, y + f * HojaParametros::Paso);
        for (int c = 0; c < 3; ++c) hoja.coordenada(caja++, izquierda[c], y + f * HojaParametros::Paso);
    }
    hoja.rotulo(QStringLiteral("I. TOTAL APORTACIONES"), Izquierda, y + 5 * HojaParametros::Paso);
    hoja.coordenada(caja++, izquierda[2], y + 5 * HojaParametros::Paso);
    const int x = 4300;
    hoja.rotulo(QStringLiteral("2. I.R.P.F :"), x, y);
    for (int c = 0; c < 3; ++c) hoja.coordenada(caja++, derecha[c], y);
    hoja.rotulo(QStringLiteral("3. Anticipos:"), x, y + HojaParametros::Paso);
    hoja.coordenada(caja++, derecha[2], y + HojaParametros::Paso);
    hoja.rotulo(QStringLiteral("4. Valor de los productos recibidos en especie:"), x,
                y + 2 * HojaParametros::Paso);
    // The box stands one line below its caption, and that line is the one handed back.
    hoja.coordenada(caja, derecha[2], y + 3 * HojaParametros::Paso);
    return y + 3 * HojaParametros::Paso;
}

// Takes 12 boxes: primera and primera + 1 are the two net pays, + 2 to + 4 the date, + 5 to + 10
// the six bases and + 11 the type.
void bandaLiquido(HojaParametros& hoja, int primera, int y) {
    constexpr int Rotulos = 3900;
    hoja.rotulo(QStringLiteral("LIQUIDO TOTAL A PERCIBIR (A-B).........."), Rotulos, y);
    hoja.coordenada(primera, CajaDerecha, y);
    y += HojaParametros::Paso;
    hoja.rotulo(QStringLiteral("LIQUIDO TOTAL A PERCIBIR (Euros)......"), Rotulos, y);
    hoja.coordenada(primera + 1, CajaDerecha, y);
    // The payslip's date at its foot: day, month and year.
    y += HojaParametros::Paso;
    const int fecha[] = {5060, 6080, 7100};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) hoja.rotulo(QStringLiteral("de"), fecha[i] - 220, y);
        hoja.coordenada(primera + 2 + i, fecha[i], y);
    }
    const int bases = primera + 5;
    const int tipo = primera + 11;
    y += HojaParametros::Paso;
    // Kept because y has moved down past the bases by the time the type's box is made.
    const int lineaTipo = y;
    hoja.rotulo(QStringLiteral("Tipo de Nómina:"), Rotulos, y);
    y += 350;
    hoja.encabezado(QStringLiteral("DETERMINACION DE LAS BASES DE COTIZACION Y DE LA BASE SUJETA A RETENCION "
                                   "DEL I.R.P.F"),
                    Izquierda, y);
    y += 270;
    hoja.rotulo(QStringLiteral("1. Base de cotización por contingencias comunes:"), Izquierda, y);
    hoja.rotulo(QStringLiteral("Coord. Cuota"), CajaDerecha - 120, y);
    const QString comunes[] = {QStringLiteral("Remuneración mensual."),
                               QStringLiteral("Prorrata pagas extraordinarias."),
                               QStringLiteral("TOTAL..........")};
    for (int i = 0; i < 3; ++i) {
        // Advancing before drawing puts the first base one line under the caption and leaves y on
        // the last one after the loop.
        y += HojaParametros::Paso;
        hoja.rotulo(comunes[i], 400, y);
        hoja.coordenada(bases + i, CajaDerecha, y);
    }
    y += HojaParametros::Paso;
    // Starting at 120 and wrapped at 7200, the caption ends at 7320 at most, clear of the box at
    // 7500.
    hoja.rotulo(
        QStringLiteral("2.   Base de cotización por contingencias profesionales (A.T. y E.P.) y conceptos de "
                       "recaudación conjunta (Desempleo, Formación Profesional, Fondo Garantia Salarial)."),
        Izquierda, y, 7200);
    hoja.coordenada(bases + 3, CajaDerecha, y);
    // More than Paso, to leave room for the wrapped lines of the caption above.
    y += 500;
    hoja.rotulo(QStringLiteral("3.Base de cotización adicional por horas extraordinarias"), Izquierda, y);
    hoja.coordenada(bases + 4, CajaDerecha, y);
    y += HojaParametros::Paso;
    hoja.rotulo(QStringLiteral("4. Base sujeta a retenciones del I.R.P.F. "), Izquierda, y);
    hoja.coordenada(bases + 5, CajaDerecha, y);
    // The type's box goes last in the tab order, after the bases, as its number does.
    hoja.coordenada(tipo, CajaDerecha, lineaTipo);
}

} // namespace basteo
