#include "taxforms/core/ejercicio_fiscal.h"

#include "general/core/fechas_nomina.h"
#include "store/schema/database_files.h"
#include "store/schema/ranuras.h"
#include "store/schema/slot_map.h"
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

TablaEjercicio TablaDelEjercicio(const store::Sesion& sesion, const QString& ejercicio, int ranura) {
    TablaEjercicio tabla{ejercicio, RutaTributos(sesion, ejercicio), nullptr, nullptr};
    if (tabla.ruta.isEmpty()) return tabla;
    if (ejercicio == EjercicioEnUso(sesion)) {
        tabla.tabla = sesion.tabla(ranuras::Ranura(ranura));
        if (!tabla.tabla) rt::raise(91);
    } else if (schema::databaseExists(tabla.ruta)) {
        const schema::SlotMapEntry* entrada = schema::slotMapEntry(ranura);
        if (!entrada) rt::raise(9);
        tabla.base = dao::DBEngine::OpenDatabase(tabla.ruta);
        tabla.tabla = tabla.base->OpenRecordset(entrada->table, dao::dbOpenTable);
        tabla.tabla->setIndex(entrada->index);
    }
    return tabla;
}

PerceptoresEjercicio PerceptoresDelEjercicio(const store::Sesion& sesion, const QString& ejercicio) {
    return TablaDelEjercicio(sesion, ejercicio, ranuras::Man190);
}

QString SinBaseDelEjercicio(const store::Sesion& sesion, const QString& ejercicio) {
    const QString ruta = RutaTributos(sesion, ejercicio);
    if (ruta.isEmpty())
        return QStringLiteral("El ejercicio \"%1\" no es un año de cuatro cifras").arg(ejercicio);
    return QStringLiteral("El ejercicio %1 no tiene base de datos de Hacienda (%2)")
        .arg(ejercicio, QDir::toNativeSeparators(ruta));
}

} // namespace fiscarn
