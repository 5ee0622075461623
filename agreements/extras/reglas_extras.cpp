#include "agreements/extras/reglas_extras.h"

#include "agreements/extras/extras_convenio.h"

#include "general/core/bas_general.h"

#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace pactor::extras {
namespace {

constexpr int Intro = 13;
constexpr int Retroceso = 8;
constexpr int Coma = ',';

bool esLetra(int tecla) {
    return (tecla >= 'A' && tecla <= 'Z') || (tecla >= 'a' && tecla <= 'z');
}

// A percentage has no sign: the box's value is read from its digits, and a sign would be kept as a figure.
bool esSigno(int tecla) {
    return tecla == '-' || tecla == '+';
}

double valor(const QString& texto) {
    return rt::Val(texto);
}

// Two digits that make a month: 0 then any digit, 1 then 0 to 2; 2 to 9 stand alone.
int teclaMes(int tecla, const QString& texto) {
    if (esLetra(tecla)) return 0;
    if (texto.size() != 1) return tecla;
    if (texto != QLatin1String("0") && tecla > '2') return 0;
    return valor(texto) > 1 ? 0 : tecla;
}

// Two digits that make a day: 0 to 2 then any digit, 3 then 0 or 1; 4 to 9 stand alone.
int teclaDia(int tecla, const QString& texto) {
    if (esLetra(tecla)) return 0;
    if (texto.size() != 1 || valor(texto) <= 2) return tecla;
    return valor(texto) > 3 || tecla > '1' ? 0 : tecla;
}

void teclaAnio(const ReglasCajas& reglas, TeclaCaja& t) {
    const QChar letra = QChar(t.tecla).toUpper();
    if (letra == u'A' || letra == u'C') {
        t.tecla = letra.unicode();
        return;
    }
    t.pita = true;
    t.tecla = reglas.anioRepone && !t.texto.isEmpty() ? t.texto.at(0).unicode() : 0;
    t.texto.clear();
}

// Two whole digits, then the comma the box puts in itself, then three decimals; or 100. A "." is the decimal
// comma, as in every box of a figure; typed after the two whole digits, the comma is the one the box would
// put there.
void teclaPorcentaje(TeclaCaja& t) {
    if (esLetra(t.tecla) || esSigno(t.tecla) || t.texto == QLatin1String("100")) {
        t.tecla = 0;
        return;
    }
    const bool diez = t.texto == QLatin1String("10");
    const bool coma = t.tecla == Coma || t.tecla == '.';
    if (diez && t.tecla != '0' && !coma) {
        t.tecla = 0;
        return;
    }
    const bool sinComa = !t.texto.contains(u',');
    if (coma) {
        t.tecla = Coma;
        if (t.texto.size() > 1) {
            if (!diez && !(t.texto.size() == 2 && sinComa)) t.tecla = 0;
            return;
        }
        t.texto = t.texto.trimmed().isEmpty()
                      ? QStringLiteral("00")
                      : rt::Format(general::ConvierteNumero(t.texto), QStringLiteral("00;; "));
        return;
    }
    if (t.texto.size() == 2 && !diez && sinComa) t.texto += u',';
    if (t.texto.size() > 5) t.tecla = 0;
}

bool enPrimeraFila(int caja) {
    return caja == 65 || caja == 86 || caja == 106;
}

// The seniority years and the complement days, rows 2 to 10.
bool enFilaSiguiente(int caja) {
    return (caja >= 67 && caja <= 83 && caja % 2 == 1) || (caja >= 88 && caja <= 104 && caja % 2 == 0) ||
           (caja >= 108 && caja <= 124 && caja % 2 == 0);
}

} // namespace

void FiltraTecla(const ReglasCajas& reglas, int caja, TeclaCaja& t) {
    if (t.tecla == Intro || t.tecla == Retroceso) return;
    switch (claseCaja(caja)) {
    case Caja::MesPaga:
    case Caja::MesFecha:
        t.tecla = teclaMes(t.tecla, t.texto);
        break;
    case Caja::DiaFecha:
        if (!reglas.diaVacioLibre || !t.texto.isEmpty()) t.tecla = teclaDia(t.tecla, t.texto);
        break;
    case Caja::AnioFecha:
        teclaAnio(reglas, t);
        break;
    case Caja::Porcentaje:
        teclaPorcentaje(t);
        break;
    default:
        break;
    }
    if (t.tecla != 0 && t.texto.size() >= longitudCaja(caja)) t.tecla = 0;
}

bool EnOrden(const ReglasCajas& reglas, int caja, const QStringList& cajas) {
    // Only the boxes of a column in order are read as numbers: a title or a year letter is no figure.
    const auto de = [&](int c) { return valor(cajas.value(c - 1)); };
    if (caja == 1) return de(1) == 0 || de(9) == 0 || de(9) >= de(1);
    if (claseCaja(caja) == Caja::MesPaga) return de(caja) == 0 || de(caja - 8) <= de(caja);
    if (enPrimeraFila(caja)) {
        const double propio = de(caja);
        const double segunda = de(caja + 2);
        return propio == 0 || segunda == 0 || segunda > propio ||
               (reglas.primeraFilaIgual && segunda == propio);
    }
    if (enFilaSiguiente(caja)) return de(caja) == 0 || de(caja - 2) < de(caja);
    if (claseCaja(caja) == Caja::Porcentaje) {
        const QString texto = cajas.value(caja - 1);
        return std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return esSigno(c.unicode()); }) &&
               general::ConvierteNumero(texto) <= 100;
    }
    return true;
}

} // namespace pactor::extras
