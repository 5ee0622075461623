/*
 * Works out the common and professional contribution bases of a payslip from its accrued totals,
 * the prorated extra pays and the sick-leave bases. CalculaBasesCotizacion assembles the gross
 * figure and the remuneration for each base and passes both through Bases::limita, which applies
 * the limits and the rounding. The maternity parts come off last, after the limits. The concept
 * totals in the state must already be filled, since they are only read here.
 */
#include "payroll/calculo/bases_cotizacion.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/devengos_nomina.h"
#include "payroll/calculo/redondea_multiplo.h"

#include <algorithm>

namespace rendak {
namespace {

using general::ConvierteNumero;

constexpr int TotalCC = 1;
constexpr int TotalHE = 2;
constexpr int TotalHNE = 3;
constexpr int TotalDevengos = 12;
constexpr int ConceptoPagaExtra = 170;

// Holds references to the state and to the limits inside devengos, so it must not outlive either.
class Bases {
public:
    Bases(const EstadoCalculo& estado, const DatosNomina& datos, const PeriodoNomina& periodo,
          const DevengosNomina& devengos)
        : e_(estado), topes_(devengos.Topes), hayTopes_(devengos.Topes.ExisteCotizacion),
          atrasos_(EsAtrasos(estado)), dias_(periodo.DiasCotizacion),
          porDia_(ConvierteNumero(datos.GrupoTarifa) <= 7 && !estado.TiempoParcialCalculo) {}

    // Each partial sum goes through the state's amount format, so rounding happens at every step
    // and not once at the end. Without addends the result is an empty text.
    QString suma(std::initializer_list<QString> sumandos) const {
        QString total;
        for (const QString& s : sumandos) total = e_.importe(ConvierteNumero(total) + ConvierteNumero(s));
        return total;
    }

    // A base with its limits: at or beyond one it becomes that limit, else it is rounded from the
    // remuneration and bounded again. `sinIT` receives the rounded remuneration without the sick-leave part
    // (or the limit).
    QString limita(const QString& bruta, const QString& baseIT, const QString& remuneracion,
                   const QString& minimo, const QString& maximo, QString* sinIT = nullptr) const {
        // The gross base decides whether a limit applies before any rounding. With a maximum of
        // 1000, a gross of 1100 returns 1000 at once, and sinIT also gets 1000. The lower limit is
        // tested after the upper one, so it prevails if the two ever cross.
        QString base = bruta;
        bool enTope = false;
        if (hayTopes_ && ConvierteNumero(base) >= ConvierteNumero(maximo)) {
            base = maximo;
            enTope = true;
        }
        if (hayTopes_ && !atrasos_ && ConvierteNumero(minimo) >= ConvierteNumero(base)) {
            base = minimo;
            enTope = true;
        }
        if (sinIT) *sinIT = base;
        if (enTope) return base;

        QString redondeada;
        if (porDia_) {
            // With 30 days, 900 becomes 30 a day, is rounded to a multiple of the unit and is
            // multiplied back to the month. Without days the rounded part is 0, which leaves only
            // the sick-leave base and the limits.
            const QString diaria = dias_ > 0
                                       ? RedondeaMultiplo(e_.importe(ConvierteNumero(remuneracion) / dias_),
                                                          e_.UnidadRedondeo, e_.euros())
                                       : QString();
            redondeada = e_.importe(ConvierteNumero(diaria) * dias_);
        } else {
            redondeada = RedondeaMultiplo(remuneracion, e_.UnidadRedondeoBases, e_.euros());
        }
        // Set before the sick-leave base is added and the limits are tested again, so this figure
        // is not bounded a second time.
        if (sinIT) *sinIT = redondeada;
        base = suma({baseIT, redondeada});
        // Rounding can push a base that was inside the limits past one of them, hence the second
        // test.
        if (hayTopes_ && ConvierteNumero(base) > ConvierteNumero(maximo)) base = maximo;
        if (hayTopes_ && !atrasos_ && ConvierteNumero(minimo) > ConvierteNumero(base)) base = minimo;
        return base;
    }

    const TopesCotizacion& topes() const { return topes_; }

private:
    const EstadoCalculo& e_;
    const TopesCotizacion& topes_;
    bool hayTopes_;
    bool atrasos_;
    double dias_;
    bool porDia_;
};

QString sinNegativo(const EstadoCalculo& estado, double valor) {
    return estado.importe(std::max(0.0, valor));
}

} // namespace

void CalculaBasesCotizacion(const EstadoCalculo& estado, const DatosNomina& datos,
                            const PeriodoNomina& periodo, const DevengosNomina& devengos,
                            const BasesITNomina& basesIT, BasesNomina& b) {
    // The result is reset first, so nothing from an earlier payslip survives in it.
    b = BasesNomina();
    const auto total = [&](int k) { return estado.TotalesNomina(k).toString(); };
    // An extra-pay payslip takes its accrued total from the row of its own concept, not from the
    // general total.
    b.TotalDevengado =
        EsPagaExtra(estado) ? estado.MatrizConceptos(ConceptoPagaExtra, 19).toString() : total(TotalDevengos);

    const Bases bases(estado, datos, periodo, devengos);
    const QString& prorrata = devengos.ProrrataPagas;
    const TopesCotizacion& t = bases.topes();

    b.RemuneracionComunes = bases.suma({total(TotalCC), basesIT.BaseITComunes});
    b.BaseComunesBruta = bases.suma({b.RemuneracionComunes, prorrata});
    // Every branch of both bases takes its remuneration from the lines marked "CC" (with the overtime for
    // the professional base), never the lines marked for unemployment.
    const QString comunes = bases.limita(b.BaseComunesBruta, basesIT.BaseITComunes,
                                         bases.suma({prorrata, total(TotalCC)}), t.BaseMinCC, t.BaseMaxCC);

    const QString horas = bases.suma({total(TotalCC), total(TotalHE), total(TotalHNE)});
    const QString profesionales =
        bases.limita(bases.suma({horas, basesIT.BaseITProfesionales, prorrata}), basesIT.BaseITProfesionales,
                     bases.suma({horas, prorrata}), t.BaseMinATEP, t.BaseMaxATEP, &b.BaseProfesionalesSinIT);

    b.BaseComunesTotal = comunes;
    // The total base keeps the maternity part and only the worker's own base loses it: 1000 less
    // 300 leaves 700, and 1000 less 1200 leaves 0.
    b.BaseComunes =
        sinNegativo(estado, ConvierteNumero(comunes) - ConvierteNumero(basesIT.BaseMaternidadComunes));
    b.BaseProfesionalesTotal = profesionales;
    b.BaseProfesionales = sinNegativo(estado, ConvierteNumero(profesionales) -
                                                  ConvierteNumero(basesIT.BaseMaternidadProfesionales));
}

} // namespace rendak
