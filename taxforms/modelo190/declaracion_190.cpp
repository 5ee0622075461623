#include "taxforms/modelo190/declaracion_190.h"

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
    const std::shared_ptr<dao::Recordset> tabla = perceptores.Clone();
    tabla->setIndex(QStringLiteral("Icampo0_1_2_3_4_5"));
    tabla->Seek(QStringLiteral(">="), {codigo, QString(), QString(), QString(), QString(), QString()});
    dao::DBEngine::Idle(dao::dbFreeLocks);
    if (tabla->NoMatch()) return lineas;
    while (!tabla->Eof() && general::QuitaNulo(tabla->value(campos::Man190::campo0)) == codigo) {
        lineas << RegistroPerceptor(*tabla, nif, ejercicio, soporte);
        tabla->MoveNext();
        dao::DBEngine::Idle(dao::dbFreeLocks);
    }
    return lineas;
}

} // namespace modelo190
