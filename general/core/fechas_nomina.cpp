#include "general/core/fechas_nomina.h"

#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <array>
#include <cmath>

namespace general {
namespace {

// The last two-digit year of this century; the next one is the first of the last.
constexpr int UltimoAnioDelSiglo = 50;

} // namespace

QString AnioConSiglo(const QString& anio) {
    if (rt::Trim(anio).isEmpty()) return QString();
    return (rt::Val(anio) <= UltimoAnioDelSiglo ? QStringLiteral("20") : QStringLiteral("19")) + anio;
}

QString FechaConSiglo(const QString& fecha) {
    if (fecha.size() != 8 || fecha[2] != u'/' || fecha[5] != u'/') return fecha;
    return fecha.left(6) + AnioConSiglo(fecha.mid(6, 2));
}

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

} // namespace general
