/*
 * Copies the current worker record into a DatosRetencion and a parameter record into a
 * ParametrosIRPF, all amounts kept as text until valor converts a parameter. Neither reader moves
 * the recordset, so the caller positions it first.
 */
#include "employees/datos/datos_retencion.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"

namespace obrant {
namespace {

namespace F = campos::TrabajadoresFijo;

// Distance between the first fields of two successive rows: child row n = 9 starts at 25 + 3 * 9 =
// 52, campo52.
constexpr int kCamposHijo = F::campo28 - F::campo25;
constexpr int kCamposAscendiente = F::campo57 - F::campo55;

} // namespace

DatosRetencion CargaDatosIRPFTablas(dao::Recordset& t) {
    const auto texto = [&t](int campo) { return general::QuitaNulo(t.value(campo)); };
    DatosRetencion d;
    d.situacion = texto(F::campo20);
    d.tipoContrato = texto(F::campo21);
    d.situacionFamiliar = texto(F::campo22);
    d.minusvalia = texto(F::campo24);
    d.ceutaMelilla = texto(F::campo80) == QLatin1String("1");
    d.fechaNacimiento = texto(F::campo19);
    d.retribucionAnual = texto(F::campo75);
    d.reduccionIrregulares = texto(F::campo76);
    d.gastosAnuales = texto(F::campo77);
    d.anualidadesHijos = texto(F::campo79);
    d.retribucionAcumulada = texto(F::campo81);
    d.retencionAcumulada = texto(F::campo82);
    for (int n = 0; n < kFilasFamilia; ++n) {
        const int hijo = F::campo25 + kCamposHijo * n;
        // The offsets rely on each row's fields being consecutive in the record.
        d.hijos[n] = {texto(hijo), texto(hijo + 1), texto(hijo + 2)};
        const int ascendiente = F::campo55 + kCamposAscendiente * n;
        d.ascendientes[n] = {texto(ascendiente), texto(ascendiente + 1)};
    }
    return d;
}

ParametrosIRPF ParametrosIRPF::deRegistro(dao::Recordset& tabla) {
    QStringList campos;
    const int total = tabla.Fields().Count();
    // Appended in field order, so a list index equals the field position valor takes.
    for (int campo = 0; campo < total; ++campo) campos << general::QuitaNulo(tabla.value(campo));
    return ParametrosIRPF(std::move(campos));
}

double ParametrosIRPF::valor(int campo) const {
    // QStringList::value gives an empty string for an index outside the list, where operator[]
    // would be undefined.
    return general::ConvierteNumero(campos_.value(campo));
}

ranuras::Ranura TablaIRPF(const QString& indicadorEuros) {
    return indicadorEuros == QLatin1String("P") ? ranuras::IRPF : ranuras::IRPFE;
}

} // namespace obrant
