/*
 * Turns the sick-leave rows among rows 1 to 10 of MatrizIncidencias into contribution bases: a
 * row's daily bases are multiplied by its counted days, rounded and added to the totals in
 * BasesITNomina, and its days and limited professional base are written back. Two balances pass
 * from row to row, the incident days still to share out and the professional base already used up,
 * so the rows must be taken once, in ascending order, by a Periodos made for that payslip. The
 * maternity totals are limited after the last row, when their sums are complete.
 */
#include "payroll/calculo/bases_periodos_it.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/devengos_nomina.h"
#include "payroll/calculo/redondea_multiplo.h"

#include <algorithm>

namespace rendak {
namespace {

using general::ConvierteNumero;

constexpr int TipoMaternidad = 2;
constexpr double DiasMesCompleto = 30;

class Periodos {
public:
    Periodos(EstadoCalculo& estado, const DatosNomina& datos, const PeriodoNomina& periodo,
             const DevengosNomina& devengos, BasesITNomina& bases)
        : e_(estado), datos_(datos), periodo_(periodo), devengos_(devengos), b_(bases),
          bolsa_(periodo.DiasIncidencia) {}

    void fila(int i) {
        auto& m = e_.MatrizIncidencias;
        const double diasFila = LeeDias(m(i, 3));
        // The sick-leave part of the month's bases was contributed with its normal payslip: arrears count
        // the part of the daily bases that arrears bring.
        const bool atrasos = EsAtrasos(e_);
        const double diaria = EstadoCalculo::leeImporte(m(i, atrasos ? 16 : 9));
        const double diariaProfesional = ConvierteNumero(
            e_.importe(ConvierteNumero(atrasos ? e_.BaseDiariaClaves10y11Atrasos : e_.BaseDiariaClaves10y11) +
                       EstadoCalculo::leeImporte(m(i, atrasos ? 17 : 10))));
        double dias = diasFila;
        QString comun;
        QString profesional;
        // Groups above 7 keep the row's own days and leave bolsa_ alone. Full-time work rounds the
        // daily base to its multiple before multiplying by the days, part-time work rounds only
        // the product to one, so the two can differ for the same figures.
        if (ConvierteNumero(datos_.GrupoTarifa) > 7) {
            if (e_.TiempoParcialCalculo) {
                comun = multiploBases(dias * diaria);
                profesional = multiploBases(diariaProfesional * dias);
            } else {
                comun = e_.importe(dias * ConvierteNumero(multiploDiario(diaria)));
                profesional = e_.importe(dias * ConvierteNumero(multiploDiario(diariaProfesional)));
            }
        } else {
            dias = diasMensuales(i, diasFila);
            // Both counts must be 30 to skip the multiple. The test uses the days already shared
            // out, so in a complete month a 31-day row against a bolsa_ of 30 counts as 30 and can
            // pass it.
            if (LeeDias(m(i, 13)) == DiasMesCompleto && dias == DiasMesCompleto) {
                comun = e_.importe(dias * diaria);
                profesional = e_.importe(dias * diariaProfesional);
            } else {
                comun = multiploBases(dias * diaria);
                profesional = multiploBases(diariaProfesional * dias);
            }
        }
        m(i, 12) = dias;

        const bool maternidad = EstadoCalculo::leeImporte(m(i, 1)) == TipoMaternidad;
        suma(b_.BaseITComunes, ConvierteNumero(comun));
        if (maternidad) suma(b_.BaseMaternidadComunes, ConvierteNumero(comun));
        suma(b_.BaseITProfesionales, ConvierteNumero(profesional));

        m(i, 11) = topaProfesional(profesional);
        suma(b_.BaseITProfesionalesAcum, ConvierteNumero(profesional));
        if (maternidad) {
            b_.HayMaternidad = true;
            // Column 11 has to be filled before this, as the maternity sum takes the limited base
            // and not the calculated one.
            suma(b_.BaseMaternidadProfesionales, EstadoCalculo::leeImporte(m(i, 11)));
        }
    }

    void topaMaternidad() {
        if (!devengos_.Topes.ExisteCotizacion) return;
        topa(b_.BaseMaternidadComunes, devengos_.Topes.BaseMaxCC);
        topa(b_.BaseMaternidadProfesionales, devengos_.Topes.BaseMaxATEP);
    }

private:
    // A running sum, rounded again after the addition.
    void suma(QString& total, double valor) const { total = e_.importe(ConvierteNumero(total) + valor); }

    QString multiploBases(double importe) const {
        return RedondeaMultiplo(e_.importe(importe), e_.UnidadRedondeoBases, e_.euros());
    }
    QString multiploDiario(double importe) const {
        return RedondeaMultiplo(e_.importe(importe), e_.UnidadRedondeo, e_.euros());
    }

    // A monthly worker's days of a row, counted on thirty from the contribution days in incidents: a row
    // that does not fit in them takes them all without using them up; the last row takes what is left.
    double diasMensuales(int i, double diasFila) {
        if (periodo_.MesIncompleto) return diasFila;
        if (diasFila > bolsa_) return bolsa_;
        // With 30 days in bolsa_, a first row of 10 leaves 20; a last row of 18 then counts as 20,
        // and one of 21 does too, so the rows add up to 30 either way.
        if (i != devengos_.UltimaFilaIT) {
            bolsa_ -= diasFila;
            return diasFila;
        }
        return bolsa_;
    }

    // The row's professional base within what the month's earlier rows left of the upper limit.
    QString topaProfesional(const QString& profesional) {
        if (!devengos_.Topes.ExisteCotizacion) return profesional;
        // With a limit of 4000, rows of 2500 and 2000 give 2500 and 1500, and a third row gives 0.
        const double libre = std::max(0.0, ConvierteNumero(devengos_.Topes.BaseMaxATEP) - topadas_);
        const QString base = e_.importe(std::min(ConvierteNumero(profesional), libre));
        topadas_ = ConvierteNumero(e_.importe(topadas_ + ConvierteNumero(base)));
        return base;
    }

    void topa(QString& base, const QString& tope) const {
        if (ConvierteNumero(base) > ConvierteNumero(tope)) base = tope;
    }

    EstadoCalculo& e_;
    const DatosNomina& datos_;
    const PeriodoNomina& periodo_;
    const DevengosNomina& devengos_;
    BasesITNomina& b_;
    double bolsa_;
    double topadas_ = 0; // the rows' capped professional bases so far
};

} // namespace

void CalculaBasesPeriodosIT(EstadoCalculo& estado, const DatosNomina& datos, const PeriodoNomina& periodo,
                            const DevengosNomina& devengos, BasesITNomina& bases) {
    // The totals are only added to and HayMaternidad is only ever set to true, so an earlier
    // payslip's values would carry over without this reset.
    bases = BasesITNomina();
    Periodos periodos(estado, datos, periodo, devengos, bases);
    if (devengos.HayIT)
        for (int i = 1; i <= 10; ++i)
            if (EsFilaIT(estado.MatrizIncidencias(i, 1))) periodos.fila(i);
    periodos.topaMaternidad();
}

} // namespace rendak
