// The extra pays of a year of payroll runs over drawn runs of situations: each day a worker was employed in
// a pay's period is paid once, by the situation that pays it, whichever situations he went through.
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
#include <tuple>

namespace rendak::prueba {
namespace {

constexpr int Anio = 2001;
constexpr int Dibujados = 32;
constexpr int PrimerTrabajador = 11;

// A situation of a run: its span (open when `fin` is 0) and whether the worker left at its end, as date
// serials; its contribution group, category and monthly salary.
struct Tramo {
    double inicio = 0;
    double fin = 0;
    bool baja = false;
    QString grupo;
    QString categoria;
    double salario = 360000;
};

// A worker's run of situations: each ending with or without the worker leaving (a change of category or
// group), the next one beginning the next day or after a gap, a gap without leaving (a leave of absence)
// possibly taking in a payment month; the last one open or left. A monthly group (up to 07) or a daily one
// (08 to 10) throughout: a day is a thirtieth of a whole month for the first and a calendar day for the
// second. A month of fewer than 30 days is not split between two situations of a monthly group: its two
// payslips count its calendar days, not a whole month, whatever the extra pays do.
struct Recorrido {
    std::vector<Tramo> tramos;
    bool mensual = true;
};

double dia(int mes, int d) {
    return rt::daySerial(Anio, mes, d);
}

int mesDe(double serial) {
    return rt::dateParts(rt::Date{serial}).month;
}

QString texto(double serial) {
    return serial == 0 ? QString() : rt::dateText(rt::Date{serial});
}

// Runs whose shapes once lost days or paid them twice.
std::vector<Recorrido> fijos() {
    const double antes = rt::daySerial(Anio - 1, 1, 1);
    const auto t = [](double inicio, double fin, bool baja, const char* grupo, double salario) {
        return Tramo{inicio, fin, baja, QString::fromLatin1(grupo), QStringLiteral("OFICIAL"), salario};
    };
    return {
        // Ended without leaving before a gap that takes in June; the June pay's 120 days.
        {{t(antes, dia(4, 30), false, "05", 360000), t(dia(8, 1), 0, false, "05", 480000)}, true},
        // The same, and a settlement after the gap.
        {{t(antes, dia(4, 30), false, "05", 360000), t(dia(8, 1), dia(10, 31), true, "05", 300000)}, true},
        // Left before the gap.
        {{t(antes, dia(4, 30), true, "05", 360000), t(dia(8, 1), 0, false, "05", 480000)}, true},
        // Two situations handing their days on before a gap; the first one after it leaves in its first
        // month.
        {{t(antes, dia(3, 10), false, "09", 240000), t(dia(3, 11), dia(5, 15), false, "09", 300000),
          t(dia(7, 10), dia(7, 20), true, "09", 360000), t(dia(9, 3), 0, false, "09", 420000)},
         false},
        // A gap without leaving that does not take in the payment month.
        {{t(dia(2, 1), dia(5, 20), false, "03", 300000), t(dia(6, 10), 0, false, "03", 360000)}, true},
    };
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
        Tramo t{inicio,
                0,
                false,
                grupo(),
                entre(0, 1) ? QStringLiteral("OFICIAL") : QStringLiteral("AUXILIAR"),
                240000.0 + 60000 * entre(0, 4)};
        const bool ultimo = i == cuantos - 1;
        if (ultimo && entre(0, 2) > 0) {
            r.tramos.push_back(t);
            break;
        }
        t.fin = finDeTramo(std::max(inicio, dia(1, 1)));
        t.baja = ultimo || entre(0, 1);
        r.tramos.push_back(t);
        const double hueco = entre(0, t.baja ? 1 : 2) == 0 ? entre(1, 120) : 0;
        inicio = t.fin + 1 + hueco;
        if (!t.baja && inicio > finAnio) r.tramos.back().fin = 0; // the year ends in it
    }
    return r;
}

// A payslip line of concept 170 of a worker: the payslip's kind ("1 " normal, "2 " extra pays), month and
// situation number.
using Linea = std::tuple<QString, int, QString>;

QString numeroSituacion(size_t i) {
    return QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
}

// The pay lines the rule gives, read day by day. A pay from 1 January to the end of its payment month is
// paid to the situation of each day it was employed: by that situation's settlement when the worker left it
// within the period, by that month's extra-pay run when it is in it and had not left; otherwise by the next
// situation that pays it so; with none, by the first later one begun after the payment month, with its
// first payslip. A payer's days are counted month by month as payslips count them: a month the worker was
// employed throughout is 30 days for a monthly group, and of a month several payers share the earlier ones
// keep their calendar days, the last one the rest. Each share is the payer's salary over the period's
// length (180 and 360, or 181 and 365 calendar days for a daily group) by its days, rounded to the peseta.
std::map<Linea, double> debido(const Recorrido& r) {
    std::map<Linea, double> lineas;
    const std::vector<Tramo>& s = r.tramos;
    const auto abierto = [&](const Tramo& t, double d) {
        return d >= t.inicio && (t.fin == 0 || d <= t.fin);
    };
    for (const int mesPago : {6, 12}) {
        const double primero = dia(mesPago, 1);
        const double ultimo = dia(mesPago, rt::daysInMonth(Anio, mesPago));
        std::vector<std::optional<Linea>> suLinea(s.size());
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i].baja && s[i].fin >= dia(1, 1) && s[i].fin <= ultimo)
                suLinea[i] = Linea{"1 ", mesDe(s[i].fin), numeroSituacion(i)};
            else if (s[i].inicio <= ultimo && (s[i].fin == 0 || s[i].fin >= primero))
                suLinea[i] = Linea{"2 ", mesPago, numeroSituacion(i)};
        }
        const auto pagadora = [&](size_t i) -> std::optional<size_t> {
            for (size_t j = i; j < s.size(); ++j)
                if (suLinea[j]) return j;
            for (size_t j = i + 1; j < s.size(); ++j)
                if (s[j].inicio > ultimo) return j;
            return std::nullopt;
        };
        std::map<size_t, double> dias;
        for (int mes = 1; mes <= mesPago; ++mes) {
            std::map<size_t, double> enElMes;
            double empleado = 0;
            for (double d = dia(mes, 1); d <= dia(mes, rt::daysInMonth(Anio, mes)); ++d)
                for (size_t i = 0; i < s.size(); ++i)
                    if (abierto(s[i], d)) {
                        ++empleado;
                        if (const auto p = pagadora(i)) ++enElMes[*p];
                        break;
                    }
            if (r.mensual && empleado == rt::daysInMonth(Anio, mes) && !enElMes.empty())
                std::prev(enElMes.end())->second += 30 - empleado;
            for (const auto& [p, n] : enElMes) dias[p] += n;
        }
        const double divisor = r.mensual ? 30 * mesPago : ultimo - dia(1, 1) + 1;
        for (const auto& [p, n] : dias) {
            const Linea linea =
                suLinea[p] ? *suLinea[p]
                           : Linea{"1 ", mesDe(std::max(s[p].inicio, dia(1, 1))), numeroSituacion(p)};
            if (n > 0) lineas[linea] += std::floor(s[p].salario / divisor * n + 0.5);
        }
    }
    return lineas;
}

QString describe(const Recorrido& r) {
    QStringList partes{r.mensual ? QStringLiteral("monthly") : QStringLiteral("daily")};
    for (const Tramo& t : r.tramos)
        partes << QStringLiteral("%1-%2%3 group %4 salary %5")
                      .arg(texto(t.inicio), texto(t.fin), t.baja ? " left" : "", t.grupo)
                      .arg(t.salario);
    return partes.join(QStringLiteral("; "));
}

QString describe(const std::map<Linea, double>& lineas) {
    QStringList partes;
    for (const auto& [l, importe] : lineas)
        partes << QStringLiteral("kind %1 month %2 situation %3: %4")
                      .arg(std::get<0>(l).trimmed())
                      .arg(std::get<1>(l))
                      .arg(std::get<2>(l))
                      .arg(importe);
    return partes.join(QStringLiteral("; "));
}

class PagasSituaciones : public EntornoCalculo {
protected:
    // The worker's situations as drawn, each with its agreement lines at its salary and its June and
    // Christmas pays in every month.
    void anade(const QString& trabajador, int n, const Recorrido& r) {
        const QByteArray codigo = trabajador.toLatin1();
        e.anadeTrabajador({codigo.constData(), "PRUEBA", "PRUEBA", "TRABAJADOR", "11111111H", "OFICIAL",
                           "100", "", "", "12"},
                          1 + n % 9);
        ejecutaEnEmpresa(QStringLiteral("DELETE FROM TrabajadoresVar WHERE campo0 = ?"), {trabajador});
        for (size_t i = 0; i < r.tramos.size(); ++i) {
            const Tramo& t = r.tramos[i];
            situacion(trabajador, numeroSituacion(i), texto(t.inicio), texto(t.fin));
            ejecutaEnEmpresa(
                QStringLiteral(
                    "UPDATE TrabajadoresVar SET campo5 = ?, campo6 = ?, campo9 = ?, campo10 = '0000001', "
                    "campo13 = ?, campo15 = '127', campo17 = ?, campo19 = '100', campo20 = '00', "
                    "campo44 = '12' WHERE campo0 = ? AND campo1 = ?"),
                {rt::Variant(rt::Date{r.tramos.front().inicio}),
                 t.baja ? rt::Variant(rt::Date{t.fin}) : rt::Variant(rt::Null),
                 QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')), t.categoria, t.grupo, trabajador,
                 numeroSituacion(i)});
        }
        // The year's rows in one go: a commit each would take longer than the year's runs.
        dao::inTransaction([&] {
            for (size_t i = 0; i < r.tramos.size(); ++i) {
                for (int mes = 1; mes <= 12; ++mes) {
                    const QString mm = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
                    e.lineas(trabajador, mm, QString::number(r.tramos[i].salario), "500", numeroSituacion(i));
                    e.pagas(trabajador, mm, {{"06", "0101", "3006"}, {"12", "0101", "3112"}},
                            numeroSituacion(i));
                }
            }
        });
    }

    // A run of the month from the run dialog over the workers, normal or of extra pays, on the screen.
    void ejecuta(int mes, bool paga, int ultimoTrabajador) {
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
        testkit::setBox(*v, 7, QString::number(ultimoTrabajador));
        testkit::setBox(*v, 13, QString::number(mes));
        v->control("opcion", paga ? 1 : 0).SetFocus();
        v->get<forms::OptionButton>("opcion", paga ? 1 : 0).SetValue(true);
        v->control("Text2").SetFocus();
        forms::InterceptModal intercepta(
            [](forms::Ventana& visor) { testkit::pressKey(visor, Qt::Key_Escape); });
        testkit::press(*v, "Pantalla");
    }

    // The pay lines of each worker's stored payslips: the pays of the extra-pay runs and the settlements and
    // first payslips of the normal ones.
    std::map<QString, std::map<Linea, double>> pagado() const {
        namespace hc = campos::HistoricoCon;
        std::map<QString, std::map<Linea, double>> lineas;
        for (const QStringList& fila : e.filas("HistoricoCon"))
            if (fila.at(hc::campo4) == QLatin1String("170") && fila.at(hc::campo5).toDouble() != 0)
                lineas[fila.at(hc::campo2)][{fila.at(hc::campo0), fila.at(hc::campo1).toInt(),
                                             fila.at(hc::campo3)}] += fila.at(hc::campo5).toDouble();
        return lineas;
    }
};

// A year of runs from the run dialog: each month's payroll, June's extra pays after June's payroll and
// December's before December's (counting December ahead). Each worker's June pay (1 January to 30 June) and
// Christmas pay (the year) come as the rule gives them, line by line: which payslip of which situation pays
// which days, at that situation's salary.
TEST_F(PagasSituaciones, EachDayEmployedIsPaidOnceWhateverTheSituations) {
    std::vector<Recorrido> recorridos = fijos();
    std::mt19937_64 azar(20010630);
    while (recorridos.size() < fijos().size() + Dibujados) recorridos.push_back(dibuja(azar));
    const int ultimo = PrimerTrabajador + static_cast<int>(recorridos.size()) - 1;
    for (size_t i = 0; i < recorridos.size(); ++i)
        anade(QStringLiteral("%1").arg(PrimerTrabajador + static_cast<int>(i), 5, 10, QLatin1Char('0')),
              PrimerTrabajador + static_cast<int>(i), recorridos[i]);
    for (int mes = 1; mes <= 12; ++mes) {
        if (mes == 12) ejecuta(mes, true, ultimo);
        ejecuta(mes, false, ultimo);
        if (mes == 6) ejecuta(mes, true, ultimo);
    }

    const auto pagas = pagado();
    for (size_t i = 0; i < recorridos.size(); ++i) {
        const QString trabajador =
            QStringLiteral("%1").arg(PrimerTrabajador + static_cast<int>(i), 5, 10, QLatin1Char('0'));
        const auto p = pagas.find(trabajador);
        const std::map<Linea, double> dados = p == pagas.end() ? std::map<Linea, double>{} : p->second;
        const std::map<Linea, double> esperados = debido(recorridos[i]);
        EXPECT_EQ(describe(dados), describe(esperados))
            << trabajador.toStdString() << ": " << describe(recorridos[i]).toStdString();
    }
}

} // namespace
} // namespace rendak::prueba
