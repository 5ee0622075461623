#include "payroll/calculo/antiguedad.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "payroll/calculo/fechas_calculo.h"
#include "payroll/calculo/pagas_trabajador.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "store/schema/campos.h"

#include <optional>
#include <tuple>

namespace rendak {
namespace {

// The year of a seniority date; nothing for a blank date or one whose year does not read, which give none.
std::optional<int> anioAntiguedad(const QString& fecha) {
    const int anio = LeePartesFecha(fecha).anio;
    if (rt::Trim(fecha).isEmpty() || anio < 0) return std::nullopt;
    return anio;
}

QString importe(const EstadoCalculo& estado, const QString& fechaAntiguedad, int anioAntiguedad,
                const TramosAntiguedad& tramos) {
    const double anioCalculo = general::ConvierteNumero(general::AnioConSiglo(estado.AnioCalculo.text()));
    double anios = anioCalculo - anioAntiguedad;
    if (anios > 0 && fechaAntiguedad.mid(3, 2) > estado.MesCalculo.text()) --anios;

    const auto valorTramo = [&](int k) { return general::ConvierteNumero(tramos[k].valor); };
    if (anios < general::ConvierteNumero(tramos[0].anios)) return QString();
    // Each step's years read once.
    std::array<double, std::tuple_size_v<TramosAntiguedad>> aniosTramo{};
    for (std::size_t k = 0; k < tramos.size(); ++k) aniosTramo[k] = general::ConvierteNumero(tramos[k].anios);

    int conAnios = 0;
    int unico = 0;
    for (int k = 0; k < static_cast<int>(tramos.size()); ++k) {
        if (aniosTramo[k] == 0) continue;
        ++conAnios;
        unico = k;
    }
    if (conAnios == 0) return QString();
    if (conAnios == 1) return estado.importe(rt::Int(anios / aniosTramo[unico]) * valorTramo(unico));
    for (int k = static_cast<int>(tramos.size()) - 1; k >= 0; --k) {
        if (aniosTramo[k] != 0 && aniosTramo[k] <= anios) return estado.importe(valorTramo(k));
    }
    return QString();
}

} // namespace

QString ImporteAntiguedad(const EstadoCalculo& estado, const QString& fechaAntiguedad,
                          const TramosAntiguedad& tramos) {
    const auto anio = anioAntiguedad(fechaAntiguedad);
    return anio ? importe(estado, fechaAntiguedad, *anio, tramos) : QString();
}

QString CalculaAntiguedad(const store::Sesion& sesion, const EstadoCalculo& estado,
                          const QString& fechaAntiguedad) {
    dao::Recordset* pagas = BuscaPagasTrabajador(sesion, estado);
    if (!pagas) return QString();
    // Without a date that gives seniority the steps are not read.
    const auto anio = anioAntiguedad(fechaAntiguedad);
    if (!anio) return QString();
    // Ten steps of two fields each, years then value; the complement table that follows holds no step.
    namespace p = campos::ConTrabajadorPagas;
    TramosAntiguedad tramos;
    for (int k = 0; k < static_cast<int>(tramos.size()); ++k)
        tramos[k] = {general::QuitaNulo(pagas->value(p::campo51 + 2 * k)),
                     general::QuitaNulo(pagas->value(p::campo52 + 2 * k))};
    return importe(estado, fechaAntiguedad, *anio, tramos);
}

} // namespace rendak
