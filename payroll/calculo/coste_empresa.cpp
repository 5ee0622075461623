/*
 * Works out the company's social-security cost of a payslip, the contract bonuses taken off it and
 * the worker's contributions on the maternity bases. CalculaCosteEmpresa reads rates through
 * Tarifa and heading rates through tiposEpigrafe, rounds the parts, puts fixed quotas in their
 * place for a training contract, then subtracts the bonuses and writes texts into ResultadoCoste.
 * The rate table and the contracts table are read on the row where the caller left them, so both
 * must be positioned before the call. The two ReglasCoste builders share everything but two
 * switches.
 */
#include "payroll/calculo/coste_empresa.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/calculo/fechas_calculo.h"
#include "store/schema/campos.h"

namespace rendak {
namespace {

using general::ConvierteNumero;
using general::TextoCampo;

namespace cot = campos::Cotizacion; // both rate tables share this layout
namespace con = campos::Contratos;
namespace epi = campos::Epigrafes;

constexpr double ReduccionEpigrafe = 0.9;

// The rates and quotas of the rate row, as numbers; all 0 without a row. A field is read when it is asked
// for: a payslip uses a few of the row's hundred.
class Tarifa {
public:
    // Holds a pointer to the session's open table and owns nothing. Rates are read from the row
    // current at that moment, so the table must not move while a Tarifa is in use.
    Tarifa(const store::Sesion& sesion, const DatosCoste& datos)
        : tabla_(datos.ExisteCotizacion ? &sesion.tablaAbierta(static_cast<ranuras::Ranura>(datos.NtablaCot))
                                        : nullptr) {}
    double operator()(int posicion) const {
        // Without a table the rates read 0, so the parts built on them come out as 0 and need no
        // test of their own.
        return tabla_ ? ConvierteNumero(TextoCampo(*tabla_, posicion)) : 0;
    }

    // The unemployment rate of a class: company's or worker's.
    double desempleo(const QString& clase, bool trabajador) const {
        // Picks the company's field; the worker's rate is the field right after it. Class "2" for
        // the worker gives campo65 + 1, the campo66 that the worker's own contributions use.
        const int posicion = clase == QLatin1String("2")   ? cot::campo65
                             : clase == QLatin1String("3") ? cot::campo68
                                                           : cot::campo62;
        return (*this)(posicion + (trabajador ? 1 : 0));
    }

private:
    dao::Recordset* tabla_;
};

// The I.L.T. and I.M.S. rates of an accident-rate heading; 0 when it is not in the table.
struct TiposEpigrafe {
    double ilt = 0;
    double ims = 0;
};

// The search moves the headings table, so the rates are returned as copies: a second call, for
// heading "126", does not disturb those of the first.
TiposEpigrafe tiposEpigrafe(const store::Sesion& sesion, const QString& epigrafe, bool reducible) {
    dao::Recordset& epigrafes = sesion.tablaAbierta(ranuras::Epigrafes);
    PonIndice(epigrafes, QStringLiteral("ICampo0"));
    epigrafes.Seek(QStringLiteral("="), epigrafe);
    if (epigrafes.NoMatch()) return {};
    const double ilt = ConvierteNumero(TextoCampo(epigrafes, epi::campo2));
    const double ims = ConvierteNumero(TextoCampo(epigrafes, epi::campo3));
    const double n = ConvierteNumero(epigrafe);
    // The heading is compared as a number with both ends included: 28 is reduced and 29 is not. A
    // reduced rate of 2 becomes 1.8.
    if (!reducible || !((n >= 1 && n <= 28) || n == 51 || n == 52)) return {ilt, ims};
    // The reduced rates are rounded to hundredths whatever the currency.
    const auto reduce = [](double tipo) {
        return ConvierteNumero(
            general::FormateaImporte(7, tipo * ReduccionEpigrafe, QStringLiteral("112 N")));
    };
    return {reduce(ilt), reduce(ims)};
}

// Months counted from year 0, for the bonus period.
int meses(const PartesFecha& fecha) {
    return fecha.anio * 12 + fecha.mes;
}

// Compares whole months and ignores the day: a period starting on 20/03/2001 covers all of March,
// as both sides give 2001 * 12 + 3 = 24015. An empty bound leaves its side open.
bool enPeriodoBonificacion(const DatosCoste& datos, const ReglasCoste& reglas) {
    const int nomina = meses(LeePartesFecha("01/" + reglas.mes + "/" + reglas.anio));
    const QString inicio = datos.FechaIBonificacion.trimmed();
    const QString fin = datos.FechaFBonificacion.trimmed();
    if (!inicio.isEmpty() && nomina < meses(LeePartesFecha(inicio))) return false;
    if (!fin.isEmpty() && nomina > meses(LeePartesFecha(fin))) return false;
    return true;
}

} // namespace

ReglasCoste ReglasCostePantalla(const EstadoCalculo& estado) {
    ReglasCoste r;
    r.euros = estado.euros();
    r.anio = estado.AnioCalculo.text();
    r.mes = estado.MesCalculo.text();
    r.contratoEspecial = estado.ContratoEspecialCalculo;
    r.regimenAsimilado = estado.RegimenAsimiladoCalculo;
    return r;
}

// Starts from the screen's rules, so a change to rounding, month or contract flags there reaches
// the run as well.
ReglasCoste ReglasCosteCalculo(const EstadoCalculo& estado) {
    ReglasCoste r = ReglasCostePantalla(estado);
    r.horasAbrenBonificacion = true;
    r.asimiladoSinDesempleoEnCoste = true;
    return r;
}

void CalculaCosteEmpresa(const store::Sesion& sesion, const DatosCoste& datos, const ReglasCoste& reglas,
                         ResultadoCoste& resultado) {
    const QString formato = formatoImporte(reglas.euros);
    // Rounds by formatting and reading the text back, so the sums use the same figures that the
    // texts show.
    const auto importe = [&](double valor) {
        return ConvierteNumero(general::FormateaImporte(kAnchoImporte, valor, formato));
    };
    const auto texto = [&](double valor) { return general::FormateaImporte(kAnchoImporte, valor, formato); };
    const bool especial = reglas.contratoEspecial;
    const Tarifa r(sesion, datos);

    // Cleared before the contract class is tested, so a payslip without a class does not keep an
    // earlier cost.
    resultado.CosteSS = QString();

    // The parts of the cost, each rounded.
    const double baseEpigrafe = ConvierteNumero(datos.BaseEpiNor);
    const double baseIT = ConvierteNumero(datos.Base126);
    const double profesional = baseEpigrafe + baseIT;
    const TiposEpigrafe propio =
        baseEpigrafe != 0 ? tiposEpigrafe(sesion, datos.Epigrafe, true) : TiposEpigrafe{};
    const TiposEpigrafe it =
        baseIT != 0 ? tiposEpigrafe(sesion, QStringLiteral("126"), false) : TiposEpigrafe{};
    // Rates are percentages: a base of 1000 at a rate of 20 gives 200. Rounding here, before the
    // sum, makes the total agree with the separate parts.
    double cc = importe(ConvierteNumero(datos.BaseCC) * r(cot::campo53) / 100);
    double fgs = importe(profesional * r(cot::campo71) / 100);
    double des = especial ? 0 : importe(profesional * r.desempleo(datos.TipoDesempleo, false) / 100);
    double fp = importe(profesional * r(cot::campo74) / 100);
    double ilt = importe(baseEpigrafe * propio.ilt / 100);
    double ims = importe(baseEpigrafe * propio.ims / 100);
    double ilt126 = importe(baseIT * it.ilt / 100);
    double ims126 = importe(baseIT * it.ims / 100);
    // The company's share of the overtime contributions; no contract bonus reaches it.
    double extras = importe(ConvierteNumero(datos.BaseHE) * r(cot::campo56) / 100) +
                   importe(ConvierteNumero(datos.BaseHNE) * r(cot::campo59) / 100);
    // These replace the parts computed above and are taken as the table holds them; only the final
    // sum rounds them. Unemployment is already 0 for this contract.
    if (especial) {
        // A training contract pays the fixed quotas whatever its bases.
        cc = r(cot::campo80);
        ilt = r(cot::campo83);
        ims = r(cot::campo86);
        fgs = r(cot::campo89);
        fp = r(cot::campo92);
        ilt126 = 0;
        ims126 = 0;
        extras = 0; // nor does its worker contribute on overtime
    }
    // Has to come before the bonus step, so that a bonus marked on unemployment is taken on 0 as
    // well.
    if (reglas.regimenAsimilado && reglas.asimiladoSinDesempleoEnCoste) des = 0;

    resultado.Bonifica = false;
    resultado.Reduce = false;
    if (!datos.TipoDesempleo.isEmpty()) {
        dao::Recordset& contrato = sesion.tablaAbierta(ranuras::Contratos);
        const double porcentaje = ConvierteNumero(TextoCampo(contrato, con::campo4));
        // A contract percentage of 0 closes the period whatever the dates, and that also holds
        // back the hour bonuses unless the run's rule below opens them.
        const bool periodo = porcentaje != 0 && enPeriodoBonificacion(datos, reglas);
        // Training hours earn their bonuses outside the bonus period too, in the run.
        const bool horas =
            reglas.horasAbrenBonificacion && especial &&
            (ConvierteNumero(datos.HorasFormacionD) != 0 || ConvierteNumero(datos.HorasFormacionP) != 0);
        // Emptied first because the bonus is accumulated in this text, and a value left by the
        // caller would be added to it.
        resultado.Bonificaciones = QString();
        resultado.BonificacionFD = QString();
        resultado.BonificacionFP = QString();
        if (periodo || horas) {
            if (especial) {
                // The table holds an amount per hour here, not a percentage, so there is no
                // division by 100: 10 hours at 3 give 30.
                resultado.BonificacionFD = texto(ConvierteNumero(datos.HorasFormacionD) * r(cot::campo99));
                resultado.BonificacionFP = texto(ConvierteNumero(datos.HorasFormacionP) * r(cot::campo98));
            } else {
                // Adds one marked part at a time and rounds after each. At 50 %, parts of 200 and
                // 10 take the text from empty to 100 and then to 105.
                const auto bonifica = [&](int marca, double parte) {
                    if (TextoCampo(contrato, marca) != QLatin1String("1")) return;
                    resultado.Bonificaciones =
                        texto(ConvierteNumero(resultado.Bonificaciones) + porcentaje / 100 * parte);
                };
                bonifica(con::campo5, cc);
                // The four accident-tariff parts go in as one sum, so their bonus is rounded once.
                bonifica(con::campo7, ims + ilt + ilt126 + ims126);
                bonifica(con::campo8, des);
                // One mark stands for both the wage guarantee fund and vocational training.
                bonifica(con::campo10, fgs);
                bonifica(con::campo10, fp);
            }
            // Exactly one of the two flags is set once this step opens, even if the amount comes
            // out as 0; otherwise both stay false.
            resultado.Bonifica = TextoCampo(contrato, con::campo15) == QLatin1String("B");
            resultado.Reduce = !resultado.Bonifica;
        }
        // Bonus texts left empty read 0. Parts of 300 less a bonus of 350 give -50, which is shown
        // as no cost.
        const double coste =
            importe(cc + ilt + ims + ilt126 + ims126 + des + fgs + fp + extras -
                    ConvierteNumero(resultado.Bonificaciones) - ConvierteNumero(resultado.BonificacionFD) -
                    ConvierteNumero(resultado.BonificacionFP));
        resultado.CosteSS = coste < 0 ? QString() : texto(coste);
    }

    // The worker's own contributions on the maternity bases.
    const double maternidadComunes = ConvierteNumero(datos.BaseMatCC);
    const double maternidadProfesional = ConvierteNumero(datos.BaseMatATEP);
    // One positive base is enough to go on; the result is left untouched only when neither is
    // above 0.
    if (maternidadComunes <= 0 && maternidadProfesional <= 0) return;
    // These are the worker's rates, not the company's used above. A rate of 4 on a common base of
    // 1000 adds 40 to the reduction.
    double mcc = importe(maternidadComunes * (especial ? 0 : r(cot::campo54)) / 100);
    double mdes =
        importe(maternidadProfesional * (especial ? 0 : r.desempleo(datos.TipoDesempleo, true)) / 100);
    double mfp = importe(maternidadProfesional * (especial ? 0 : r(cot::campo75)) / 100);
    // The fixed quotas are charged whole, whatever the size of the maternity base.
    if (especial) {
        mcc = r(cot::campo81);
        mfp = r(cot::campo93);
        mdes = 0;
    }
    // Applies under both sets of rules, unlike the same exclusion in the company cost.
    if (reglas.regimenAsimilado) mdes = 0;
    resultado.ReducMaternidad = texto(mcc + mdes + mfp);
}

} // namespace rendak
