#include "payroll/calculo/pagas_extra.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/acumula_cotizaciones.h"
#include "payroll/calculo/calendario_trabajador.h"
#include "payroll/calculo/carga_incidencias.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/fechas_calculo.h"
#include "payroll/calculo/linea_devengo.h"
#include "payroll/calculo/pagas_trabajador.h"
#include "payroll/calculo/reparto_pagas.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"

#include <optional>

namespace rendak {
namespace {

using general::ConvierteNumero;

constexpr int ConceptoPagaExtra = 170;
constexpr int TotalPagas = 10;
constexpr int Bloques = 8;

// One extra-pay block of the worker's row: payment month and accrual period, first and last day "DDMM"
// each with its year flag ("A" the year before the calculation year).
struct BloquePaga {
    QString mes;
    QString origen;
    QString anioOrigen;
    QString final;
    QString anioFinal;
};

BloquePaga leeBloque(dao::Recordset& pagas, int n) {
    namespace p = campos::ConTrabajadorPagas;
    const int primero = p::campo3 + 6 * (n - 1);
    const auto campo = [&](int desplazamiento) {
        return general::QuitaNulo(pagas.value(primero + desplazamiento));
    };
    return {campo(0), campo(2), campo(3), campo(4), campo(5)};
}

struct Periodo {
    QString desde; // "dd/mm/yyyy"
    QString hasta;
    PartesFecha primero;
    PartesFecha ultimo;
};

// A day "DDMM" of the calculation year, or of the year before; nothing when it names no day.
std::optional<QString> dia(const EstadoCalculo& estado, const QString& ddmm, const QString& anioFlag) {
    const PartesFecha p =
        LeePartesFecha(ddmm.left(2) + "/" + ddmm.mid(2, 2) + "/" + estado.AnioCalculo.text());
    const int anio = anioFlag == QLatin1String("A") ? p.anio - 1 : p.anio;
    if (!rt::isValidDate(anio, p.mes, p.dia)) return std::nullopt;
    return TextoFecha(rt::Date{rt::daySerial(anio, p.mes, p.dia)});
}

std::optional<Periodo> periodo(const std::optional<QString>& desde, const std::optional<QString>& hasta) {
    if (!desde || !hasta) return std::nullopt;
    return Periodo{*desde, *hasta, LeePartesFecha(*desde), LeePartesFecha(*hasta)};
}

std::optional<Periodo> periodoBloque(const EstadoCalculo& estado, const BloquePaga& b) {
    return periodo(dia(estado, b.origen, b.anioOrigen), dia(estado, b.final, b.anioFinal));
}

// What a pay earns: its value, its period's length and the worker's contribution and sick-leave days in
// the period from the normal payslips of the history; `tope`, when not negative, the most days it can count.
struct Devengo {
    double importe = 0;
    double divisor = 0;
    double diasCotizados = 0;
    double diasIT = 0;
    double tope = -1;
};

// The period of a pay paid in a month of a year, for the sharing out of its days among the situations; a
// payment month that names none is taken as the period's last.
PeriodoPaga periodoPaga(const Periodo& p, int anioPago, int mesPago) {
    if (!rt::isValidDate(anioPago, mesPago, 1)) {
        anioPago = p.ultimo.anio;
        mesPago = p.ultimo.mes;
    }
    return {FechaDeTexto(p.desde).serial, FechaDeTexto(p.hasta).serial, rt::daySerial(anioPago, mesPago, 1),
            rt::daySerial(anioPago, mesPago, rt::daysInMonth(anioPago, mesPago))};
}

class Pagas {
public:
    Pagas(const store::Sesion& sesion, EstadoCalculo& estado, const QString& grupoTarifa,
          const QString& diasParcial)
        : sesion_(sesion), estado_(estado), grupoTarifa_(grupoTarifa), diasParcial_(diasParcial) {}

    RepartoPaga reparto(const Periodo& p, int anioPago, int mesPago) const {
        return RepartoDePaga(sesion_, estado_, periodoPaga(p, anioPago, mesPago), grupoTarifa_, diasParcial_);
    }

    // Whether the history holds a normal payslip of the month, with contribution days, of the situations
    // whose days the pay counts.
    bool enHistorico(const PartesFecha& mes, const RepartoPaga& r) {
        const QString m = MesHistorico(mes.anio, mes.mes);
        AcumulaCotizaciones(sesion_, estado_, m, m, QStringLiteral("N"), r.ajenas);
        return ConvierteNumero(estado_.Acumulado.DiasCotizados) != 0;
    }

    // From the history of the situations whose days the pay counts.
    Devengo devengo(int n, const Periodo& p, const RepartoPaga& r) {
        Devengo d;
        d.divisor = divisor(p);
        d.tope = r.tope;
        d.importe = importe(n);
        AcumulaCotizaciones(sesion_, estado_, MesHistorico(p.ultimo.anio, p.ultimo.mes),
                            MesHistorico(p.primero.anio, p.primero.mes), QStringLiteral("N"), r.ajenas);
        const AcumuladoCotizacion& a = estado_.Acumulado;
        d.diasCotizados = ConvierteNumero(a.DiasCotizados);
        d.diasIT = ConvierteNumero(a.DiasITClave01) + ConvierteNumero(a.DiasITClave03) +
                   ConvierteNumero(a.DiasITClave02);
        return d;
    }

private:
    double divisor(const Periodo& p) {
        const double naturales = CuentaDiasSemana(p.desde, p.hasta, {}, estado_.CalendarioDias).Naturales;
        switch (LeeFormaDiasParcial(diasParcial_)) {
        case FormaDiasParcial::Semana:
            return DiasSemanaMarcadosPeriodo(diasParcial_, estado_.CalendarioDias);
        case FormaDiasParcial::Numero: {
            const double cambiosMes = (p.ultimo.anio - p.primero.anio) * 12 + (p.ultimo.mes - p.primero.mes);
            return cambiosMes * ConvierteNumero(diasParcial_);
        }
        case FormaDiasParcial::Estandar:
            break;
        }
        return ConvierteNumero(grupoTarifa_) > UltimoGrupoMensual ? naturales
                                                                  : CuentaDiasComerciales(p.desde, p.hasta);
    }

    // The pay of block n: its own concept's whole-month amount, or the whole-month total of the lines
    // marked for extra pays; nothing when it is prorated into the monthly payslips.
    double importe(int n) const {
        const auto enNomina = [&](int concepto) {
            return EstadoCalculo::leeImporte(estado_.MatrizConceptos(concepto, 1)) != 0;
        };
        if (enNomina(160 + n)) return 0;
        if (enNomina(200 + n)) return EstadoCalculo::leeImporte(estado_.MatrizConceptos(200 + n, 21));
        return EstadoCalculo::leeImporte(estado_.TotalesNomina(TotalPagas));
    }

    const store::Sesion& sesion_;
    EstadoCalculo& estado_;
    QString grupoTarifa_;
    QString diasParcial_;
};

void escribeLinea(EstadoCalculo& estado, const QString& importePagas) {
    auto& m = estado.MatrizConceptos;
    m(ConceptoPagaExtra, 2) = QStringLiteral("P.EXTRA");
    m(ConceptoPagaExtra, 11) = QStringLiteral("X");
    m(ConceptoPagaExtra, 17) = importePagas;
    m(ConceptoPagaExtra, 18) = QString();
    PonLineaDevengo(estado, ConceptoPagaExtra, ConvierteNumero(importePagas));
}

} // namespace

bool HayPagaEnElMes(const store::Sesion& sesion, const EstadoCalculo& estado) {
    dao::Recordset* fila = BuscaPagasTrabajador(sesion, estado);
    for (int n = 1; fila && n <= Bloques; ++n)
        if (leeBloque(*fila, n).mes == estado.MesCalculo.text()) return true;
    return false;
}

PagaExtra CalculaPagaExtra(const store::Sesion& sesion, EstadoCalculo& estado, const QString& grupoTarifa,
                           const QString& diasParcial, const PeriodoNomina& mes) {
    PagaExtra paga;
    if (dao::Recordset* fila = BuscaPagasTrabajador(sesion, estado)) {
        Pagas pagas(sesion, estado, grupoTarifa, diasParcial);
        const PartesFecha calculo =
            LeePartesFecha("01/" + estado.MesCalculo.text() + "/" + estado.AnioCalculo.text());
        for (int n = 1; n <= Bloques; ++n) {
            const BloquePaga bloque = leeBloque(*fila, n);
            if (bloque.mes != estado.MesCalculo.text()) continue;
            const std::optional<Periodo> p = periodoBloque(estado, bloque);
            if (!p) continue;
            // The worker's payslip period of the month ends in the pay period's last month, by its last day:
            // those days of his are the period's.
            const double finMes =
                mes.FechaFinPeriodo.isEmpty() ? 0 : FechaDeTexto(mes.FechaFinPeriodo).serial;
            const bool enElUltimoMes = finMes > 0 && finMes <= FechaDeTexto(p->hasta).serial &&
                                       finMes >= rt::daySerial(p->ultimo.anio, p->ultimo.mes, 1);
            const RepartoPaga reparto = pagas.reparto(*p, calculo.anio, calculo.mes);
            double adelantados = 0;
            if (enElUltimoMes && !pagas.enHistorico(p->ultimo, reparto))
                adelantados = mes.DiasCotizacion - (estado.DescuentaITPagas ? DiasIncapacidadMes(estado) : 0);
            const Devengo d = pagas.devengo(n, *p, reparto);
            double dias =
                (estado.DescuentaITPagas ? d.diasCotizados - d.diasIT : d.diasCotizados) + adelantados;
            if (d.tope >= 0 && dias > d.tope) {
                adelantados = std::max(0.0, adelantados - (dias - d.tope));
                dias = d.tope;
            }
            paga = {d.divisor > 0 ? estado.importe(d.importe / d.divisor * dias) : QString(), adelantados};
        }
    }
    escribeLinea(estado, paga.importe);
    return paga;
}

namespace {

// What a settlement values: every pay earned and not yet paid, on leaving; or, with the first payslip of a
// situation begun after a gap, only the pays that fell due in the gap, whose days it counts.
enum class Liquidacion { Baja, Pendientes };

// The settlement's pays of the worker's row, each share rounded before it is added to `importePagas`;
// nothing when it values none.
std::optional<QString> liquida(const store::Sesion& sesion, EstadoCalculo& estado, const QString& grupoTarifa,
                               const QString& diasParcial, double diasMesNomina, Liquidacion liquidacion,
                               QString importePagas) {
    dao::Recordset* fila = BuscaPagasTrabajador(sesion, estado);
    if (!fila) return std::nullopt;
    Pagas pagas(sesion, estado, grupoTarifa, diasParcial);
    const double mesCalculo = ConvierteNumero(estado.MesCalculo.text());
    const PartesFecha calculo =
        LeePartesFecha("01/" + estado.MesCalculo.text() + "/" + estado.AnioCalculo.text());
    const int mesesCalculo = calculo.anio * 12 + calculo.mes;
    const bool primeraNomina = estado.InicioSituacionCalculo.anio == calculo.anio &&
                               estado.InicioSituacionCalculo.mes == calculo.mes;
    if (liquidacion == Liquidacion::Pendientes && !primeraNomina) return std::nullopt;
    bool alguna = false;
    const auto valora = [&](int n, const Periodo& p, const RepartoPaga& reparto, bool conMes) {
        const Devengo d = pagas.devengo(n, p, reparto);
        if (d.divisor == 0) return;
        alguna = true;
        const double porDia = d.importe / d.divisor;
        const bool mesDentro = conMes && mesesCalculo >= p.primero.anio * 12 + p.primero.mes &&
                               mesesCalculo <= p.ultimo.anio * 12 + p.ultimo.mes;
        double dias = 0;
        if (mesDentro && estado.DescuentaITPagas) {
            if (d.divisor <= 0) return;
            dias = d.diasCotizados + diasMesNomina - d.diasIT - DiasIncapacidadMes(estado);
        } else if (mesDentro) {
            dias = d.diasCotizados + diasMesNomina;
            if (dias <= 0) return;
        } else {
            dias = estado.DescuentaITPagas ? d.diasCotizados - d.diasIT : d.diasCotizados;
            if (dias <= 0) return;
        }
        if (d.tope >= 0) dias = std::min(dias, d.tope);
        const QString parte = estado.importe(porDia * dias);
        importePagas = estado.importe(ConvierteNumero(importePagas) + ConvierteNumero(parte));
    };
    for (int n = 1; n <= Bloques; ++n) {
        const BloquePaga bloque = leeBloque(*fila, n);
        const double mesPago = ConvierteNumero(bloque.mes);
        if (mesPago == 0) continue;
        const std::optional<Periodo> p = periodoBloque(estado, bloque);
        if (!p) continue;
        const int mes = static_cast<int>(mesPago);
        if (mesPago >= mesCalculo) {
            if (liquidacion == Liquidacion::Baja) valora(n, *p, pagas.reparto(*p, calculo.anio, mes), true);
            continue;
        }
        // Fallen due this year before the month: paid then, unless it fell in a gap before this situation
        // began, whose days its first payslip counts from the history.
        if (primeraNomina) {
            const RepartoPaga enSuMes = pagas.reparto(*p, calculo.anio, mes);
            if (enSuMes.deHueco) valora(n, *p, enSuMes, false);
        }
        // Only a period begun the year before still earns, up to December, for the next year's pay.
        if (liquidacion == Liquidacion::Pendientes || bloque.anioOrigen != QLatin1String("A")) continue;
        const std::optional<Periodo> resto =
            periodo(dia(estado, bloque.origen, {}), dia(estado, QStringLiteral("3112"), {}));
        if (resto) valora(n, *resto, pagas.reparto(*resto, calculo.anio + 1, mes), true);
    }
    if (!alguna && liquidacion == Liquidacion::Pendientes) return std::nullopt;
    return importePagas;
}

} // namespace

QString LiquidaPagasExtra(const store::Sesion& sesion, EstadoCalculo& estado, const QString& grupoTarifa,
                          const QString& diasParcial, double diasMesNomina) {
    const QString importePagas =
        liquida(sesion, estado, grupoTarifa, diasParcial, diasMesNomina, Liquidacion::Baja, {})
            .value_or(QString());
    escribeLinea(estado, importePagas);
    return importePagas;
}

bool LiquidaPagasPendientes(const store::Sesion& sesion, EstadoCalculo& estado, const QString& grupoTarifa,
                            const QString& diasParcial, const QString& importePagas) {
    const std::optional<QString> total =
        liquida(sesion, estado, grupoTarifa, diasParcial, 0, Liquidacion::Pendientes, importePagas);
    if (!total) return false;
    escribeLinea(estado, *total);
    return true;
}

} // namespace rendak
