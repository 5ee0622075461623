/*
 * Converts an extras record between its stored fields and the boxes that show it. claseCaja
 * derives a box's kind from its number, and the conversions choose their format by that kind.
 * Reading goes through cajasDeCampos and writing through camposDeCajas; both walk the boxes in the
 * same order and take a date's day and month in one step, so a change to one walk must be matched
 * in the other.
 */
#include "agreements/extras/extras_convenio.h"

#include "general/core/bas_general.h"

#include "platform/dao/recordset.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace pactor::extras {
namespace {

constexpr int UltimaPaga = 64;
constexpr int UltimaAntiguedad = 84;
const QString FechaVacia = QStringLiteral("    ");

bool esDia(int caja) {
    return claseCaja(caja) == Caja::DiaFecha;
}

} // namespace

Caja claseCaja(int caja) {
    if (caja <= UltimaPaga) {
        static constexpr Caja fila[] = {Caja::MesPaga,   Caja::Titulo,   Caja::DiaFecha, Caja::MesFecha,
                                        Caja::AnioFecha, Caja::DiaFecha, Caja::MesFecha, Caja::AnioFecha};
        // Box 11 gives (11 - 1) % 8 = 2, the start day of the second pay. Numbers begin at 1; a 0
        // would index before the array.
        return fila[(caja - 1) % 8];
    }
    const bool impar = caja % 2 == 1;
    if (caja <= UltimaAntiguedad) return impar ? Caja::AniosAntiguedad : Caja::ValorAntiguedad;
    return impar ? Caja::Porcentaje : Caja::DiaComplemento;
}

int longitudCaja(int caja) {
    switch (claseCaja(caja)) {
    case Caja::Titulo:
        return 20;
    case Caja::AnioFecha:
        return 1;
    case Caja::ValorAntiguedad:
        return 9;
    case Caja::Porcentaje:
        return 6;
    case Caja::DiaComplemento:
        return 3;
    default:
        return 2;
    }
}

QStringList cajasDeCampos(const QStringList& campos) {
    QStringList cajas;
    int campo = 0;
    for (int caja = 1; caja <= NumeroCajas; ++caja) {
        // value() gives an empty text past the list's end, so a short list still yields all the
        // boxes.
        const QString valor = campos.value(campo++);
        switch (claseCaja(caja)) {
        // One field fills two boxes, and the extra step skips the month: the third field, "0101",
        // fills boxes 3 and 4, and the fourth goes to box 5.
        case Caja::DiaFecha:
            cajas << valor.left(2) << valor.mid(2, 2);
            ++caja;
            break;
        case Caja::Porcentaje:
            cajas << muestraPorcentaje(valor);
            break;
        default:
            cajas << valor;
        }
    }
    return cajas;
}

QStringList camposDeCajas(const QStringList& cajas) {
    QStringList campos;
    for (int caja = 1; caja <= NumeroCajas; ++caja) {
        const QString texto = cajas.value(caja - 1);
        if (esDia(caja)) {
            // Boxes count from 1 and the list from 0, so index caja is the box after this one, the
            // month.
            campos << guardaFecha(texto, cajas.value(caja));
            ++caja;
        } else if (claseCaja(caja) == Caja::Porcentaje) {
            campos << guardaPorcentaje(texto);
        } else {
            campos << texto;
        }
    }
    return campos;
}

QStringList LeeExtras(dao::Recordset& registro, int primerCampo) {
    QStringList campos;
    for (int campo = 0; campo < NumeroCampos; ++campo)
        campos << general::QuitaNulo(registro.value(primerCampo + campo));
    return cajasDeCampos(campos);
}

void EscribeExtras(dao::Recordset& registro, int primerCampo, const QStringList& cajas) {
    const QStringList campos = camposDeCajas(cajas);
    for (int campo = 0; campo < NumeroCampos; ++campo) registro.setValue(primerCampo + campo, campos[campo]);
}

QString muestraPorcentaje(const QString& guardado) {
    const bool conComa = guardado.contains(u',');
    const double valor = conComa ? general::ConvierteNumero(guardado) : rt::Val(guardado);
    if (valor == 0) return {};
    if (valor == 100) return QStringLiteral("100");
    // A comma is no part of the stored form: such a field is shown by its value, as a box left.
    if (conComa) return formatoAlDejar(NumeroCajas - 1, guardado);
    const QString decimales = guardado.mid(2, 3);
    if (decimales.trimmed().isEmpty()) return guardado.left(2);
    return guardado.left(2) + u',' + decimales;
}

QString guardaPorcentaje(const QString& caja) {
    if (caja.trimmed().isEmpty()) return caja;
    const QString mostrado = formatoAlDejar(NumeroCajas - 1, caja);
    if (mostrado == QLatin1String("100")) return mostrado;
    // Cutting by position needs two figures, a separator and three decimals, hence the formatting
    // first: "12,5" becomes "12,500" and then "12500". "100" has returned before this, as the cut
    // would turn it into "10".
    return mostrado.left(2) + mostrado.mid(3, 3);
}

QString guardaFecha(const QString& dia, const QString& mes) {
    if (rt::Val(dia) == 0 || rt::Val(mes) == 0) return FechaVacia;
    // The two texts are joined unpadded, so each must already have two characters: cajasDeCampos
    // splits the field after the second.
    return dia + mes;
}

QString formatoAlDejar(int caja, const QString& texto) {
    switch (claseCaja(caja)) {
    case Caja::MesPaga:
    case Caja::DiaFecha:
    case Caja::MesFecha:
    case Caja::AniosAntiguedad:
        return rt::Format(rt::Val(texto), QStringLiteral("00;; "));
    case Caja::DiaComplemento:
        return rt::Format(rt::Val(texto), QStringLiteral("000;; "));
    case Caja::Porcentaje: {
        // The value is read with its decimal comma, so that 00,5 keeps its decimals.
        const double valor = general::ConvierteNumero(texto);
        // Tells a typed zero from an empty box, which also has the value 0 but goes on to the last
        // format, whose third section gives the blank.
        if (!texto.trimmed().isEmpty() && valor == 0) return QStringLiteral("00,000");
        // 100 has no room for decimals in its field ("100,00" is stored as "100" too).
        if (valor == 100) return QStringLiteral("100");
        return rt::Format(valor, QStringLiteral("00.000;; "));
    }
    default:
        return texto;
    }
}

} // namespace pactor::extras
