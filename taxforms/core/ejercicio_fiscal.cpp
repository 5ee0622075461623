#include "taxforms/core/ejercicio_fiscal.h"

#include "general/core/fechas_nomina.h"
#include "store/schema/database_files.h"
#include "store/schema/ranuras.h"
#include "store/session/sesion.h"

#include "platform/dao/dao.h"
#include "platform/files/path_lookup.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <QDir>
#include <algorithm>

namespace fiscarn {
namespace {

bool cuatroCifras(const QString& ejercicio) {
    return ejercicio.size() == 4 &&
           std::all_of(ejercicio.begin(), ejercicio.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QString EjercicioEnUso(const store::Sesion& sesion) {
    return general::AnioConSiglo(sesion.AnioTrabajo);
}

QString EjercicioDeLaCaja(const store::Sesion& sesion, const QString& caja) {
    const QString ejercicio = rt::Trim(caja);
    return ejercicio.isEmpty() ? EjercicioEnUso(sesion) : ejercicio;
}

QString RutaTributos(const store::Sesion& sesion, const QString& ejercicio) {
    if (!cuatroCifras(ejercicio)) return {};
    return files::findPath(
        schema::databasePath(sesion, schema::DatabaseKind::TaxForms, QString(), ejercicio.right(2)));
}

QString RutaTributosEnUso(const store::Sesion& sesion) {
    return RutaTributos(sesion, EjercicioEnUso(sesion));
}

PerceptoresEjercicio PerceptoresDelEjercicio(const store::Sesion& sesion, const QString& ejercicio) {
    PerceptoresEjercicio perceptores{RutaTributos(sesion, ejercicio), nullptr, nullptr};
    if (perceptores.ruta.isEmpty()) return perceptores;
    if (ejercicio == EjercicioEnUso(sesion)) {
        perceptores.tabla = sesion.tabla(ranuras::Man190);
        if (!perceptores.tabla) rt::raise(91);
    } else if (schema::databaseExists(perceptores.ruta)) {
        perceptores.base = dao::DBEngine::OpenDatabase(perceptores.ruta, false, true);
        perceptores.tabla = perceptores.base->OpenRecordset(QStringLiteral("Man190"), dao::dbOpenTable);
        perceptores.tabla->setIndex(QStringLiteral("Icampo0_1_2_3_4_5"));
    }
    return perceptores;
}

QString SinBaseDelEjercicio(const store::Sesion& sesion, const QString& ejercicio) {
    const QString ruta = RutaTributos(sesion, ejercicio);
    if (ruta.isEmpty())
        return QStringLiteral("El ejercicio \"%1\" no es un año de cuatro cifras").arg(ejercicio);
    return QStringLiteral("El ejercicio %1 no tiene base de datos de Hacienda (%2)")
        .arg(ejercicio, QDir::toNativeSeparators(ruta));
}

} // namespace fiscarn
