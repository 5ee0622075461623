#include "payroll/calculo/pagas_extra.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/acumula_cotizaciones.h"
#include "payroll/calculo/calendario_trabajador.h"
#include "payroll/calculo/carga_incidencias.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/datos_nomina.h"
#include "payroll/calculo/fechas_calculo.h"
#include "payroll/calculo/linea_devengo.h"
#include "payroll/calculo/pagas_trabajador.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"

#include <optional>

namespace rendak {
namespace {

using general::ConvierteNumero;
using general::TextoCampo;

constexpr int ConceptoPagaExtra = 170;
constexpr int TotalPagas = 10;
constexpr int Bloques = 8;
constexpr double UltimoGrupoMensual = 7;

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

// An earlier situation of the worker whose own payslips pay its days of a pay's period, and its span,
// "dd/mm/yyyy" (an open end: none).
struct SituacionAparte {
    QString numero;
    QString desde;
    QString hasta;
};

class Pagas {
public:
    Pagas(const store::Sesion& sesion, EstadoCalculo& estado, const QString& grupoTarifa,
          const QString& diasParcial)
        : sesion_(sesion), estado_(estado), grupoTarifa_(grupoTarifa), diasParcial_(diasParcial) {}

    // The worker's situations before the one calculated that pay their own days of the period `p`, so that
    // each day of it counts once: one with a payslip of its own in the payroll month, where its own pay or
    // settlement is calculated, or one the worker left on or after the period's first day, settled then.
    std::vector<SituacionAparte> situacionesAparte(const Periodo& p) const {
        std::vector<SituacionAparte> aparte;
        const store::Tabla& var = sesion_.tabla(ranuras::TrabajadoresVar);
        if (!var || var->RecordCount() == 0) return aparte;
        namespace tv = campos::TrabajadoresVar;
        const PartesFecha mes = LeePartesFecha("01/" + estado_.MesCalculo.text() + "/" + estado_.AnioCalculo.text());
        const double primeroMes = rt::daySerial(mes.anio, mes.mes, 1);
        const double ultimoMes = rt::daySerial(mes.anio, mes.mes, rt::daysInMonth(mes.anio, mes.mes));
        const QString trabajador = estado_.TrabajadorCalculo.text();
        const QString situacion = estado_.SituacionCalculo.text();
        // A cursor of its own: the calculation's stays on the situation calculated.
        const auto filas = var->Clone();
        filas->setIndex(QStringLiteral("Icampo0_1"));
        filas->Seek(QStringLiteral(">="), trabajador, QString());
        for (; !filas->NoMatch() && !filas->Eof() && TextoCampo(*filas, tv::campo0) == trabajador;
             filas->MoveNext()) {
            const QString numero = TextoCampo(*filas, tv::campo1);
            if (numero >= situacion) break;
            const QString desde = FechaCompleta(filas->value(tv::campo3));
            if (desde.isEmpty()) continue;
            const QString fin = FechaCompleta(filas->value(tv::campo4));
            const QString baja = FechaCompleta(filas->value(tv::campo6));
            const bool enElMes = FechaDeTexto(desde).serial <= ultimoMes &&
                                 (fin.isEmpty() || FechaDeTexto(fin).serial >= primeroMes);
            const bool liquidada = !baja.isEmpty() && FechaDeTexto(baja).serial >= FechaDeTexto(p.desde).serial;
            if (enElMes || liquidada) aparte.push_back({numero, desde, fin.isEmpty() ? baja : fin});
        }
        return aparte;
    }

    // Whether the history holds a normal payslip of the month, with contribution days, of the situation
    // calculated or an earlier one not `aparte`.
    bool enHistorico(const PartesFecha& mes, const std::vector<SituacionAparte>& aparte) {
        const QString m = MesHistorico(mes.anio, mes.mes);
        AcumulaCotizaciones(sesion_, estado_, m, m, QStringLiteral("N"), numeros(aparte));
        return ConvierteNumero(estado_.Acumulado.DiasCotizados) != 0;
    }

    // Without the history of the situations `aparte`, and no more days than the period has beyond theirs.
    Devengo devengo(int n, const Periodo& p, const std::vector<SituacionAparte>& aparte) {
        Devengo d;
        double suyos = 0;
        for (const SituacionAparte& a : aparte) {
            const double desde = std::max(FechaDeTexto(a.desde).serial, FechaDeTexto(p.desde).serial);
            const double hasta = a.hasta.isEmpty() ? FechaDeTexto(p.hasta).serial
                                                   : std::min(FechaDeTexto(a.hasta).serial,
                                                              FechaDeTexto(p.hasta).serial);
            if (desde <= hasta)
                suyos += divisor(*periodo(TextoFecha(rt::Date{desde}), TextoFecha(rt::Date{hasta})));
        }
        // The period's own length last: the counting leaves its calendar behind.
        d.divisor = divisor(p);
        if (!aparte.empty()) d.tope = std::max(0.0, d.divisor - suyos);
        d.importe = importe(n);
        AcumulaCotizaciones(sesion_, estado_, MesHistorico(p.ultimo.anio, p.ultimo.mes),
                            MesHistorico(p.primero.anio, p.primero.mes), QStringLiteral("N"), numeros(aparte));
        const AcumuladoCotizacion& a = estado_.Acumulado;
        d.diasCotizados = ConvierteNumero(a.DiasCotizados);
        d.diasIT = ConvierteNumero(a.DiasITClave01) + ConvierteNumero(a.DiasITClave03) +
                   ConvierteNumero(a.DiasITClave02);
        return d;
    }

private:
    static QStringList numeros(const std::vector<SituacionAparte>& aparte) {
        QStringList lista;
        for (const SituacionAparte& a : aparte) lista << a.numero;
        return lista;
    }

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
        for (int n = 1; n <= Bloques; ++n) {
            const BloquePaga bloque = leeBloque(*fila, n);
            if (bloque.mes != estado.MesCalculo.text()) continue;
            const std::optional<Periodo> p = periodoBloque(estado, bloque);
            if (!p) continue;
            // The worker's payslip period of the month ends in the pay period's last month, by its last day:
            // those days of his are the period's.
            const double finMes = mes.FechaFinPeriodo.isEmpty() ? 0 : FechaDeTexto(mes.FechaFinPeriodo).serial;
            const bool enElUltimoMes = finMes > 0 && finMes <= FechaDeTexto(p->hasta).serial &&
                                       finMes >= rt::daySerial(p->ultimo.anio, p->ultimo.mes, 1);
            const std::vector<SituacionAparte> aparte = pagas.situacionesAparte(*p);
            double adelantados = 0;
            if (enElUltimoMes && !pagas.enHistorico(p->ultimo, aparte))
                adelantados = mes.DiasCotizacion - (estado.DescuentaITPagas ? DiasIncapacidadMes(estado) : 0);
            const Devengo d = pagas.devengo(n, *p, aparte);
            double dias = (estado.DescuentaITPagas ? d.diasCotizados - d.diasIT : d.diasCotizados) + adelantados;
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

QString LiquidaPagasExtra(const store::Sesion& sesion, EstadoCalculo& estado, const QString& grupoTarifa,
                          const QString& diasParcial, double diasMesNomina) {
    QString importePagas;
    if (dao::Recordset* fila = BuscaPagasTrabajador(sesion, estado)) {
        Pagas pagas(sesion, estado, grupoTarifa, diasParcial);
        const double mesCalculo = ConvierteNumero(estado.MesCalculo.text());
        const PartesFecha calculo =
            LeePartesFecha("01/" + estado.MesCalculo.text() + "/" + estado.AnioCalculo.text());
        const int mesesCalculo = calculo.anio * 12 + calculo.mes;
        for (int n = 1; n <= Bloques; ++n) {
            const BloquePaga bloque = leeBloque(*fila, n);
            const double mesPago = ConvierteNumero(bloque.mes);
            if (mesPago == 0) continue;
            std::optional<Periodo> p = periodoBloque(estado, bloque);
            if (!p) continue;
            if (mesPago < mesCalculo) {
                // Already paid this year: only a period begun the year before still earns, up to December.
                if (bloque.anioOrigen != QLatin1String("A")) continue;
                p = periodo(dia(estado, bloque.origen, {}), dia(estado, QStringLiteral("3112"), {}));
                if (!p) continue;
            }
            const Devengo d = pagas.devengo(n, *p, pagas.situacionesAparte(*p));
            if (d.divisor == 0) continue;
            const double porDia = d.importe / d.divisor;
            const bool mesDentro = mesesCalculo >= p->primero.anio * 12 + p->primero.mes &&
                                   mesesCalculo <= p->ultimo.anio * 12 + p->ultimo.mes;
            double dias = 0;
            if (mesDentro && estado.DescuentaITPagas) {
                if (d.divisor <= 0) continue;
                dias = d.diasCotizados + diasMesNomina - d.diasIT - DiasIncapacidadMes(estado);
            } else if (mesDentro) {
                dias = d.diasCotizados + diasMesNomina;
                if (dias <= 0) continue;
            } else {
                dias = estado.DescuentaITPagas ? d.diasCotizados - d.diasIT : d.diasCotizados;
                if (dias <= 0) continue;
            }
            if (d.tope >= 0) dias = std::min(dias, d.tope);
            const QString parte = estado.importe(porDia * dias);
            importePagas = estado.importe(ConvierteNumero(importePagas) + ConvierteNumero(parte));
        }
    }
    escribeLinea(estado, importePagas);
    return importePagas;
}

} // namespace rendak
