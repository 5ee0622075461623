#include "general/core/importes.h"

#include "platform/runtime/error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace general {
namespace {

constexpr int LlamadaNoValida = 5;
constexpr int Desbordamiento = 6;
constexpr int MaximoRelleno = 25;
constexpr int CifrasSignificativas = 15;

// The fifteen significant digits of the value's magnitude rounded to nearest, as a whole number from 10^14
// to 10^15 - 1, and the power of ten of the first, worked out exactly from the value's bits: the value is
// its 53-bit mantissa over a power of two, and the mantissa times a power of ten fits in 128 bits. Nothing
// outside the span of amounts, nor for a value halfway between two roundings.
// GCC and Clang's 128-bit integer, which ISO C++ lacks.
__extension__ typedef unsigned __int128 Entero128;

struct QuinceCifras {
    std::uint64_t cifras;
    int potencia;
};

std::optional<QuinceCifras> quinceCifras(double valor) {
    static constexpr std::uint64_t Potencias[] = {1ULL,
                                                  10ULL,
                                                  100ULL,
                                                  1000ULL,
                                                  10000ULL,
                                                  100000ULL,
                                                  1000000ULL,
                                                  10000000ULL,
                                                  100000000ULL,
                                                  1000000000ULL,
                                                  10000000000ULL,
                                                  100000000000ULL,
                                                  1000000000000ULL,
                                                  10000000000000ULL,
                                                  100000000000000ULL,
                                                  1000000000000000ULL,
                                                  10000000000000000ULL,
                                                  100000000000000000ULL,
                                                  1000000000000000000ULL,
                                                  10000000000000000000ULL};
    constexpr std::uint64_t Menor = Potencias[CifrasSignificativas - 1];
    constexpr std::uint64_t Mayor = Potencias[CifrasSignificativas];
    const double magnitud = std::fabs(valor);
    if (!(magnitud >= 1e-5 && magnitud < 1e15)) return std::nullopt;
    // A normal double in this span: its stored fraction with the hidden bit, and the power of two.
    const auto bits = std::bit_cast<std::uint64_t>(magnitud);
    const std::uint64_t mantisa = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int exponente = static_cast<int>(bits >> 52) - 1023; // magnitud = mantisa * 2^(exponente - 52)
    // magnitud = mantisa / 2^desplazamiento, with 3 <= desplazamiento <= 69 in this span.
    const int desplazamiento = 52 - exponente;
    const Entero128 mitad = static_cast<Entero128>(1) << (desplazamiento - 1);
    // The power of ten from the power of two may miss by one: the count of whole digits tells.
    int potencia = (exponente * 78913) >> 18; // floor(exponente * log10(2)), exact for these exponents
    for (int intento = 0; intento < 3; ++intento) {
        const int escala = CifrasSignificativas - 1 - potencia;
        if (escala < 0 || escala >= static_cast<int>(std::size(Potencias))) return std::nullopt;
        const Entero128 producto = static_cast<Entero128>(mantisa) * Potencias[escala];
        const auto enteras = static_cast<std::uint64_t>(producto >> desplazamiento);
        if (enteras < Menor) {
            --potencia;
            continue;
        }
        if (enteras >= Mayor) {
            ++potencia;
            continue;
        }
        const Entero128 resto = producto & ((mitad << 1) - 1);
        if (resto == mitad) return std::nullopt;
        const std::uint64_t cifras = enteras + (resto > mitad ? 1 : 0);
        // Rounding up from fifteen nines gives the next power of ten.
        if (cifras == Mayor) return QuinceCifras{Menor, potencia + 1};
        return QuinceCifras{cifras, potencia};
    }
    return std::nullopt;
}

// The number rounded to 15 significant digits in plain digits: "." as the point, no exponent, no trailing
// zeros, no point for a whole number and no "0" before the point of a value between -1 and 1 (".5"). Built
// in a plain byte string, as an amount is formatted thousands of times in a payroll run.
std::string textoDecimal(double valor) {
    if (!std::isfinite(valor)) rt::raise(Desbordamiento);
    if (valor == 0) return "0";
    std::string cifras;
    int potencia = 0;
    if (const auto exactas = quinceCifras(valor)) {
        cifras.assign(CifrasSignificativas, '0');
        std::uint64_t resto = exactas->cifras;
        for (int i = CifrasSignificativas - 1; i >= 0; --i, resto /= 10)
            cifras[static_cast<std::size_t>(i)] = static_cast<char>('0' + resto % 10);
        potencia = exactas->potencia;
    } else {
        // The digits printf's "%.14e" gives, without its cost. The shortest digits that read back as the
        // value are those digits whenever they are 15 or fewer: the value then lies nearer to them than half
        // a unit of the fifteenth digit, as a double is within 2^-53 of it. Only a value that needs more
        // asks for them.
        char cientifico[40];
        char* fin = std::to_chars(cientifico, cientifico + sizeof cientifico, std::fabs(valor),
                                  std::chars_format::scientific)
                        .ptr;
        const char* exponente = std::find(cientifico, fin, 'e');
        const auto trasPunto = [&] { return exponente - cientifico - (cientifico[1] == '.' ? 2 : 1); };
        if (trasPunto() + 1 > CifrasSignificativas) {
            fin = std::to_chars(cientifico, cientifico + sizeof cientifico, std::fabs(valor),
                                std::chars_format::scientific, CifrasSignificativas - 1)
                      .ptr;
            exponente = std::find(cientifico, fin, 'e');
        }
        std::from_chars(exponente + (exponente[1] == '+' ? 2 : 1), fin, potencia);
        cifras.assign(1, cientifico[0]);
        if (trasPunto() > 0) cifras.append(cientifico + 2, static_cast<std::size_t>(trasPunto()));
    }
    while (cifras.size() > 1 && cifras.back() == '0') cifras.pop_back();

    std::string texto = valor < 0 ? "-" : "";
    const int largo = static_cast<int>(cifras.size());
    if (potencia < 0) {
        texto += '.';
        texto.append(static_cast<std::size_t>(-potencia - 1), '0');
        texto += cifras;
    } else if (largo <= potencia + 1) {
        texto += cifras;
        texto.append(static_cast<std::size_t>(potencia + 1 - largo), '0');
    } else {
        texto.append(cifras, 0, static_cast<std::size_t>(potencia + 1));
        texto += '.';
        texto.append(cifras, static_cast<std::size_t>(potencia + 1));
    }
    return texto;
}

// What the rounding mode adds in the last kept decimal place, written as a decimal text and read back so
// that it is the nearest double to 0.005 (not 0.5 times the nearest double to 0.01).
double sumandoRedondeo(QChar modo, int decimales, ReglaRedondeo regla) {
    // Read once for each of the ten numbers of decimals a format code can give.
    static const auto sumandos = [] {
        std::array<std::array<double, 10>, 2> leidos{};
        for (int d = 0; d < 10; ++d) {
            leidos[0][d] = (QStringLiteral("0.") + QString(d, '0') + QStringLiteral("5")).toDouble();
            leidos[1][d] = (QStringLiteral("0.") + QString(d, '0') + QStringLiteral("49")).toDouble();
        }
        return leidos;
    }();
    if (modo == '1') return sumandos[0][decimales];
    if (modo == '2' && regla == ReglaRedondeo::Nomina) return sumandos[1][decimales];
    return 0;
}

// The text of an amount with a fraction: the addend taken on, then cut after the kept decimals.
std::string cortaDecimales(double importe, int decimales, double sumando) {
    const std::string suma = textoDecimal(importe < 0 ? importe - sumando : importe + sumando);
    const std::size_t punto = suma.find('.');
    std::string texto = suma.substr(0, punto);
    if (texto.empty()) texto.push_back('0');
    texto.push_back('.');
    const std::string fraccion = punto == std::string::npos ? std::string() : suma.substr(punto + 1);
    const std::size_t kept = std::min(fraccion.size(), static_cast<std::size_t>(decimales));
    texto.append(fraccion, 0, kept);
    texto.append(static_cast<std::size_t>(decimales) - kept, '0');
    std::size_t ceros = 0;
    while (ceros < texto.size() && texto[ceros] == '0' && texto.compare(ceros, 2, "0.") != 0) ++ceros;
    return texto.substr(ceros);
}

bool esCero(const std::string& texto) {
    return std::none_of(texto.begin(), texto.end(), [](char c) { return c >= '1' && c <= '9'; });
}

} // namespace

QString FormateaImporte(int ancho, double importe, const QString& formato, ReglaRedondeo regla) {
    if (ancho < 0 || formato.size() < 4) rt::raise(LlamadaNoValida);
    if (ancho == 0) return QString();
    const QChar modo = formato.at(0);
    const QChar relleno = formato.at(3);
    const bool muestraCero = formato.size() >= 5 && formato.at(4) == 'S';
    const int decimalesCodigo = formato.at(2) >= '0' && formato.at(2) <= '9' ? formato.at(2).digitValue() : 0;

    std::string texto = textoDecimal(importe);
    int decimales = 0;
    if (texto.find('.') != std::string::npos) {
        decimales = decimalesCodigo;
        texto = cortaDecimales(importe, decimales, sumandoRedondeo(modo, decimales, regla));
    } else if (formato.at(1) == '1') {
        decimales = decimalesCodigo;
        texto += '.';
        texto.append(static_cast<std::size_t>(decimales), '0');
    }
    if (decimales == 0 && !texto.empty() && texto.back() == '.') texto.pop_back();

    // A zero amount is fill only, unless the code shows it; a negative amount that comes out as zero is
    // shown as zero, not as "-" or "-,00".
    const bool cero = esCero(texto);
    if (cero && muestraCero)
        texto = decimales > 0 ? "0." + std::string(static_cast<std::size_t>(decimales), '0') : "0";
    const qsizetype largo = cero && !muestraCero ? 0 : static_cast<qsizetype>(texto.size());
    if (largo > ancho) rt::raise(Desbordamiento);
    // The leading blanks go, which leaves nothing of a blank fill; the text itself starts with none.
    const qsizetype huecos = std::min<qsizetype>(ancho - largo, MaximoRelleno);
    const qsizetype rellenoQueda = relleno == u' ' ? 0 : huecos;
    // Built in place, as a payroll run formats thousands of amounts.
    QString resultado(rellenoQueda + largo, Qt::Uninitialized);
    QChar* letras = resultado.data();
    std::fill_n(letras, rellenoQueda, relleno);
    for (qsizetype i = 0; i < largo; ++i) letras[rellenoQueda + i] = QLatin1Char(texto[std::size_t(i)]);
    QChar* const fin = letras + resultado.size();
    if (QChar* punto = std::find(letras, fin, u'.'); punto != fin) *punto = u',';
    return resultado;
}

QString ImporteImpreso(double importe, const QString& formato) {
    // Wider than any amount's text; a blank fill leaves nothing of the width.
    constexpr int SinLimite = std::numeric_limits<int>::max();
    return FormateaImporte(SinLimite, importe, formato);
}

} // namespace general
