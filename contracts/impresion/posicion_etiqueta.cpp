/*
 * Places the texts of a window's controls on the sheet at the millimetres written in their tags. A
 * pass goes through a range of controls, obeys the flag in each tag, works out one or more pieces
 * of text with their positions and hands them to imprimeEn, which prints them. The flags' offsets
 * carry over from one control to the next, so the order of the controls matters. imprimeEn also
 * compares each piece with those already printed, and with those valores has announced, to keep
 * texts on one line apart.
 */
#include "contracts/impresion/posicion_etiqueta.h"

#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <cmath>

namespace mudral {
namespace {

constexpr int TypeMismatch = 13;
// Tag columns count from 1: x in 6 to 8, y in 10 to 12, the flag in 15. Columns 18 to 20 and 22 to
// 24 hold offsets under flag D, but under flag C they are a second x and y, reached by adding
// SegundoPar: 6 + 12 = 18 and 10 + 12 = 22.
constexpr int ColumnaX = 6;
constexpr int ColumnaY = 10;
constexpr int ColumnaBandera = 15;
constexpr int ColumnaDx = 18;
constexpr int ColumnaDy = 22;
constexpr int SegundoPar = 12;
constexpr float PasoCondensado = 0.5f;
constexpr int PasoEstrechado = 5;
// A common printer leaves this much of each edge of the sheet unprinted, in millimetres: a contract written
// to a file has to print whole on one too.
constexpr double MargenImpresoraComun = 5;
constexpr double MilimetrosPorPulgada = 25.4;
constexpr double TwipsPorPulgada = 1440;

// Three columns of the tag that must form a number.
double numeroEstricto(const QString& tag, int columna) {
    const std::optional<double> numero = rt::textToNumber(rt::Mid(tag, columna, 3));
    if (!numero) rt::raise(TypeMismatch);
    return *numero;
}

// The number at the front of the columns, 0 when there is none.
double numeroLeniente(const QString& tag, int columna, int ancho) {
    return rt::Val(rt::Mid(tag, columna, ancho));
}

} // namespace

double corrimientoAlineacion(const printer::Printer& impresora, const QString& texto, int alineacion) {
    if (alineacion == 1) return std::floor(impresora.TextWidth(texto));
    if (alineacion == 2) return impresora.TextWidth(texto) / 2.0;
    return 0;
}

bool rotuloImprimible(const ControlContrato& rotulo) {
    return rt::Trim(rotulo.tag).size() > 3 && !rt::Trim(rotulo.texto).isEmpty();
}

bool cajaImprimible(const ControlContrato& caja) {
    return rt::Trim(caja.tag).size() > 3;
}

bool cajaConEtiqueta(const ControlContrato& caja) {
    return !rt::Trim(caja.tag).isEmpty();
}

bool todos(const ControlContrato&) {
    return true;
}

PasadaEtiquetas::PasadaEtiquetas(printer::Printer& impresora, int& desplazamientoTag, double ajusteVertical,
                                 bool obedeceBanderas)
    : prn_(impresora), desplazamientoTag_(desplazamientoTag), ajusteVertical_(ajusteVertical),
      obedeceBanderas_(obedeceBanderas) {}

// Must run before x and y are read from the same tag. A flag stays in force for later tags until
// another D or C: after a D with 10 in column 18, an x of 50 prints at 60, and so do later ones
// without a flag.
void PasadaEtiquetas::aplicaBandera(const QString& tag) {
    if (!obedeceBanderas_) return;
    const QString bandera = rt::Mid(tag, ColumnaBandera, 1);
    if (bandera == u"D") {
        desplazamientoTag_ = 0;
        dx_ = numeroLeniente(tag, ColumnaDx, 3);
        dy_ = numeroLeniente(tag, ColumnaDy, 3);
    } else if (bandera == u"C") {
        desplazamientoTag_ = SegundoPar;
        dx_ = dy_ = 0;
    }
}

double PasadaEtiquetas::x(const QString& tag) const {
    return numeroEstricto(tag, ColumnaX + desplazamientoTag_) + dx_;
}

double PasadaEtiquetas::y(const QString& tag) const {
    return numeroEstricto(tag, ColumnaY + desplazamientoTag_) + dy_ - ajusteVertical_;
}

// The rightmost point a text may reach: the printable width or the sheet less 5 mm on each side,
// so 200 on a sheet 210 wide, or one blank before the nearest text to its right on the same line.
double PasadaEtiquetas::limiteDerecho(const QRectF& caja) const {
    const double hoja = prn_.Width() * MilimetrosPorPulgada / TwipsPorPulgada - 2 * MargenImpresoraComun;
    double limite = std::min<double>(prn_.ScaleWidth(), hoja);
    const double blanco = prn_.TextWidth(QStringLiteral(" "));
    const auto mira = [&](double izquierda, double arriba) {
        // Being strictly to the right keeps a text from being limited by its own announced
        // position.
        if (std::abs(arriba - caja.top()) < caja.height() * 0.6 && izquierda > caja.left())
            limite = std::min(limite, izquierda - blanco);
    };
    for (const QRectF& otro : *impresos_) mira(otro.left(), otro.top());
    for (const Trozo& t : anunciados_)
        if (!rt::RTrim(t.texto).isEmpty()) mira(t.x, t.y);
    return limite;
}

void PasadaEtiquetas::imprimeEn(double x, double y, const QString& texto) {
    QList<QRectF>& impresos = *impresos_;
    // Positions from the sheet before mean nothing on a new one.
    if (prn_.PageIsBlank()) impresos.clear();
    const QString visible = rt::RTrim(texto);
    const printer::Font fuente = prn_.Font();
    if (!visible.isEmpty()) {
        const double alto = prn_.TextHeight(visible);
        QRectF caja(x, y, prn_.TextWidth(visible), alto);
        // Texts whose letters share a band of height are on one line.
        const auto pisa = [&](const QRectF& otro) {
            return std::abs(otro.top() - caja.top()) < alto * 0.6 && caja.left() >= otro.left() &&
                   caja.left() < otro.right();
        };
        // Searches again after each move, because the new place may fall on another text. Every
        // move goes past the right edge of the text it hit, so the loop ends.
        for (auto otro = std::find_if(impresos.cbegin(), impresos.cend(), pisa); otro != impresos.cend();
             otro = std::find_if(impresos.cbegin(), impresos.cend(), pisa))
            caja.moveLeft(otro->right() + prn_.TextWidth(QStringLiteral(" ")));
        const double limite = limiteDerecho(caja);
        // The size shrinks first, then the letters narrow, each down to its legible minimum. A
        // text still too long is printed all the same.
        while (caja.left() + prn_.TextWidth(visible) > limite && prn_.FontSize() > TamanoLegible)
            prn_.setFontSize(std::max(TamanoLegible, prn_.FontSize() - PasoCondensado));
        while (caja.left() + prn_.TextWidth(visible) > limite && prn_.FontStretch() > AnchoLegible)
            prn_.setFontStretch(std::max(AnchoLegible, prn_.FontStretch() - PasoEstrechado));
        caja.setWidth(prn_.TextWidth(visible));
        x = caja.left();
        impresos.append(caja);
    }
    prn_.setCurrentX(float(x));
    prn_.setCurrentY(float(y));
    prn_.Print({texto});
    prn_.setFont(fuente);
}

PasadaEtiquetas::Trozo PasadaEtiquetas::entero(const QString& tag, const QString& texto,
                                               int alineacion) const {
    const double izquierda = x(tag);
    return {izquierda - corrimientoAlineacion(prn_, texto, alineacion), y(tag), texto};
}

// Each "T" in the tag prints a run of characters: two columns for how many, and three, from the
// fourth after the T, for the offset from x. With "T02 000T04 012" the text "281234" gives "28" at
// x and "1234" 12 mm further right. Padding fills a short text up to maxLength, and alignment is
// not applied to the groups.
QList<PasadaEtiquetas::Trozo> PasadaEtiquetas::trozos(const ControlContrato& caja) const {
    const QString& tag = caja.tag;
    qsizetype grupo = rt::InStr(tag, QStringLiteral("T"));
    if (grupo == 0) return {entero(tag, caja.texto, caja.alineacion)};
    const double izquierda = x(tag);
    const double arriba = y(tag);
    const QString casillas = caja.texto + rt::Space(std::max(caja.maxLength, 0));
    QList<Trozo> lista;
    qsizetype desde = 1;
    while (grupo > 0) {
        const auto caracteres = std::max<qsizetype>(qsizetype(numeroLeniente(tag, int(grupo) + 1, 2)), 0);
        lista.append({izquierda + numeroLeniente(tag, int(grupo) + 4, 3), arriba,
                      rt::Mid(casillas, desde, caracteres)});
        desde += caracteres;
        grupo = rt::InStr(grupo + 1, tag, QStringLiteral("T"));
    }
    return lista;
}

void PasadaEtiquetas::imprimeEntero(const QString& tag, const QString& texto, int alineacion) {
    const Trozo t = entero(tag, texto, alineacion);
    imprimeEn(t.x, t.y, t.texto);
}

void PasadaEtiquetas::imprimeValor(const ControlContrato& caja) {
    for (const Trozo& t : trozos(caja)) imprimeEn(t.x, t.y, t.texto);
}

QList<PasadaEtiquetas::Trozo> PasadaEtiquetas::anunciados(const ModeloContrato& modelo, int desde, int hasta,
                                                          PruebaCaja imprimible, Matriz matriz) {
    const int desplazamiento = desplazamientoTag_;
    const double dx = dx_;
    const double dy = dy_;
    QList<Trozo> lista;
    // Only a look: a box the loop cannot place is for the loop to report, where it meets it.
    try {
        recorre(modelo, matriz, desde, hasta, [&](const ControlContrato& caja) {
            if (!imprimible(caja)) return;
            aplicaBandera(caja.tag);
            lista += trozos(caja);
        });
    } catch (const rt::Error&) {
    }
    // Puts back what the look changed, or the real loop would start with the last box's offsets.
    desplazamientoTag_ = desplazamiento;
    dx_ = dx;
    dy_ = dy;
    return lista;
}

// Finds the smallest y among the texts that are not blank, or nothing if there are none. Labels
// are taken whole, so a "T" in their tags does not split them.
std::optional<double> PasadaEtiquetas::arriba(const ModeloContrato& modelo, Matriz matriz, int desde,
                                              int hasta, PruebaCaja imprimible) {
    const bool rotulo = matriz == Matriz::Label1 || matriz == Matriz::Label2;
    std::optional<double> arriba;
    try {
        recorre(modelo, matriz, desde, hasta, [&](const ControlContrato& control) {
            if (!imprimible(control)) return;
            aplicaBandera(control.tag);
            const QList<Trozo> lista =
                rotulo ? QList<Trozo>{entero(control.tag, control.texto, control.alineacion)}
                       : trozos(control);
            for (const Trozo& t : lista)
                if (!rt::RTrim(t.texto).isEmpty()) arriba = std::min(arriba.value_or(t.y), t.y);
        });
    } catch (const rt::Error&) {
    }
    return arriba;
}

void PasadaEtiquetas::rotulos(const ModeloContrato& modelo, int desde, int hasta) {
    recorre(modelo, Matriz::Label1, desde, hasta, [&](const ControlContrato& rotulo) {
        if (!rotuloImprimible(rotulo)) return;
        // The font comes first because the alignment shift is measured with it.
        prn_.setFont(rotulo.fuente);
        aplicaBandera(rotulo.tag);
        imprimeEntero(rotulo.tag, rotulo.texto, rotulo.alineacion);
    });
}

void PasadaEtiquetas::valores(const ModeloContrato& modelo, int desde, int hasta, PruebaCaja imprimible,
                              Matriz matriz) {
    // Announced before printing starts, so that a long value also shrinks for neighbours that come
    // later in the loop.
    anunciados_ = anunciados(modelo, desde, hasta, imprimible, matriz);
    recorre(modelo, matriz, desde, hasta, [&](const ControlContrato& caja) {
        if (!imprimible(caja)) return;
        aplicaBandera(caja.tag);
        imprimeValor(caja);
    });
    anunciados_.clear();
}

} // namespace mudral
