/*
 * Carries the steps that the payslip printers share: preparing the page, reading the company's
 * layout text and printing box texts at its positions. A pre-printed model starts with abreModelo,
 * which stores the offsets that imprime adds to each position. The walk then moves a cursor p
 * through the layout while it visits the boxes by index, and imprimeCola goes on from the p where
 * the walk ended. Entries are found by their place alone, so p must advance by an entry's width
 * even when nothing prints; otherwise the later figures land at other figures' positions.
 */
#include "payroll/impresion/impresora_nominas.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "payroll/parametrizacion/texto_registro.h"
#include "store/schema/campos.h"

#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace rendak {
namespace {

namespace N = campos::Nomina;

constexpr double TwipsPorMilimetro = 56.71;
constexpr double AnchoPapel = 210;
constexpr float TamanoFuente = 9;
const QString MarcaSinPapel = QStringLiteral("3.10");

} // namespace

QString ImpresoraNominas::SinParametrizacion(const FormatoParametros& formato) {
    return QStringLiteral("No existe ninguna nomina parametrizada para esta empresa.\nSe parametriza en "
                          "Utilidades, %1 (el botón \"Obtener por Defecto\" trae una de serie).")
        .arg(QString::fromUtf8(formato.menu));
}

// Amount boxes lie in the same index range as the texts, so the length of 8 tells them apart. The
// answer also decides how wide an entry the walk consumes.
bool esTextoConcepto(int indice, const CajaNomina& caja) {
    const bool enLineas = (indice >= N::campo22 && indice <= N::campo117) || indice == N::campo143 ||
                          indice == N::campo146 || indice == N::campo149 || indice == N::campo152;
    return enLineas && caja.maxLength == 8;
}

// Zero gives " 0", not an empty text, so imprime does not skip it.
QString numeroLlano(double valor) {
    return valor < 0 ? rt::CStr(valor) : u' ' + rt::CStr(valor);
}

double valor(const ModeloNomina& modelo, int indice) {
    return general::ConvierteNumero(modelo.texto(indice));
}

// The printer and the settings are held by reference and must outlive this object.
ImpresoraNominas::ImpresoraNominas(printer::Printer& impresora, const AjustesImpresion& ajustes,
                                   std::function<QString(const QString&)> textoConcepto,
                                   std::function<void(const QString&)> aviso)
    : prn_(impresora), ajustes_(ajustes), textoConcepto_(std::move(textoConcepto)), aviso_(std::move(aviso)) {
}

// A missing printer or font raises its error before the printer is touched. The font has to be set
// before imprime, which measures texts with it.
void ImpresoraNominas::preparaPagina(double altoMm) {
    if (!ajustes_.impresora) rt::raise(484);
    if (ajustes_.fuente.isEmpty()) rt::raise(381);
    prn_.setDevice(ajustes_.impresora);
    prn_.setPrintQuality(printer::QualityDraft);
    prn_.setOrientation(printer::Portrait);
    // With the marker the paper size stays as the printer has it, and the height is not checked
    // either.
    if (ajustes_.marcaVersion != MarcaSinPapel) {
        // For example, 297 mm gives 16843 twips.
        const int alto = int(std::lround(TwipsPorMilimetro * altoMm));
        if (alto <= 0)
            throw rt::Error(380,
                            QStringLiteral("El papel de %1 mm no se puede imprimir: escriba en «Tamaño del "
                                           "Papel» la longitud de la hoja en milímetros.")
                                .arg(rt::CStr(altoMm)));
        prn_.setHeight(alto);
        prn_.setWidth(int(std::lround(TwipsPorMilimetro * AnchoPapel)));
    }
    prn_.setScaleMode(printer::ScaleMillimetres);
    printer::Font fuente;
    fuente.name = ajustes_.fuente;
    fuente.size = TamanoFuente;
    fuente.bold = false;
    prn_.setFont(fuente);
}

std::optional<LectorParametros> ImpresoraNominas::parametros(const FormatoParametros& formato) {
    const QString fichero = ficheroParametros(ajustes_.rutaDatos, formato, ajustes_.codigoEmpresa);
    const std::optional<QString> texto = leeTextoRegistro(fichero, formato.longitudRegistro);
    if (!texto) {
        // Once for the print command, however many payslips and copies it prints.
        if (!avisado_) aviso_(SinParametrizacion(formato));
        avisado_ = true;
        return std::nullopt;
    }
    return LectorParametros(*texto, fichero);
}

// The offsets come first because the page height includes the vertical one: paper of 297 and an
// offset of 5 make a sheet of 302 mm. The page is prepared before the layout is read, so a printer
// error comes ahead of the missing-layout warning.
std::optional<LectorParametros> ImpresoraNominas::abreModelo(const AjustesPapel& papel,
                                                             const FormatoParametros& formato) {
    d_ = {rt::Val(papel.horizontal.trimmed()), rt::Val(papel.vertical.trimmed())};
    preparaPagina(general::ConvierteNumero(papel.papel) + d_.dy);
    return parametros(formato);
}

void ImpresoraNominas::imprime(double x, double y, const QString& texto, int alineacion,
                               const QString* medida) {
    if (texto.isEmpty()) return;
    // The width is cut to whole millimetres: a right-aligned text 17.8 mm wide at x 100 starts at
    // 83, before the offset, and ends at 100.8.
    const double ancho = std::floor(prn_.TextWidth(medida ? *medida : texto));
    // A line the layout puts below the sheet's last prints on that last: the printer would start another
    // sheet for it, and the rest of the payslip would follow it there.
    constexpr double Holgura = 0.01;
    // With a scale height of 297 and a text height of 4, a line meant for 295 prints at 292.99.
    const double ultimaLinea = prn_.ScaleHeight() - prn_.TextHeight() - Holgura;
    prn_.setCurrentX(float(x + d_.dx - alineacion * ancho));
    prn_.setCurrentY(float(std::min(y + d_.dy, ultimaLinea)));
    prn_.Print({texto});
}

// Only "E" selects the first form; any other flag, an empty one too, takes the second.
QString ImpresoraNominas::formato(QChar cero) const {
    return (ajustes_.moneda == QLatin1String("E") ? QStringLiteral("112 ") : QStringLiteral("100 ")) + cero;
}

QString ImpresoraNominas::importe(double valor, QChar cero) const {
    return general::ImporteImpreso(valor, formato(cero));
}

// The entry itself holds the reduced text, after the 7 characters of the concept number; the
// normal name is looked up by that number.
QString ImpresoraNominas::textoConceptoDe(const QString& entrada) const {
    constexpr int Reducido = 7;
    constexpr int AnchoReducido = 8;
    return ajustes_.reducido ? entrada.mid(Reducido, AnchoReducido)
                             : textoConcepto_(entrada.left(7).trimmed());
}

// A null result also means that no entry is consumed, so giving a box a tag or removing it shifts
// the entries read after it.
const CajaNomina* ImpresoraNominas::cajaDelRecorrido(const ModeloNomina& modelo, int i) const {
    const CajaNomina* caja = modelo.Text1(i);
    if (!caja || caja->tag.trimmed().isEmpty() || i == N::campo119 || i == N::campo120) return nullptr;
    return caja;
}

// The printed text comes from the layout entry, not from the box, which lends only its alignment.
void ImpresoraNominas::imprimeConcepto(const LectorParametros& r, int p, const CajaNomina& caja) {
    if (const std::optional<Punto> punto = r.posicionConcepto(p))
        imprime(*punto, textoConceptoDe(r.trozo(p, AnchoConcepto)), caja.alineacion);
}

void ImpresoraNominas::imprimeCaja(const ModeloNomina& modelo, const LectorParametros& r, int p, int i,
                                   const CajaNomina& caja) {
    if (const std::optional<Punto> punto = r.posicion(p))
        imprime(*punto, i == N::campo141 ? modelo.texto(N::campo179) : caja.texto, caja.alineacion);
}

// A concept entry at 0 puts the next box's entry at 22 and the one after that at 29. When `propio`
// prints several boxes, it leaves i on the last of them, since the loop still adds one, and
// returns the width of all their entries.
int ImpresoraNominas::recorreModelo(const ModeloNomina& modelo, const LectorParametros& r,
                                    const PasoPropio& propio) {
    int p = 0;
    for (int i = N::campo4; i <= N::campo155; ++i) {
        const CajaNomina* caja = cajaDelRecorrido(modelo, i);
        if (!caja) continue;
        if (esTextoConcepto(i, *caja)) {
            imprimeConcepto(r, p, *caja);
            p += AnchoConcepto;
        } else if (const std::optional<int> avance = propio ? propio(i, *caja, p) : std::nullopt) {
            p += *avance;
        } else {
            imprimeCaja(modelo, r, p, i, *caja);
            p += AnchoPosicion;
        }
    }
    return p;
}

// The entry at p must give a position, which callers check beforehand. The caller also moves p
// past all six entries.
void ImpresoraNominas::lineaConjunta(const ModeloNomina& modelo, const LectorParametros& r, int p,
                                     int alineacion, QChar cero) {
    imprime(*r.posicion(p), modelo.texto(N::campo124), alineacion);
    // The contribution is worked out from the rate as printed, so the line agrees with itself:
    // rates of 1,55 and 0,1 printed as 1,65 on a base of 1000 give 16,5.
    const QString tipo = general::ImporteImpreso(valor(modelo, N::campo128) + valor(modelo, N::campo125),
                                                 QStringLiteral("112 S"));
    if (const std::optional<Punto> punto = r.posicion(p + AnchoPosicion)) imprime(*punto, tipo, alineacion);
    const QString cuota = importe(valor(modelo, N::campo124) * general::ConvierteNumero(tipo) / 100, cero);
    if (const std::optional<Punto> punto = r.posicion(p + 2 * AnchoPosicion))
        imprime(*punto, cuota, alineacion);
}

void ImpresoraNominas::imprimeCola(const ModeloNomina& modelo, const LectorParametros& r, int p, QChar cero,
                                   bool bases) {
    // Moves p on even when the position is blank or the text empty, which keeps the entries in
    // step.
    const auto siguiente = [&](const QString& texto, int alineacion, const QString* medida = nullptr) {
        if (const std::optional<Punto> punto = r.posicion(p)) imprime(*punto, texto, alineacion, medida);
        p += AnchoPosicion;
    };
    // Needs the window to have each box asked for here, as the pointer is used directly.
    const auto alineacion = [&](int i) { return modelo.Text1(i)->alineacion; };
    // Without the peseta flag the net pay entry is skipped but still takes its place in the
    // layout.
    if (ajustes_.moneda == QLatin1String("P"))
        siguiente(modelo.Text2().texto, modelo.Text2().alineacion);
    else
        p += AnchoPosicion;
    for (int i : {N::campo176, N::campo177, N::campo178, N::campo119, N::campo120})
        siguiente(modelo.texto(i), alineacion(i));
    siguiente(importe(valor(modelo, N::campo119) + valor(modelo, N::campo120), cero),
              alineacion(N::campo120));
    // The invoice style stops here, after seven entries; the official models read three more.
    if (!bases) return;
    // The training base stands in when the unemployment base is zero.
    const double profesionales =
        valor(modelo, N::campo124) != 0 ? valor(modelo, N::campo124) : valor(modelo, N::campo127);
    siguiente(numeroLlano(profesionales), alineacion(N::campo127));
    siguiente(importe(valor(modelo, N::campo130) + valor(modelo, N::campo133), cero),
              alineacion(N::campo130));
    // The withholding base is placed by its box's text, as the form's column expects it.
    const QString baseRetencion = modelo.texto(N::campo137);
    siguiente(numeroLlano(valor(modelo, N::campo137)), alineacion(N::campo137), &baseRetencion);
}

} // namespace rendak
