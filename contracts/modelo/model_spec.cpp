/*
 * Lookups over the model data: from a box to its table field, from a name to its model, and from a
 * model to the boxes whose identification numbers are to be checked.
 */
#include "contracts/modelo/model_spec.h"

namespace mudral {

int campoDeCaja(const ModelSpec& modelo, int caja) {
    // The first stretch that contains the box decides. With a stretch {4, 28, 3}, box 10 goes to
    // field 3 + 10 - 4 = 9.
    for (const TramoCampos& tramo : modelo.campos)
        if (caja >= tramo.desde && caja <= tramo.hasta) return tramo.primerCampo + caja - tramo.desde;
    return -1;
}

general::NumeroIdentificacion numeroFiscal(int caja, const char* deQue) {
    return {general::ClaseNumero::Fiscal, {caja}, QString::fromUtf8(deQue)};
}

general::NumeroIdentificacion numeroSeguridadSocial(int caja, const char* deQue) {
    return {general::ClaseNumero::SeguridadSocial, {caja}, QString::fromUtf8(deQue)};
}

std::vector<general::NumeroIdentificacion> numerosDelModelo(const ModelSpec& modelo) {
    std::vector<general::NumeroIdentificacion> numeros;
    const DestinosRelleno& d = modelo.relleno;
    // A destination of 0 means the model has no such box, so it adds no entry. With RellenoComun
    // the account is one number spread over boxes 4, 5 and 6, followed by single boxes 8, 11, 23
    // and 27.
    if (d.cuentaCotizacion > 0)
        numeros.push_back({general::ClaseNumero::SeguridadSocial,
                           {d.cuentaCotizacion, d.cuentaCotizacion + 1, d.cuentaCotizacion + 2},
                           QStringLiteral("de la cuenta de cotización")});
    if (d.dniRepresentante > 0) numeros.push_back(numeroFiscal(d.dniRepresentante, "del representante"));
    if (d.cifEmpresa > 0) numeros.push_back(numeroFiscal(d.cifEmpresa, "de la empresa"));
    if (d.afiliacion > 0) numeros.push_back(numeroSeguridadSocial(d.afiliacion, "del número de afiliación"));
    if (d.dniTrabajador > 0) numeros.push_back(numeroFiscal(d.dniTrabajador, "del trabajador"));
    numeros.insert(numeros.end(), modelo.numeros.begin(), modelo.numeros.end());
    return numeros;
}

const ModelSpec* modeloDeNombre(const std::vector<const ModelSpec*>& modelos, const QString& nombre) {
    for (const ModelSpec* modelo : modelos)
        if (nombre == QLatin1String(modelo->nombre)) return modelo;
    return nullptr;
}

} // namespace mudral
