/*
 * Converts between date texts with fixed positions and dates or their parts. LeePartesFecha is
 * lenient and marks unreadable parts with -1; FechaDeTexto builds on it and raises an error
 * instead.
 */
#include "payroll/calculo/fechas_calculo.h"

#include "general/core/fechas_nomina.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/error.h"

#include <algorithm>

namespace rendak {
namespace {

constexpr int TiposNoCoinciden = 13;

// Read in place: a payslip reads dozens of dates. Plain digits, what a date holds, are added up straight.
int numero(QStringView cifras) {
    // Four digits at most cannot overflow the int; longer or unusual texts go to toInt, whose
    // failure gives -1.
    if (!cifras.isEmpty() && cifras.size() <= 4 &&
        std::all_of(cifras.begin(), cifras.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        int valor = 0;
        for (const QChar c : cifras) valor = valor * 10 + (c.unicode() - u'0');
        return valor;
    }
    bool leido = false;
    const int valor = cifras.toInt(&leido);
    return leido ? valor : -1;
}

} // namespace

// Separators are not checked here, only positions: "5/3/24" gives -1 for all three parts, because
// "5/" and "/2" are not numbers and nothing is left for the year.
PartesFecha LeePartesFecha(const QString& texto) {
    const QStringView vista(texto);
    PartesFecha partes;
    partes.dia = numero(vista.mid(0, 2));
    partes.mes = numero(vista.mid(3, 2));
    const QStringView anio = vista.mid(6);
    if (anio.size() == 4)
        partes.anio = numero(anio);
    else if (anio.size() == 2 && numero(anio) >= 0)
        partes.anio = general::AnioCompleto(numero(anio));
    else
        partes.anio = -1;
    return partes;
}

rt::Date FechaDeTexto(const QString& texto) {
    const PartesFecha p = LeePartesFecha(texto);
    // The length test must come first, since it protects the reads at positions 2 and 5.
    if (texto.size() < 8 || texto.at(2) != '/' || texto.at(5) != '/' ||
        !rt::isValidDate(p.anio, p.mes, p.dia))
        rt::raise(TiposNoCoinciden);
    return rt::Date{rt::daySerial(p.anio, p.mes, p.dia)};
}

// Padding keeps day, month and year where LeePartesFecha expects them, so its output can be read
// back.
QString TextoFecha(rt::Date fecha) {
    const rt::DateParts p = rt::dateParts(fecha);
    return QStringLiteral("%1/%2/%3")
        .arg(p.day, 2, 10, QLatin1Char('0'))
        .arg(p.month, 2, 10, QLatin1Char('0'))
        .arg(p.year, 4, 10, QLatin1Char('0'));
}

QString TextoFechaCorta(const QString& texto) {
    constexpr int Completa = 10;
    // "15/03/2024" becomes "15/03/24"; a text of any other length, the empty one included, is
    // returned unchanged.
    return texto.size() == Completa ? texto.left(6) + texto.right(2) : texto;
}

} // namespace rendak
