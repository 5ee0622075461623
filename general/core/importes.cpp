#include "general/core/importes.h"

#include "platform/runtime/error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace general {
namespace {

constexpr int LlamadaNoValida = 5;
constexpr int Desbordamiento = 6;
constexpr int MaximoRelleno = 25;
constexpr int CifrasSignificativas = 15;

// The number rounded to 15 significant digits in plain digits: "." as the point, no exponent, no trailing
// zeros, no point for a whole number and no "0" before the point of a value between -1 and 1 (".5").
QString textoDecimal(double valor) {
    if (!std::isfinite(valor)) rt::raise(Desbordamiento);
    if (valor == 0) return QStringLiteral("0");
    // The digits printf's "%.14e" gives, without its cost.
    char cientifico[40];
    *std::to_chars(cientifico, cientifico + sizeof cientifico - 1, std::fabs(valor),
                   std::chars_format::scientific, CifrasSignificativas - 1)
         .ptr = '\0';
    const char* exponente = std::strchr(cientifico, 'e');
    const int potencia = std::atoi(exponente + 1);
    QString cifras = QLatin1Char(cientifico[0]) + QLatin1String(cientifico + 2, exponente);
    while (cifras.size() > 1 && cifras.endsWith('0')) cifras.chop(1);

    QString texto;
    if (potencia < 0) {
        texto = QLatin1Char('.') + QString(-potencia - 1, '0') + cifras;
    } else if (cifras.size() <= potencia + 1) {
        texto = cifras + QString(potencia + 1 - cifras.size(), '0');
    } else {
        texto = cifras.left(potencia + 1) + QLatin1Char('.') + cifras.mid(potencia + 1);
    }
    return valor < 0 ? QLatin1Char('-') + texto : texto;
}

// What the rounding mode adds in the last kept decimal place, written as a decimal text and read back so
// that it is the nearest double to 0.005 (not 0.5 times the nearest double to 0.01).
double sumandoRedondeo(QChar modo, int decimales, ReglaRedondeo regla) {
    QString unidades;
    if (modo == '1')
        unidades = QStringLiteral("5");
    else if (modo == '2' && regla == ReglaRedondeo::Nomina)
        unidades = QStringLiteral("49");
    else
        return 0;
    return (QStringLiteral("0.") + QString(decimales, '0') + unidades).toDouble();
}

// The text of an amount with a fraction: the addend taken on, then cut after the kept decimals.
QString cortaDecimales(double importe, int decimales, double sumando) {
    const QString suma = textoDecimal(importe < 0 ? importe - sumando : importe + sumando);
    const qsizetype punto = suma.indexOf('.');
    QString entera = punto < 0 ? suma : suma.left(punto);
    if (entera.isEmpty()) entera = QStringLiteral("0");
    const QString fraccion = punto < 0 ? QString() : suma.mid(punto + 1);
    QString texto = entera + QLatin1Char('.') + (fraccion + QString(decimales, '0')).left(decimales);
    while (texto.startsWith('0') && !texto.startsWith(QLatin1String("0."))) texto.remove(0, 1);
    return texto;
}

bool esCero(const QString& texto) {
    return std::none_of(texto.begin(), texto.end(), [](QChar c) { return c >= '1' && c <= '9'; });
}

} // namespace

QString FormateaImporte(int ancho, double importe, const QString& formato, ReglaRedondeo regla) {
    if (ancho < 0 || formato.size() < 4) rt::raise(LlamadaNoValida);
    const QChar modo = formato.at(0);
    const QChar relleno = formato.at(3);
    const bool muestraCero = formato.size() >= 5 && formato.at(4) == 'S';
    const int decimalesCodigo = formato.at(2) >= '0' && formato.at(2) <= '9' ? formato.at(2).digitValue() : 0;

    QString texto = textoDecimal(importe);
    int decimales = 0;
    if (texto.contains('.')) {
        decimales = decimalesCodigo;
        texto = cortaDecimales(importe, decimales, sumandoRedondeo(modo, decimales, regla));
    } else if (formato.at(1) == '1') {
        decimales = decimalesCodigo;
        texto += QLatin1Char('.') + QString(decimales, '0');
    }
    if (decimales == 0 && texto.endsWith('.')) texto.chop(1);

    QString resultado;
    if (esCero(texto) && !muestraCero) {
        resultado = QString(std::min(ancho, MaximoRelleno), relleno);
    } else {
        // A negative amount that comes out as zero is shown as zero, not as "-" or "-,00".
        if (esCero(texto))
            texto = decimales > 0 ? QStringLiteral("0.") + QString(decimales, '0') : QStringLiteral("0");
        if (texto.size() > ancho) rt::raise(Desbordamiento);
        resultado = QString(std::min<qsizetype>(ancho - texto.size(), MaximoRelleno), relleno) + texto;
    }
    qsizetype blancos = 0;
    while (blancos < resultado.size() && resultado.at(blancos) == ' ') ++blancos;
    resultado.remove(0, blancos);
    const qsizetype punto = resultado.indexOf('.');
    if (punto >= 0) resultado[punto] = ',';
    return resultado;
}

} // namespace general
