#include "documents/escrivo/certificado/cotizaciones_certificado.h"

#include "payroll/calculo/acumula_cotizaciones.h"
#include "store/session/sesion.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"

#include <cmath>

namespace escrivo {
namespace {

// The whole months that cover the 180 days before the leaving.
int mesesCubiertos(rt::Date baja) {
    const int dia = rt::Day(baja);
    const QString mes = QString::number(rt::Month(baja));
    const QString anio = QStringLiteral("%1").arg(rt::Year(baja) % 100, 2, 10, QLatin1Char('0'));
    return dia == general::DiasMes(mes, anio).toInt() ? 6 : 7;
}

double numero(const rt::FixedText& miembro) {
    return general::ConvierteNumero(miembro.text());
}

} // namespace

QString Cifras(double valor) {
    return QString::number(static_cast<qint64>(std::llround(valor)));
}

CotizacionesCertificado CotizacionesDeBaja(const store::Sesion& sesion, const QString& trabajador,
                                           const QString& situacion, rt::Date baja) {
    const rendak::CotizacionesDe de{sesion.empresa().codigo, trabajador, situacion, false};
    CotizacionesCertificado tabla;
    int anio = rt::Year(baja);
    int mes = rt::Month(baja);
    for (int n = mesesCubiertos(baja); n > 0; --n) {
        const QString periodo = rendak::MesHistorico(anio, mes);
        rendak::AcumuladoCotizacion a; // borraTipoFH: each month's sums start from an empty record
        rendak::AcumulaCotizaciones(sesion, de, a, periodo, periodo, QStringLiteral("C"));
        const double dias = numero(a.DiasCotizados);
        const double comunes = numero(a.BaseClaves00y01);
        const double desempleo = numero(a.BaseClaves00y02) + numero(a.BaseClaves00y02IT);
        if (dias != 0 && comunes != 0 &&
            (numero(a.BaseClaves00y02) != 0 || numero(a.BaseClaves00y02IT) != 0)) {
            tabla.meses.push_back({QStringLiteral("%1").arg(anio % 100, 2, 10, QLatin1Char('0')),
                                   QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')), Cifras(dias),
                                   Cifras(comunes), Cifras(desempleo)});
            tabla.dias += dias;
            tabla.comunes += comunes;
            tabla.desempleo += desempleo;
        }
        if (--mes == 0) {
            mes = 12;
            --anio;
        }
    }
    return tabla;
}

} // namespace escrivo
