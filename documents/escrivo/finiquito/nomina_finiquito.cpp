#include "documents/escrivo/finiquito/nomina_finiquito.h"

#include "store/schema/database_files.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/files/path_lookup.h"

#include <QFileInfo>

namespace escrivo {
namespace {

const QString NominaNormal = QStringLiteral("1 ");

QString dosCifras(int n) {
    return QString::number(n % 100).rightJustified(2, u'0');
}

} // namespace

std::optional<NominaFiniquito> BuscaNominaFiniquito(const general::EstadoGeneral& estado,
                                                    const QString& empresa, const QString& trabajador,
                                                    const QString& situacion, rt::Date baja) {
    int mes = rt::Month(baja);
    int anio = rt::Year(baja);
    for (;;) {
        const QString ruta =
            schema::databasePath(estado, schema::DatabaseKind::CompanyYear, empresa, dosCifras(anio));
        if (!QFileInfo(files::findPath(ruta)).isFile()) return std::nullopt;
        const auto base = dao::DBEngine::OpenDatabase(ruta);
        const auto nomina = base->OpenRecordset(
            QStringLiteral("select campo24, campo29 from Historico where campo0 = ? and campo1 = ? and "
                           "campo2 = ? and campo3 = ?"),
            dao::dbOpenSnapshot,
            {rt::Variant(NominaNormal), rt::Variant(dosCifras(mes)), rt::Variant(trabajador),
             rt::Variant(situacion)});
        if (!nomina->Eof())
            return NominaFiniquito{
                general::ConvierteNumero(general::QuitaNulo(nomina->value(QStringLiteral("campo24")))),
                general::QuitaNulo(nomina->value(QStringLiteral("campo29")))};
        if (--mes == 0) {
            mes = 12;
            --anio;
        }
    }
}

} // namespace escrivo
