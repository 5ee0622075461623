// The extra pays of a year of payroll runs over drawn runs of situations: each day a worker was employed in
// a pay's period is paid once, whichever situations he went through.
#include "entorno_calculo.h"

#include "platform/dao/transaction.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace rendak::prueba {
namespace {

constexpr int Anio = 2001;
constexpr double Salario = 360000;
constexpr int Trabajadores = 32;
constexpr int PrimerTrabajador = 11;

// A situation of a drawn run: its span (open when `fin` is 0) and whether the worker left at its end, as date
// serials; its contribution group and category.
struct Tramo {
    double inicio = 0;
    double fin = 0;
    bool baja = false;
    QString grupo;
    QString categoria;
};

// A worker's run of situations over the year: one to four, the first from before the year or within it,
// each ending with or without the worker leaving (a change of category or group), the next one beginning
// the next day or after a gap; the last one open or left. A monthly group
// (up to 07) or a daily one (08 to 10) throughout: a day is a thirtieth of a whole month for the first and
// a calendar day for the second. A month of fewer than 30 days is not split between two situations of a
// monthly group: its two payslips count its calendar days, not a whole month, whatever the extra pays do.
struct Recorrido {
    std::vector<Tramo> tramos;
    bool mensual = true;
};

double dia(int mes, int d) {
    return rt::daySerial(Anio, mes, d);
}

QString texto(double serial) {
    return serial == 0 ? QString() : rt::dateText(rt::Date{serial});
}

Recorrido dibuja(std::mt19937_64& azar) {
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    Recorrido r;
    r.mensual = entre(0, 2) > 0;
    const auto grupo = [&] {
        return QStringLiteral("%1").arg(r.mensual ? entre(1, 7) : entre(8, 10), 2, 10, QLatin1Char('0'));
    };
    const double finAnio = dia(12, 31);
    // A day of the year on which a situation may end.
    const auto finDeTramo = [&](double desde) {
        for (;;) {
            const double fin = std::uniform_real_distribution<double>(desde, finAnio)(azar);
            const double d = std::floor(fin);
            if (!r.mensual || rt::dateParts(rt::Date{d}).month != 2 || d == dia(2, 28)) return d;
        }
    };
    double inicio = entre(0, 1) ? rt::daySerial(Anio - 1, 1, 1) : dia(1, 1) + entre(0, 300);
    const int cuantos = entre(1, 4);
    for (int i = 0; i < cuantos && inicio <= finAnio; ++i) {
        Tramo t{inicio, 0, false, grupo(),
                entre(0, 1) ? QStringLiteral("OFICIAL") : QStringLiteral("AUXILIAR")};
        const bool ultimo = i == cuantos - 1;
        if (ultimo && entre(0, 2) > 0) {
            r.tramos.push_back(t);
            break;
        }
        t.fin = finDeTramo(std::max(inicio, dia(1, 1)));
        t.baja = ultimo || entre(0, 1);
        r.tramos.push_back(t);
        const double hueco = entre(0, t.baja ? 1 : 3) == 0 ? entre(1, 60) : 0;
        // A gap without leaving (a leave of absence) takes in no whole payment month: no run would pay it.
        const bool tapaPago = !t.baja && ((t.fin < dia(6, 1) && t.fin + hueco >= dia(6, 30)) ||
                                          (t.fin < dia(12, 1) && t.fin + hueco >= dia(12, 31)));
        inicio = t.fin + 1 + (tapaPago ? 0 : hueco);
        if (!t.baja && inicio > finAnio) r.tramos.back().fin = 0; // the year ends in it
    }
    return r;
}

// The days a worker was employed from `desde` to `hasta`, month by month as his payslips count them.
double diasEmpleado(const Recorrido& r, double desde, double hasta) {
    double dias = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        const double primero = std::max(desde, dia(mes, 1));
        const double ultimo = std::min(hasta, dia(mes, rt::daysInMonth(Anio, mes)));
        double enElMes = 0;
        for (double d = primero; d <= ultimo; ++d)
            for (const Tramo& t : r.tramos)
                if (d >= t.inicio && (t.fin == 0 || d <= t.fin)) {
                    ++enElMes;
                    break;
                }
        dias += r.mensual && enElMes == rt::daysInMonth(Anio, mes) ? 30 : enElMes;
    }
    return dias;
}

QString describe(const Recorrido& r) {
    QStringList partes{r.mensual ? QStringLiteral("monthly") : QStringLiteral("daily")};
    for (const Tramo& t : r.tramos)
        partes << QStringLiteral("%1-%2%3 group %4")
                      .arg(texto(t.inicio), texto(t.fin), t.baja ? " left" : "", t.grupo);
    return partes.join(QStringLiteral("; "));
}

class PagasSituaciones : public EntornoCalculo {
protected:
    // The worker's situations as drawn, each with its agreement lines and its June and Christmas pays in
    // every month.
    void anade(const QString& trabajador, int n, const Recorrido& r) {
        const QByteArray codigo = trabajador.toLatin1();
        e.anadeTrabajador({codigo.constData(), "PRUEBA", "PRUEBA", "TRABAJADOR", "11111111H", "OFICIAL",
                           "100", "", "", "12"},
                          1 + n % 9);
        ejecutaEnEmpresa(QStringLiteral("DELETE FROM TrabajadoresVar WHERE campo0 = ?"), {trabajador});
        int numero = 1;
        for (const Tramo& t : r.tramos) {
            const QString codigoSituacion = QStringLiteral("%1").arg(numero++, 3, 10, QLatin1Char('0'));
            situacion(trabajador, codigoSituacion, texto(t.inicio), texto(t.fin));
            ejecutaEnEmpresa(
                QStringLiteral(
                    "UPDATE TrabajadoresVar SET campo5 = ?, campo6 = ?, campo9 = ?, campo10 = '0000001', "
                    "campo13 = ?, campo15 = '127', campo17 = ?, campo19 = '100', campo20 = '00', "
                    "campo44 = '12' WHERE campo0 = ? AND campo1 = ?"),
                {rt::Variant(rt::Date{r.tramos.front().inicio}),
                 t.baja ? rt::Variant(rt::Date{t.fin}) : rt::Variant(rt::Null),
                 QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')), t.categoria, t.grupo, trabajador,
                 codigoSituacion});
        }
        // The year's rows in one go: a commit each would take longer than the year's runs.
        dao::inTransaction([&] {
            for (int s = 1; s <= static_cast<int>(r.tramos.size()); ++s) {
                const QString codigoSituacion = QStringLiteral("%1").arg(s, 3, 10, QLatin1Char('0'));
                for (int mes = 1; mes <= 12; ++mes) {
                    const QString mm = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
                    e.lineas(trabajador, mm, QString::number(Salario), "500", codigoSituacion);
                    e.pagas(trabajador, mm, {{"06", "0101", "3006"}, {"12", "0101", "3112"}},
                            codigoSituacion);
                }
            }
        });
    }

    // A run of the month from the run dialog over the drawn workers, normal or of extra pays, on the screen.
    void ejecuta(int mes, bool paga) {
        auto v = abre();
        forms::Control& recibo = v->control("Text2");
        recibo.SetFocus();
        recibo.setProp("Text", QStringLiteral("28%1%2")
                                   .arg(mes, 2, 10, QLatin1Char('0'))
                                   .arg(Anio % 100, 2, 10, QLatin1Char('0')));
        testkit::setBox(*v, 1, "1");
        testkit::setBox(*v, 3, "1");
        testkit::enterBox(*v, 13);
        testkit::setBox(*v, 5, QString::number(PrimerTrabajador));
        testkit::setBox(*v, 7, QString::number(PrimerTrabajador + Trabajadores - 1));
        testkit::setBox(*v, 13, QString::number(mes));
        v->control("opcion", paga ? 1 : 0).SetFocus();
        v->get<forms::OptionButton>("opcion", paga ? 1 : 0).SetValue(true);
        v->control("Text2").SetFocus();
        forms::InterceptModal intercepta(
            [](forms::Ventana& visor) { testkit::pressKey(visor, Qt::Key_Escape); });
        testkit::press(*v, "Pantalla");
    }

    // What each worker's stored payslips paid as extra pays: the pays of the extra-pay runs and the
    // settlements of the normal ones.
    std::map<QString, double> pagado() const {
        namespace hc = campos::HistoricoCon;
        std::map<QString, double> total;
        for (const QStringList& fila : e.filas("HistoricoCon"))
            if (fila.at(hc::campo4) == QLatin1String("170"))
                total[fila.at(hc::campo2)] += fila.at(hc::campo5).toDouble();
        return total;
    }
};

// A year of runs from the run dialog: each month's payroll, June's extra pays after June's payroll and
// December's before December's (counting December ahead). Each worker's June pay (1 January to 30 June)
// and Christmas pay (the year), paid by the situations' own pays and by their settlements on leaving, add
// up to the days he was employed in each period, at one salary in every situation: 360000 a pay over 180
// and 360 days, or 181 and 365 calendar days for a daily group, each share rounded to the peseta.
TEST_F(PagasSituaciones, EachDayEmployedIsPaidOnceWhateverTheSituations) {
    std::mt19937_64 azar(20010630);
    std::vector<Recorrido> recorridos;
    for (int i = 0; i < Trabajadores; ++i) {
        recorridos.push_back(dibuja(azar));
        anade(QStringLiteral("%1").arg(PrimerTrabajador + i, 5, 10, QLatin1Char('0')), PrimerTrabajador + i,
              recorridos.back());
    }
    for (int mes = 1; mes <= 12; ++mes) {
        if (mes == 12) ejecuta(mes, true);
        ejecuta(mes, false);
        if (mes == 6) ejecuta(mes, true);
    }

    const std::map<QString, double> pagas = pagado();
    for (int i = 0; i < Trabajadores; ++i) {
        const Recorrido& r = recorridos[static_cast<size_t>(i)];
        const QString trabajador = QStringLiteral("%1").arg(PrimerTrabajador + i, 5, 10, QLatin1Char('0'));
        const double junio = diasEmpleado(r, dia(1, 1), dia(6, 30));
        const double anio = diasEmpleado(r, dia(1, 1), dia(12, 31));
        const double debido = r.mensual ? Salario / 180 * junio + Salario / 360 * anio
                                        : Salario / 181 * junio + Salario / 365 * anio;
        // Each of the at most 2 shares of each situation's pays rounded on its own.
        const auto p = pagas.find(trabajador);
        EXPECT_LE(std::abs((p == pagas.end() ? 0 : p->second) - debido),
                  static_cast<double>(r.tramos.size()) * 2 * 0.5)
            << trabajador.toStdString() << ": " << describe(r).toStdString() << "; " << junio << " and "
            << anio << " days employed";
    }
}

} // namespace
} // namespace rendak::prueba
