/*
 * Fills the worker's contribution lines from the bases already in the payslip values. It sets
 * bases and rates, works out the amounts, then applies the special cases in order (training
 * contract, assimilated scheme, self-employed, extra pay) and adds up what remains. The bases and
 * accruals must be calculated first, since the accruals' limits say whether there is a rate row.
 */
#include "payroll/calculo/cuotas_trabajador.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/calculo/devengos_nomina.h"
#include "store/schema/campos.h"

namespace rendak {
namespace {

using general::ConvierteNumero;

namespace cot = campos::Cotizacion; // both rate tables share one layout

constexpr int TotalHE = 2;
constexpr int TotalHNE = 3;

// The worker's unemployment rate of the contract's class.
int campoDesempleo(const QString& tipoDesempleo) {
    if (tipoDesempleo == QLatin1String("2")) return cot::campo66;
    if (tipoDesempleo == QLatin1String("3")) return cot::campo69;
    // Any other class, an empty one included, takes the general rate.
    return cot::campo63;
}

} // namespace

void CalculaCuotasTrabajador(const store::Sesion& sesion, const EstadoCalculo& estado,
                             const DatosNomina& datos, ValoresNomina& v) {
    CuotasNomina& c = v.cuotas;
    // Starts from empty lines, so no rate or fixed quota of an earlier calculation remains when
    // there is no rate row.
    c = CuotasNomina();
    c.Comunes.Base = v.bases.BaseComunes;
    c.HorasHE.Base = estado.TotalesNomina(TotalHE).toString();
    c.HorasHNE.Base = estado.TotalesNomina(TotalHNE).toString();
    c.Desempleo.Base = v.bases.BaseProfesionales;
    c.Formacion.Base = v.bases.BaseProfesionales;

    if (v.devengos.Topes.ExisteCotizacion) {
        dao::Recordset& tabla = sesion.tablaAbierta(static_cast<ranuras::Ranura>(estado.NtablaCot));
        // Moves the session's shared table, so other readers of this slot find it on its first row
        // afterwards.
        tabla.MoveFirst();
        const auto campo = [&](int n) { return general::QuitaNulo(tabla.value(n)); };
        c.Comunes.Porcentaje = campo(cot::campo54);
        c.HorasHE.Porcentaje = campo(cot::campo57);
        c.HorasHNE.Porcentaje = campo(cot::campo60);
        c.Desempleo.Porcentaje = campo(campoDesempleo(datos.TipoDesempleo));
        c.Formacion.Porcentaje = campo(cot::campo75);
        if (estado.ContratoEspecialCalculo) {
            c.CuotaFijaComunes = campo(cot::campo81);
            c.CuotaFijaFormacion = campo(cot::campo93);
            // With the rates emptied, the general formula below gives 0 for these lines until the
            // fixed quotas are put in.
            for (Cuota* cuota : {&c.Comunes, &c.HorasHE, &c.HorasHNE, &c.Desempleo, &c.Formacion})
                cuota->Porcentaje = QString();
        }
    }
    for (Cuota* cuota : {&c.Comunes, &c.HorasHE, &c.HorasHNE, &c.Desempleo, &c.Formacion}) {
        // A base of 1000 at a rate of 5 gives 50; an empty base or rate reads 0.
        cuota->Importe =
            estado.importe(ConvierteNumero(cuota->Base) * ConvierteNumero(cuota->Porcentaje) / 100);
        if (ConvierteNumero(cuota->Base) <= 0) cuota->Porcentaje = QString();
    }

    if (estado.ContratoEspecialCalculo) {
        // The quotas are charged even on a base of 0, and the bases of these two lines stay as
        // they were.
        c.Comunes.Importe = c.CuotaFijaComunes;
        c.Formacion.Importe = c.CuotaFijaFormacion;
        c.Desempleo.vacia();
        c.HorasHE.Base = c.HorasHE.Importe = QString();
        c.HorasHNE.Base = c.HorasHNE.Importe = QString();
    }
    if (estado.RegimenAsimiladoCalculo) c.Desempleo.vacia();
    // The professional base in the payslip values is kept; only the common one is emptied with the
    // lines.
    if (datos.Autonomo) {
        for (Cuota* cuota : {&c.Comunes, &c.HorasHE, &c.HorasHNE, &c.Desempleo, &c.Formacion}) cuota->vacia();
        v.bases.BaseComunes = QString();
    }
    if (EsPagaExtra(estado)) {
        // An extra pay is contributed through the prorated pays of the monthly payslips: its payslip has no
        // base at all, so it declares none in the contribution document either.
        const QString totalDevengado = v.bases.TotalDevengado;
        v.bases = BasesNomina();
        v.bases.TotalDevengado = totalDevengado;
        v.devengos.ProrrataPagas = QString();
        for (Cuota* cuota : {&c.Comunes, &c.HorasHE, &c.HorasHNE, &c.Desempleo, &c.Formacion}) cuota->vacia();
    }

    // Added after the special cases and from the rounded amounts, so the total matches the lines
    // and emptied ones count 0.
    double total = 0;
    for (const Cuota* cuota : {&c.Comunes, &c.HorasHE, &c.HorasHNE, &c.Desempleo, &c.Formacion})
        total += ConvierteNumero(cuota->Importe);
    c.TotalCuotasTrabajador = estado.importe(total);
}

} // namespace rendak
