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
    QStringList lineas{RegistroDeclarante(empresa, resumen, ejercicio, soporte)};
    lineas += RegistrosDetalle(
        perceptores, QStringLiteral("Icampo0_1_2_3_4_5"),
        {codigo, QString(), QString(), QString(), QString(), QString()},
        [&](dao::Recordset& fila) { return RegistroPerceptor(fila, nif, ejercicio, soporte); });
    return lineas;
}

} // namespace modelo190
