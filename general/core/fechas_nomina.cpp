/*
 * Completes two-digit years and checks or describes parts of dates held as text. Ordinary dates
 * get their century from a fixed pivot, while birth dates are compared with a latest possible day,
 * held by TopeNacimiento, which must be built first. The functions on whole dates only split the
 * text by position and pass the year on to those working on parts. Text of another shape comes
 * back unchanged.
 */
#include "general/core/fechas_nomina.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace general {
namespace {

// The last two-digit year of this century; the next one is the first of the last.
constexpr int UltimoAnioDelSiglo = 50;

} // namespace

QString AnioConSiglo(const QString& anio) {
    if (rt::Trim(anio).isEmpty()) return QString();
    return (rt::Val(anio) <= UltimoAnioDelSiglo ? QStringLiteral("20") : QStringLiteral("19")) + anio;
}

// A date already completed has ten characters and passes through unchanged. A blank year leaves
// just the day, the month and their slashes.
QString FechaConSiglo(const QString& fecha) {
    if (fecha.size() != 8 || fecha[2] != u'/' || fecha[5] != u'/') return fecha;
    return fecha.left(6) + AnioConSiglo(fecha.mid(6, 2));
}

// The limit is the earlier of the work date and the last day of the payroll year: 10/01/2002 with
// year "01" gives 31/12/2001. A blank payroll year leaves the work date as the limit.
TopeNacimiento::TopeNacimiento(rt::Date fechaTrabajo, const QString& anioNomina) : dia_(fechaTrabajo) {
    const QString cifras = rt::Trim(anioNomina);
    if (cifras.isEmpty()) return;
    const int anio = AnioCompleto(static_cast<int>(rt::Val(cifras)));
    dia_.serial = std::min<double>(dia_.serial, rt::daySerial(anio, 12, 31));
}

QString AnioNacimientoConSiglo(const QString& anio, const QString& dia, const QString& mes,
                               const TopeNacimiento& tope) {
    const QString cifras = rt::Trim(anio);
    if (cifras.isEmpty() || cifras.size() > 2) return anio;
    const int dosCifras = static_cast<int>(rt::Val(cifras));
    const int numeroMes = static_cast<int>(rt::Val(mes));
    const int numeroDia = static_cast<int>(rt::Val(dia));
    const int m = numeroMes >= 1 && numeroMes <= 12 ? numeroMes : 1;
    // A day the month lacks counts as 1, so that a comparable date always results; the month is
    // bounded first because daysInMonth needs it.
    const int d = numeroDia >= 1 && numeroDia <= rt::daysInMonth(2000 + dosCifras, m) ? numeroDia : 1;
    // With a limit of 31/12/2001, 15/06/01 gives 2001 but 15/06/02 gives 1902. A birth on the
    // limit itself stays in the 2000s.
    const bool futura = rt::daySerial(2000 + dosCifras, m, d) > tope.dia().serial;
    return QString::number((futura ? 1900 : 2000) + dosCifras);
}

QString FechaNacimientoConSiglo(const QString& fecha, const TopeNacimiento& tope) {
    if (fecha.size() != 8 || fecha[2] != u'/' || fecha[5] != u'/') return fecha;
    return fecha.left(6) + AnioNacimientoConSiglo(fecha.mid(6, 2), fecha.left(2), fecha.mid(3, 2), tope);
}

// The pivot year belongs to the 2000s: 50 gives 2050 and 51 gives 1951. Numbers outside 0 to 99
// are taken as complete.
int AnioCompleto(int anio) {
    if (anio < 0 || anio > 99) return anio;
    return anio <= UltimoAnioDelSiglo ? 2000 + anio : 1900 + anio;
}

QString DiasMes(const QString& mes, const QString& anio) {
    const double numeroMes = rt::Val(mes);
    if (numeroMes == 2) {
        const double anioEntero = rt::roundHalfEven(rt::Val(anio));
        return std::fmod(anioEntero, 4) == 0 ? QStringLiteral("29") : QStringLiteral("28");
    }
    for (const int largo : {1, 3, 5, 7, 8, 10, 12}) {
        if (numeroMes == largo) return QStringLiteral("31");
    }
    return QStringLiteral("30");
}

QString NombreMes(int mes) {
    static const std::array<const char*, 12> nombres = {"Enero",      "Febrero", "Marzo",     "Abril",
                                                        "Mayo",       "Junio",   "Julio",     "Agosto",
                                                        "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    if (mes < 1 || mes > 12) return QString();
    return QString::fromLatin1(nombres[mes - 1]);
}

// Blank parts are accepted, so a date can be checked while it is still being filled in.
bool PartesDeFechaPosibles(const QString& dia, const QString& mes, const QString& anio) {
    const auto cifras = [](const QString& texto) -> std::optional<int> {
        const QString t = texto.trimmed();
        // Four digits at most also keep toInt from overflowing.
        if (t.isEmpty() || t.size() > 4 ||
            !std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
            return std::nullopt;
        return t.toInt();
    };
    const auto numeroMes = [&]() -> std::optional<int> {
        if (const auto n = cifras(mes)) return *n;
        for (int m = 1; m <= 12; ++m)
            if (mes.trimmed().compare(NombreMes(m), Qt::CaseInsensitive) == 0) return m;
        // The month's other spelling.
        if (mes.trimmed().compare(QStringLiteral("Setiembre"), Qt::CaseInsensitive) == 0) return 9;
        return std::nullopt;
    };
    const bool conDia = !dia.trimmed().isEmpty();
    const bool conMes = !mes.trimmed().isEmpty();
    const bool conAnio = !anio.trimmed().isEmpty();
    const std::optional<int> d = cifras(dia);
    const std::optional<int> m = numeroMes();
    const std::optional<int> a = cifras(anio);
    // Past this test d and m hold values wherever their texts are not blank, which the
    // dereferences below rely on.
    if ((conDia && (!d || *d < 1 || *d > 31)) || (conMes && (!m || *m < 1 || *m > 12)) || (conAnio && !a))
        return false;
    if (!conDia || !conMes) return true;
    // A February of no year yet may be a leap year's.
    const int anioEntero = conAnio ? (*a < 100 ? 2000 + *a : *a) : 2000;
    // Day 29 of month 2 passes with no year, read as 2000, but fails with "01", as February 2001
    // has 28 days.
    return *d <= QDate(anioEntero, *m, 1).daysInMonth();
}

} // namespace general
