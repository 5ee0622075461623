#include "payroll/calculo/reparto_pagas.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/calendario_trabajador.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/datos_nomina.h"
#include "payroll/calculo/fechas_calculo.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace rendak {
namespace {

using general::ConvierteNumero;
using general::TextoCampo;

constexpr double SinFecha = std::numeric_limits<double>::infinity();

// A situation of the worker: its number and span (an open end: infinite), and the day he left it (none:
// infinite).
struct Situacion {
    QString numero;
    double desde = -SinFecha;
    double hasta = SinFecha;
    double baja = SinFecha;
};

double serialDe(const rt::Variant& valor, double sinFecha) {
    const QString texto = FechaCompleta(valor);
    return texto.isEmpty() ? sinFecha : FechaDeTexto(texto).serial;
}

std::vector<Situacion> situacionesDe(const store::Sesion& sesion, const QString& trabajador) {
    std::vector<Situacion> lista;
    const store::Tabla& var = sesion.tabla(ranuras::TrabajadoresVar);
    if (!var || var->RecordCount() == 0) return lista;
    namespace tv = campos::TrabajadoresVar;
    // A cursor of its own: the calculation's stays on the situation calculated.
    const auto filas = var->Clone();
    filas->setIndex(QStringLiteral("Icampo0_1"));
    filas->Seek(QStringLiteral(">="), trabajador, QString());
    for (; !filas->NoMatch() && !filas->Eof() && TextoCampo(*filas, tv::campo0) == trabajador;
         filas->MoveNext()) {
        Situacion s{TextoCampo(*filas, tv::campo1)};
        s.desde = serialDe(filas->value(tv::campo3), -SinFecha);
        s.baja = serialDe(filas->value(tv::campo6), SinFecha);
        // A situation left without an end of its own ends on the day it was left.
        s.hasta = std::min(serialDe(filas->value(tv::campo4), SinFecha), s.baja);
        lista.push_back(s);
    }
    return lista;
}

// Whether a situation has a pay of its own for the period: in the payment month's payroll and not left by
// its end, or left within the period by the payment month's end, and settled then.
bool pagaPropia(const Situacion& s, const PeriodoPaga& p) {
    const bool liquidada = s.baja >= p.desde && s.baja <= p.ultimoPago;
    const bool enElMesDePago = s.desde <= p.ultimoPago && s.hasta >= p.primeroPago && s.baja > p.ultimoPago;
    return liquidada || enElMesDePago;
}

bool conDiasEn(const Situacion& s, const PeriodoPaga& p) {
    return std::max(s.desde, p.desde) <= std::min(s.hasta, p.hasta);
}

using Situaciones = std::vector<Situacion>;

// The situation whose pay counts the days of `s`: itself when it has a pay of its own, else the next one
// that has; with none, the first later one begun after the payment month. None: the list's end.
Situaciones::const_iterator pagadora(const Situaciones& todas, Situaciones::const_iterator s,
                                     const PeriodoPaga& p) {
    if (pagaPropia(*s, p)) return s;
    const auto propia =
        std::find_if(std::next(s), todas.end(), [&](const Situacion& o) { return pagaPropia(o, p); });
    if (propia != todas.end()) return propia;
    return std::find_if(std::next(s), todas.end(),
                        [&](const Situacion& o) { return o.desde > p.ultimoPago; });
}

struct Tramo {
    double desde;
    double hasta;
};

// The spans of the situations within the period, joined where they meet.
std::vector<Tramo> tramos(const std::vector<const Situacion*>& situaciones, const PeriodoPaga& p) {
    std::vector<Tramo> t;
    for (const Situacion* s : situaciones) {
        const double desde = std::max(s->desde, p.desde);
        const double hasta = std::min(s->hasta, p.hasta);
        if (desde <= hasta) t.push_back({desde, hasta});
    }
    std::sort(t.begin(), t.end(), [](const Tramo& a, const Tramo& b) { return a.desde < b.desde; });
    std::vector<Tramo> unidos;
    for (const Tramo& tramo : t) {
        if (!unidos.empty() && tramo.desde <= unidos.back().hasta + 1)
            unidos.back().hasta = std::max(unidos.back().hasta, tramo.hasta);
        else
            unidos.push_back(tramo);
    }
    return unidos;
}

// The days of a set of spans as the payslips count them: the marked weekdays of a part-time week; else the
// calendar days, each whole month being 30 for a monthly tariff group.
double diasDeNomina(const std::vector<Tramo>& unidos, const QString& grupoTarifa,
                    const QString& diasParcial) {
    const bool semana = LeeFormaDiasParcial(diasParcial) == FormaDiasParcial::Semana;
    const bool mensual = ConvierteNumero(grupoTarifa) <= UltimoGrupoMensual;
    double dias = 0;
    for (const Tramo& t : unidos) {
        const QString desde = TextoFecha(rt::Date{t.desde});
        const QString hasta = TextoFecha(rt::Date{t.hasta});
        if (semana) {
            Matriz<8, 3> calendario;
            CuentaDiasSemana(desde, hasta, {}, calendario);
            dias += DiasSemanaMarcadosPeriodo(diasParcial, calendario);
        } else {
            dias += mensual ? CuentaDiasComerciales(desde, hasta) : t.hasta - t.desde + 1;
        }
    }
    return dias;
}

} // namespace

RepartoPaga RepartoDePaga(const store::Sesion& sesion, const EstadoCalculo& estado,
                          const PeriodoPaga& periodo, const QString& grupoTarifa,
                          const QString& diasParcial) {
    RepartoPaga reparto;
    const Situaciones todas = situacionesDe(sesion, estado.TrabajadorCalculo.text());
    const QString calculada = estado.SituacionCalculo.text();
    const auto propia =
        std::find_if(todas.begin(), todas.end(), [&](const Situacion& s) { return s.numero >= calculada; });
    const bool hayPropia = propia != todas.end() && propia->numero == calculada;

    // Back from the calculated situation, the ones whose days its pay counts.
    auto primeraSuya = propia;
    const auto suyos = [&](Situaciones::const_iterator s) {
        return hayPropia ? pagadora(todas, s, periodo) == propia : !pagaPropia(*s, periodo);
    };
    while (primeraSuya != todas.begin() && suyos(std::prev(primeraSuya))) --primeraSuya;

    std::vector<const Situacion*> hastaEsta;  // this one and every earlier one
    std::vector<const Situacion*> anteriores; // the earlier ones whose days other pays count
    int conDias = 0;
    bool conDiasCedidos = false; // some situation whose days it counts has days in the period
    for (auto s = todas.begin(); s != todas.end(); ++s) {
        const bool esta = hayPropia && s == propia;
        const bool suya = s >= primeraSuya && s < propia;
        if (s < propia || esta) hastaEsta.push_back(&*s);
        if (s < primeraSuya) anteriores.push_back(&*s);
        if (!esta && !suya) reparto.ajenas << s->numero;
        if (conDiasEn(*s, periodo)) ++conDias;
        if (hayPropia && suya && conDiasEn(*s, periodo)) conDiasCedidos = true;
    }
    if (hayPropia && conDias > 1 && LeeFormaDiasParcial(diasParcial) != FormaDiasParcial::Numero)
        reparto.tope = std::max(0.0, diasDeNomina(tramos(hastaEsta, periodo), grupoTarifa, diasParcial) -
                                         diasDeNomina(tramos(anteriores, periodo), grupoTarifa, diasParcial));
    reparto.deHueco = hayPropia && conDiasCedidos && !pagaPropia(*propia, periodo);
    return reparto;
}

} // namespace rendak
