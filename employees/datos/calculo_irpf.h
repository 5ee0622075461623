#pragma once

#include "employees/datos/datos_retencion.h"
#include "store/session/sesion.h"

#include <QString>

// CalculoIRPF: the income-tax withholding percentage of a worker from the worker's data and the year's
// withholding parameters. Net income less the work-income reduction and the personal and family allowances
// gives a base; the scale gives the year's quota on it; below the exemption limit nothing is withheld;
// otherwise the quota over the annual pay (in regularisation, what is still due over the pay still to come)
// is the percentage, halved for Ceuta or Melilla and raised to the minimum of the contract kind.
//
// Every intermediate amount is rounded to the company's currency unit (whole pesetas, or cents of a euro,
// halves upwards) by formatting it at width 10 and reading it back; an amount wider than that raises 6, as
// does a percentage wider than its five characters.
namespace obrant {

// The children that count, and their half shares (a child counted in full has two, one counted by halves
// one).
struct RecuentoHijos {
    int hijos = 0;      // children that count
    int primeras = 0;   // half shares of the first and second counted children
    int siguientes = 0; // of the third and later
    int de3a15 = 0;     // of counted children under 25 aged 3 to 15
    int menores3 = 0;   // of counted children under 25 aged under 3
    int grado1 = 0;     // of children of disability grade "1"
    int grado2 = 0;     // of children of disability grade "2"
    friend bool operator==(const RecuentoHijos&, const RecuentoHijos&) = default;
};

// A child's age is the reference year less its year of birth. Under 25 a child counts; from 25 only with a
// disability grade "1" or "2".
RecuentoHijos CuentaHijos(const std::array<HijoRetencion, kFilasFamilia>& hijos, int anioReferencia);

// The steps of the computation up to the year's quota, in the company's currency unit.
struct CuotaIRPF {
    double rendimientoNeto = 0; // annual pay less the irregular-income reduction and the expenses
    double reduccion = 0;       // work-income reduction
    double minimoPersonal = 0;
    double minimoFamiliar = 0; // children and ascendants
    double base = 0;           // never below 0
    double cuotaEscala = 0;    // the scale's quota on the base
    double cuota = 0;          // after the cap on low pay
    double limiteExento = 0;   // pay up to which nothing is withheld
    RecuentoHijos hijos;
};

// `indicadorEuros` "P" rounds to whole pesetas, anything else to cents; `anioTrabajo` is the company's
// two-digit working year, whose 31 December gives the reference year of the ages.
CuotaIRPF CalculaCuotaIRPF(const DatosRetencion& datos, const ParametrosIRPF& parametros,
                           const QString& indicadorEuros, const QString& anioTrabajo);

// CalculaTipoIRPF: the percentage as the situation's field 44 holds it, with a decimal comma and at most two
// decimals cut off ("15,25", "15,50", "15"); "0" when nothing is withheld. In regularisation
// mode the quota less the withholding accumulated is spread over the annual pay less the pay accumulated.
QString CalculaTipoIRPF(const DatosRetencion& datos, const ParametrosIRPF& parametros,
                        const QString& indicadorEuros, const QString& anioTrabajo, bool modoRegularizacion);

// The same on the parameter record on which the session's table of the company's currency stands (IRPF or
// IRPFE), with the session's currency and the active company's year. 91 when that table is not open.
QString CalculaTipoIRPF(const store::Sesion& sesion, const DatosRetencion& datos, bool modoRegularizacion);

} // namespace obrant
