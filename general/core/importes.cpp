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

namespace general {
namespace {

constexpr int LlamadaNoValida = 5;
constexpr int Desbordamiento = 6;
constexpr int MaximoRelleno = 25;
constexpr int CifrasSignificativas = 15;

constexpr std::uint64_t Potencias[] = {1ULL,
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

// A value rounded to 15 significant digits: its digits as a whole number from 10^14 to 10^15 - 1 (0 for
// zero) and the power of ten of the first, so that the value is cifras * 10^(potencia - 14).
struct Redondeo {
    bool negativo = false;
    std::uint64_t cifras = 0;
    int potencia = 0;

    // Whether a digit below the units is not zero.
    bool tieneFraccion() const {
        if (cifras == 0 || potencia >= CifrasSignificativas - 1) return false;
        if (potencia < 0) return true;
        return cifras % Potencias[CifrasSignificativas - 1 - potencia] != 0;
    }
};

// The digits printf's "%.14e" gives, worked out exactly from the value's bits where that is cheap and
// otherwise without printf's cost: the shortest digits that read back as the value are those digits whenever
// they are 15 or fewer, as the value then lies nearer to them than half a unit of the fifteenth digit (a
// double is within 2^-53 of it). Only a value that needs more asks for them.
Redondeo redondea(double valor) {
    if (!std::isfinite(valor)) rt::raise(Desbordamiento);
    Redondeo redondeo;
    if (valor == 0) return redondeo;
    redondeo.negativo = valor < 0;
    if (const auto exactas = quinceCifras(valor)) {
        redondeo.cifras = exactas->cifras;
        redondeo.potencia = exactas->potencia;
        return redondeo;
    }
    char cientifico[40];
    char* fin = std::to_chars(cientifico, cientifico + sizeof cientifico, std::fabs(valor),
                              std::chars_format::scientific)
                    .ptr;
    const char* exponente = std::find(cientifico, fin, 'e');
    if (exponente - cientifico > CifrasSignificativas + 1) {
        fin = std::to_chars(cientifico, cientifico + sizeof cientifico, std::fabs(valor),
                            std::chars_format::scientific, CifrasSignificativas - 1)
                  .ptr;
        exponente = std::find(cientifico, fin, 'e');
    }
    std::from_chars(exponente + (exponente[1] == '+' ? 2 : 1), fin, redondeo.potencia);
    int leidas = 0;
    for (const char* c = cientifico; c != exponente; ++c) {
        if (*c == '.') continue;
        redondeo.cifras = redondeo.cifras * 10 + static_cast<std::uint64_t>(*c - '0');
        ++leidas;
    }
    for (; leidas < CifrasSignificativas; ++leidas) redondeo.cifras *= 10;
    return redondeo;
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

// The text of an amount in plain digits, "." as the point, built in a byte buffer as an amount is formatted
// thousands of times in a payroll run: the sign, the whole digits ("0" for none, except after a "-"), then
// "." and the first `decimales` decimals when `punto`. Answers whether a digit of it is not zero.
struct TextoImporte {
    // A sign, the whole digits of the largest double and the point with nine decimals.
    char letras[1 + 309 + 1 + 9];
    int largo = 0;

    bool escribe(const Redondeo& redondeo, bool punto, int decimales) {
        // Only the leading digits the text shows are worked out, two at a time: dividing fifteen digits
        // by ten one by one was most of the cost of an amount's text.
        static constexpr char Pares[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536"
            "37383940414243444546474849505152535455565758596061626364656667686970717273"
            "7475767778798081828384858687888990919293949596979899";
        const int visibles =
            std::clamp(redondeo.potencia + 1 + (punto ? decimales : 0), 0, CifrasSignificativas);
        char cifras[CifrasSignificativas];
        std::uint64_t resto = redondeo.cifras / Potencias[CifrasSignificativas - visibles];
        int i = visibles;
        for (; i >= 2; i -= 2, resto /= 100) {
            const auto par = static_cast<std::size_t>(resto % 100) * 2;
            cifras[i - 2] = Pares[par];
            cifras[i - 1] = Pares[par + 1];
        }
        if (i == 1) cifras[0] = static_cast<char>('0' + resto);
        // The digit of weight 10^peso, 0 beyond those worked out.
        const auto cifra = [&](int peso) {
            const int posicion = redondeo.potencia - peso;
            return posicion < 0 || posicion >= visibles ? '0' : cifras[posicion];
        };
        bool alguna = false;
        const auto pon = [&](char c) {
            alguna = alguna || c != '0';
            letras[largo++] = c;
        };
        if (redondeo.negativo) letras[largo++] = '-';
        if (redondeo.cifras == 0 || redondeo.potencia < 0) {
            if (!redondeo.negativo || !punto) pon('0');
        } else {
            for (int peso = redondeo.potencia; peso >= 0; --peso) pon(cifra(peso));
        }
        if (punto) {
            letras[largo++] = '.';
            for (int peso = -1; peso >= -decimales; --peso) pon(cifra(peso));
        }
        return alguna;
    }
};

} // namespace

QString FormateaImporte(int ancho, double importe, const QString& formato, ReglaRedondeo regla) {
    if (ancho < 0 || formato.size() < 4) rt::raise(LlamadaNoValida);
    if (ancho == 0) return QString();
    const QChar modo = formato.at(0);
    const QChar relleno = formato.at(3);
    const bool muestraCero = formato.size() >= 5 && formato.at(4) == 'S';
    const int decimalesCodigo = formato.at(2) >= '0' && formato.at(2) <= '9' ? formato.at(2).digitValue() : 0;

    // An amount with a fraction takes on the mode's addend and is cut after the kept decimals; a whole one
    // keeps its digits, with the code's decimals as zeros when the code asks for them.
    const Redondeo redondeo = redondea(importe);
    TextoImporte texto;
    bool cero = true;
    int decimales = 0;
    if (redondeo.tieneFraccion()) {
        decimales = decimalesCodigo;
        const double sumando = sumandoRedondeo(modo, decimales, regla);
        cero = !texto.escribe(redondea(importe < 0 ? importe - sumando : importe + sumando), decimales > 0,
                              decimales);
    } else {
        if (formato.at(1) == '1') decimales = decimalesCodigo;
        cero = !texto.escribe(redondeo, decimales > 0, decimales);
    }

    // A zero amount is fill only, unless the code shows it; a negative amount that comes out as zero is
    // shown as zero, not as "-" or "-,00".
    if (cero && muestraCero) {
        texto = TextoImporte();
        texto.escribe(Redondeo(), decimales > 0, decimales);
    }
    const qsizetype largo = cero && !muestraCero ? 0 : texto.largo;
    if (largo > ancho) rt::raise(Desbordamiento);
    // The leading blanks go, which leaves nothing of a blank fill; the text itself starts with none.
    const qsizetype huecos = std::min<qsizetype>(ancho - largo, MaximoRelleno);
    const qsizetype rellenoQueda = relleno == u' ' ? 0 : huecos;
    // Built in place, as a payroll run formats thousands of amounts.
    QString resultado(rellenoQueda + largo, Qt::Uninitialized);
    QChar* letras = resultado.data();
    std::fill_n(letras, rellenoQueda, relleno);
    for (qsizetype i = 0; i < largo; ++i) letras[rellenoQueda + i] = QLatin1Char(texto.letras[i]);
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
