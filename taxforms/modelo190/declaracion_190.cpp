#include "taxforms/modelo190/declaracion_190.h"

#include "taxforms/modelo190/disco_190.h"
#include "taxforms/modelo190/registros_190.h"

#include "store/schema/campos.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"

namespace modelo190 {

QStringList LineasDeclaracion190(dao::Recordset& empresa, dao::Recordset& resumen,
                                 dao::Recordset& perceptores, const QString& cajaAnio, Soporte soporte) {
    const QString ejercicio = Ejercicio(cajaAnio);
    const QString codigo = general::QuitaNulo(empresa.value(campos::Empresas::campo0));
    const QString nif = general::QuitaNulo(empresa.value(campos::Empresas::campo4));
    Totales190 totales;
    const QStringList registros = RegistrosDetalle(
        perceptores, QStringLiteral("Icampo0_1_2_3_4_5"),
        {codigo, QString(), QString(), QString(), QString(), QString()}, [&](dao::Recordset& fila) {
            const Anuales190 anuales = AnualesPerceptor(fila);
            totales.suma(anuales);
            return RegistroPerceptor(fila, anuales, nif, ejercicio, soporte);
        });
    return QStringList{RegistroDeclarante(empresa, resumen, ejercicio, totales, soporte)} + registros;
}

} // namespace modelo190
