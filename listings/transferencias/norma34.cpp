/*
 * Builds the fixed-width records of a transfer-order file and checks whether a set of transfers
 * fits them. FicheroNorma34 writes its four header records on construction, then takes one
 * transfer per anade, keeping the running sum and the count, and registros appends the totals to a
 * copy. DefectosDisco creates no file: it runs the same campoImporte and sumaCon conversions over
 * the rows and turns their overflow error into messages, so a change to either conversion alters
 * both the check and the file.
 */
#include "listings/transferencias/norma34.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"

#include <QRegularExpression>

namespace relavo {
namespace {

// Cut to the width, then filled: with zeros on the left, blanks on the left, blanks on the right.
QString ceros(const QString& valor, int ancho) {
    return files::fixedField(valor, ancho, PaginaNorma34, files::Align::Right, u'0');
}
QString aLaDerecha(const QString& valor, int ancho) {
    return files::fixedField(valor, ancho, PaginaNorma34, files::Align::Right);
}
QString aLaIzquierda(const QString& valor, int ancho) {
    return files::fixedField(valor, ancho, PaginaNorma34);
}
QString blancos(int ancho) {
    return QString(ancho, u' ');
}

// QuitaSeparadores: the text without its "." and ",".
QString QuitaSeparadores(QString texto) {
    return texto.remove(u'.').remove(u',');
}

// An account "entity-office-check-number" cut by position, as it stands.
struct Cuenta {
    // "1234-5678-90-0123456789" gives 1234, 5678, 90 and 0123456789. Nothing is checked: an empty
    // text gives four empty parts, which ceros fills with zeros.
    explicit Cuenta(const QString& texto)
        : entidad(texto.left(4)), oficina(texto.mid(5, 4)), control(texto.mid(10, 2)),
          numero(texto.right(10)) {}
    QString entidad, oficina, control, numero;

    // The check digits are left out because the records carry them separately, further on.
    QString campos() const { return ceros(entidad, 4) + ceros(oficina, 4) + ceros(numero, 10); }
};

bool cuentaCompleta(const QString& cuenta) {
    static const QRegularExpression forma(QStringLiteral("^\\d{4}-\\d{4}-\\d{2}-\\d{10}$"));
    return forma.match(cuenta.trimmed()).hasMatch();
}

// The amount of a transfer in hundredths, twelve digits: whole pesetas followed by "00", or euros with two
// decimals and no separator. More digits than the field holds raise 6.
QString campoImporte(const QString& importe, bool pesetas) {
    // 1500 pesetas become "1500" plus "00", then 000000150000; 1234,5 euros become 1234,50, then
    // 000000123450. The peseta width of 10 leaves room for the two zeros in the field of 12.
    const double valor = general::ConvierteNumero(importe);
    const QString cifras =
        pesetas ? general::FormateaImporte(10, valor, QStringLiteral("100 S")) + QStringLiteral("00")
                : QuitaSeparadores(general::FormateaImporte(13, valor, QStringLiteral("112 S")));
    return ceros(cifras, 12);
}

// The running sum after one more transfer: hundredths of a peseta, or euros with two decimals. A sum wider
// than twelve characters raises 6.
QString sumaCon(const QString& suma, const QString& importe, bool pesetas) {
    const double anterior = general::ConvierteNumero(suma);
    // Pesetas are summed from the finished field, so 1500 adds 150000; euros are summed with their
    // decimals and lose the separator only in registros. Both reach the totals record as
    // hundredths.
    if (pesetas)
        return general::FormateaImporte(12, general::ConvierteNumero(campoImporte(importe, true)) + anterior,
                                        QStringLiteral("100 S"));
    return general::FormateaImporte(12, general::ConvierteNumero(importe) + anterior,
                                    QStringLiteral("112 S"));
}

QString referencia(const FilaTransferencia& fila) {
    return ceros(fila.numeroSS.trimmed().left(12), 12);
}

// Start 14, reference or blanks 12, record number 3, this text 36 and 7 blanks make the 72
// characters of a record; another width here would shift the end.
QString texto36(const QString& texto) {
    return aLaIzquierda(texto.trimmed(), 36);
}

QString nombreDe(const FilaTransferencia& fila) {
    return fila.codigo.trimmed() + u' ' + fila.nombre.trimmed();
}

} // namespace

FicheroNorma34::FicheroNorma34(const DatosEmpresa& ordenante, const OpcionesDisco& opciones,
                               const QString& cuentaCargo)
    : opciones_(opciones), nif_(aLaDerecha(ordenante.nif.trimmed().left(10), 10)) {
    const Cuenta cargo(cuentaCargo);
    registros_ << comienzo("03") + blancos(12) + QStringLiteral("001") +
                      aLaIzquierda(general::QuitaBarrasFecha(opciones_.fechaEnvio), 6) +
                      aLaIzquierda(general::QuitaBarrasFecha(opciones_.fechaEmision), 6) + cargo.campos() +
                      (opciones_.conRelacion ? QStringLiteral("1") : QStringLiteral("0")) + blancos(3) +
                      ceros(cargo.control, 2) + blancos(7);
    const std::pair<const char*, QString> textos[] = {
        {"002", ordenante.nombre}, {"003", ordenante.domicilio}, {"004", ordenante.plaza()}};
    for (const auto& [numero, texto] : textos)
        registros_ << comienzo("03") + blancos(12) + QLatin1String(numero) + texto36(texto) + blancos(7);
}

QString FicheroNorma34::comienzo(const char* codigo) const {
    return QLatin1String(codigo) + QStringLiteral("06") + nif_;
}

void FicheroNorma34::anade(const FilaTransferencia& fila) {
    const QString persona = comienzo("06") + referencia(fila);
    const Cuenta cuenta(fila.cuenta.trimmed());
    // Comes before any record is added, so a sum that overflows raises 6 with none of this
    // transfer's records in the list.
    suma_ = sumaCon(suma_, fila.importe, opciones_.pesetas);
    registros_ << persona + QStringLiteral("010") + campoImporte(fila.importe, opciones_.pesetas) +
                      cuenta.campos() +
                      (opciones_.gastosBeneficiario ? QStringLiteral("2") : QStringLiteral("1")) +
                      QStringLiteral("1") + blancos(2) + ceros(cuenta.control, 2) + blancos(7);
    // The fixed part of the concept takes 25 of the 36 characters, which leaves 11 for periodo.
    const std::pair<const char*, QString> datos[] = {
        {"011", fila.nombre},
        {"012", fila.domicilio},
        {"014", fila.plaza},
        {"015", fila.provincia},
        {"016", QStringLiteral("Liquidación nómina fecha ") + opciones_.periodo},
    };
    for (const auto& [numero, texto] : datos)
        registros_ << persona + QLatin1String(numero) + texto36(texto) + blancos(7);
    registros_ << persona + QStringLiteral("018") + ceros(fila.nif.trimmed().left(18), 18) +
                      aLaDerecha(fila.codigo.trimmed().left(3), 18) + blancos(7);
    ++transferencias_;
}

QStringList FicheroNorma34::registros() const {
    // The extra one is the totals record, which counts itself: two transfers give 4 + 14 + 1 = 19.
    const int total = int(registros_.size()) + 1;
    return registros_ + QStringList{comienzo("08") + blancos(15) + ceros(QuitaSeparadores(suma_), 12) +
                                    ceros(QString::number(transferencias_), 8) +
                                    ceros(QString::number(total), 10) + blancos(13)};
}

QStringList DefectosDisco(const std::vector<FilaTransferencia>& filas, bool pesetas) {
    QStringList defectos;
    // Only error 6, the overflow, counts as a finding; another rt::Error goes on to the caller.
    const auto desborda = [](const auto& paso) {
        try {
            paso();
            return false;
        } catch (const rt::Error& error) {
            if (error.number() != 6) throw;
            return true;
        }
    };
    const FilaTransferencia* primera = nullptr;
    QString suma;
    bool sumaDesbordada = false;
    // Reads primera, so it must run before primera moves to the next group.
    const auto cierraGrupo = [&] {
        if (sumaDesbordada)
            defectos << QStringLiteral("Forma de pago %1: la suma de los importes tiene más de doce cifras.")
                            .arg(primera->formaPago.trimmed());
    };
    for (const FilaTransferencia& fila : filas) {
        // Groups are formed from neighbouring rows, so unsorted rows would split a payment
        // method's sum and could repeat its messages.
        if (!primera || fila.formaPago != primera->formaPago) {
            if (primera) cierraGrupo();
            primera = &fila;
            suma.clear();
            sumaDesbordada = false;
            if (!cuentaCompleta(fila.cuentaCargo))
                defectos << QStringLiteral(
                                "Forma de pago %1: su cuenta de cargo no tiene entidad, oficina, dígitos "
                                "de control y número completos.")
                                .arg(fila.formaPago.trimmed());
        }
        if (!cuentaCompleta(fila.cuenta))
            defectos << QStringLiteral(
                            "%1: su cuenta bancaria no tiene entidad, oficina, dígitos de control y "
                            "número completos.")
                            .arg(nombreDe(fila));
        // Amounts that get a message of their own are skipped with continue and stay out of the
        // group's sum.
        if (general::ConvierteNumero(fila.importe) < 0) {
            defectos << QStringLiteral("%1: el importe %2 es negativo.").arg(nombreDe(fila), fila.importe);
            continue;
        }
        // Tested alone before the sum, because in pesetas sumaCon calls campoImporte itself and
        // would blame the group for a single oversized amount.
        if (desborda([&] { campoImporte(fila.importe, pesetas); })) {
            defectos << QStringLiteral("%1: el importe %2 tiene más cifras de las que caben en el disco.")
                            .arg(nombreDe(fila), fila.importe);
            continue;
        }
        // Once the sum has overflowed the group adds no more, and cierraGrupo reports it a single
        // time.
        if (!sumaDesbordada) sumaDesbordada = desborda([&] { suma = sumaCon(suma, fila.importe, pesetas); });
    }
    if (primera) cierraGrupo();
    return defectos;
}

} // namespace relavo
