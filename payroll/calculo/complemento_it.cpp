/*
 * Works out what is paid on top of sick-leave benefits and writes it as the earning line of
 * concept 184. The incident rows are split into illness (types 1 and 4) and accident (3 and 5),
 * and each kind is valued by its own tranches on its own daily base. The benefits in column 7 are
 * then taken off the sum of both. The incidents, their benefits, the payslip totals and the period
 * calendar must be in the state beforehand, as CargaIncidencias leaves column 7 empty.
 */
#include "payroll/calculo/complemento_it.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/linea_devengo.h"
#include "payroll/calculo/pagas_trabajador.h"
#include "store/schema/campos.h"

#include <algorithm>
#include <vector>

namespace rendak {
namespace {

constexpr int ConceptoComplemento = 184;
constexpr int TotalEnfermedad = 8;
constexpr int TotalAccidente = 9;

// The part of the month of one sick-leave row: the leave reaches day `fin` at the end of it, which has
// `enMes` days.
struct Periodo {
    // Counted from the start of the leave, not of the month: a leave in its 40th day at the
    // month's end has 40 here and perhaps 28 in enMes.
    double fin = 0;
    double enMes = 0;
};

class Complemento {
public:
    explicit Complemento(EstadoCalculo& estado) : estado_(estado) {}

    // Values one kind's periods, in order, at its tranches of the daily base. A row whose first day is 0
    // is no tranche: the next one takes over from the one before it.
    void valora(const std::vector<Periodo>& periodos, const TramosComplemento& tabla, double base) {
        // Without a first tranche the kind has no complement, and the total keeps what the other
        // kind added.
        if (tabla[0].primerDia == 0) return;
        base_ = base;
        tramos_.clear();
        for (const TramoComplemento& t : tabla)
            if (t.primerDia != 0) tramos_.push_back(t);
        const int ultimo = static_cast<int>(tramos_.size()) - 1;

        for (const Periodo& p : periodos) {
            // The day of the leave on which this month's part begins: 40 - 28 + 1 = 13.
            const double inicio = p.fin - p.enMes + 1;
            if (inicio > primerDia(ultimo)) {
                suma(p.enMes, ultimo);
                return;
            }
            if (inicio == 1) {
                if (p.fin < primerDia(0)) return;
                // The days before the first tranche earn nothing. With tranches from days 4 and
                // 16, a leave of 20 days leaves 17: 12 go to the first tranche and 5 to the last.
                double resto = p.enMes - primerDia(0) + 1;
                for (int i = 0; i <= ultimo; ++i) {
                    const double largo = i == ultimo ? resto : primerDia(i + 1) - primerDia(i);
                    suma(std::min(resto, largo), i);
                    resto -= largo;
                    if (resto <= 0) break;
                }
                continue;
            }
            // A leave that runs on from an earlier month inside the tranches: each tranche values the
            // period's days that fall in it.
            for (int i = 0; i <= ultimo; ++i) {
                const double desde = std::max(inicio, primerDia(i));
                const double hasta = i == ultimo ? p.fin : std::min(p.fin, primerDia(i + 1) - 1);
                if (hasta >= desde) suma(hasta - desde + 1, i);
            }
        }
    }

    double total() const { return EstadoCalculo::leeImporte(complemento_); }

private:
    double primerDia(int i) const { return tramos_[i].primerDia; }

    void suma(double dias, int tramo) {
        // Three days on a base of 50 at 60 percent add 90. The sum is kept across calls of valora,
        // so illness and accident end up in one total.
        estado_.sumaImporte(complemento_, dias * (base_ * tramos_[tramo].porcentaje / 100));
    }

    EstadoCalculo& estado_;
    Celda complemento_;
    std::vector<TramoComplemento> tramos_;
    double base_ = 0;
};

TablaComplemento leeTabla(dao::Recordset& pagas) {
    namespace p = campos::ConTrabajadorPagas;
    const auto numero = [&](int campo) {
        return general::ConvierteNumero(general::QuitaNulo(pagas.value(campo)));
    };
    TablaComplemento tabla;
    for (int i = 0; i < static_cast<int>(tabla.enfermedad.size()); ++i) {
        // First day and percentage sit in alternate columns, so each tranche is two columns
        // further on; this relies on the field numbers being consecutive.
        tabla.enfermedad[i] = {numero(p::campo71 + 2 * i), numero(p::campo72 + 2 * i)};
        tabla.accidente[i] = {numero(p::campo91 + 2 * i), numero(p::campo92 + 2 * i)};
    }
    return tabla;
}

} // namespace

void CalculaComplementoIT(EstadoCalculo& estado, const TablaComplemento& tabla) {
    std::vector<Periodo> enfermedad;
    std::vector<Periodo> accidente;
    Celda prestaciones;
    const auto& inc = estado.MatrizIncidencias;
    for (int fila = 1; fila <= 10; ++fila) {
        // Types 11 and 12 are stored as numbers and match none of these texts, so vacation and
        // strike rows drop out.
        const QString tipo = inc(fila, 1).toString();
        const bool esEnfermedad = tipo == QLatin1String("1") || tipo == QLatin1String("4");
        const bool esAccidente = tipo == QLatin1String("3") || tipo == QLatin1String("5");
        if (!esEnfermedad && !esAccidente) continue;
        (esEnfermedad ? enfermedad : accidente).push_back({LeeDias(inc(fila, 2)), LeeDias(inc(fila, 3))});
        // Added for every sick row, even when its kind has no tranches.
        estado.sumaImporte(prestaciones, EstadoCalculo::leeImporte(inc(fila, 7)));
    }

    const double naturales = LeeDias(estado.CalendarioPeriodo(1, 2));
    const auto baseDiaria = [&](int total) {
        // The daily base is turned into an amount before it is multiplied by days and percentage:
        // 1500 over 30 days gives 50. A total or a month of 0 gives 0, which also avoids dividing
        // by zero.
        const double importe = EstadoCalculo::leeImporte(estado.TotalesNomina(total));
        return importe == 0 || naturales == 0
                   ? 0.0
                   : EstadoCalculo::leeImporte(estado.importe(importe / naturales));
    };
    Complemento complemento(estado);
    if (!enfermedad.empty()) complemento.valora(enfermedad, tabla.enfermedad, baseDiaria(TotalEnfermedad));
    if (!accidente.empty()) complemento.valora(accidente, tabla.accidente, baseDiaria(TotalAccidente));

    const double importe = EstadoCalculo::leeImporte(
        estado.importe(complemento.total() - EstadoCalculo::leeImporte(prestaciones)));
    // Benefits above the complement leave the concept's line as it was; a difference of exactly 0
    // is still written.
    if (importe < 0) return;
    estado.MatrizConceptos(ConceptoComplemento, 17) = QString();
    PonLineaDevengo(estado, ConceptoComplemento, importe);
}

void CalculaComplementoIT(const store::Sesion& sesion, EstadoCalculo& estado) {
    dao::Recordset* pagas = BuscaPagasTrabajador(sesion, estado);
    // A worker without a record of extra pays gets an empty table, so no tranche adds anything.
    CalculaComplementoIT(estado, pagas ? leeTabla(*pagas) : TablaComplemento{});
}

} // namespace rendak
