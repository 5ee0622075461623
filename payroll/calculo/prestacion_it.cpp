#include "payroll/calculo/prestacion_it.h"

#include "general/core/bas_general.h"
#include "payroll/calculo/acumula_cotizaciones.h"
#include "payroll/calculo/cuenta_dias.h"
#include "payroll/calculo/fechas_calculo.h"

namespace rendak {

void CalculaPrestacionIT(const store::Sesion& sesion, EstadoCalculo& estado, int fila) {
    auto& incidencia = estado.MatrizIncidencias;
    const PartesFecha inicio = LeePartesFecha(incidencia(fila, 6).toString());
    AcumulaCotizaciones(sesion, estado, MesHistorico(inicio.anio, inicio.mes - 1),
                        MesHistorico(inicio.anio - 1, inicio.mes), QStringLiteral("C"));

    const AcumuladoCotizacion& a = estado.Acumulado;
    const double diasCotizados = general::ConvierteNumero(a.DiasCotizados);
    estado.BaseDiariaClaves10y11 = diasCotizados > 0
                                       ? estado.importe((general::ConvierteNumero(a.BaseClave10) +
                                                         general::ConvierteNumero(a.BaseClave11)) /
                                                        diasCotizados)
                                       : QString();

    const QString baseDiaria = estado.importe(EstadoCalculo::leeImporte(incidencia(fila, 10)) +
                                              general::ConvierteNumero(estado.BaseDiariaClaves10y11));
    const QString prestacionDiaria = estado.importe(general::ConvierteNumero(baseDiaria) * 0.75);
    const QString importe =
        estado.importe(LeeDias(incidencia(fila, 3)) * general::ConvierteNumero(prestacionDiaria));
    incidencia(fila, 7) = importe;
    incidencia(fila, 8) = importe;
}

} // namespace rendak
