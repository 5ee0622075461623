#include "taxforms/core/ejercicio_fiscal.h"

#include "general/core/fechas_nomina.h"
#include "store/schema/database_files.h"
#include "store/schema/general_upgrade.h"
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

// The file TRIBEL<yy>.MDB of a year's last two digits, as the data folder holds it.
QString rutaDeLasCifras(const store::Sesion& sesion, const QString& ejercicio) {
    return files::findPath(
        schema::databasePath(sesion, schema::DatabaseKind::TaxForms, QString(), ejercicio.right(2)));
}

// Whether the year is the one its last two digits give back with the century of every two-digit year: a
// database holds the forms of one year only, so 2101 and 1901 are not 2001's.
bool esSuAnio(const QString& ejercicio) {
    return general::AnioConSiglo(ejercicio.right(2)) == ejercicio;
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
    if (!cuatroCifras(ejercicio) || !esSuAnio(ejercicio)) return {};
    return rutaDeLasCifras(sesion, ejercicio);
}

QString RutaTributosEnUso(const store::Sesion& sesion) {
    return RutaTributos(sesion, EjercicioEnUso(sesion));
}

std::shared_ptr<dao::Recordset> TributosEjercicio::tabla(int ranura) const {
    if (enUso) {
        std::shared_ptr<dao::Recordset> abierta = sesion->tabla(ranuras::Ranura(ranura));
        if (!abierta) rt::raise(91);
        return abierta;
    }
    const schema::SlotMapEntry* entrada = schema::slotMapEntry(ranura);
    if (!base) rt::raise(91);
    if (!entrada) rt::raise(9);
    std::shared_ptr<dao::Recordset> tabla = base->OpenRecordset(entrada->table, dao::dbOpenTable);
    if (!entrada->index.isEmpty()) tabla->setIndex(entrada->index);
    return tabla;
}

TributosEjercicio TributosDelEjercicio(const store::Sesion& sesion, const QString& ejercicio) {
    TributosEjercicio tributos{&sesion, RutaTributos(sesion, ejercicio), nullptr, false};
    if (tributos.ruta.isEmpty()) return tributos;
    if (ejercicio == EjercicioEnUso(sesion))
        tributos.enUso = true;
    else if (schema::databaseExists(tributos.ruta))
        tributos.base = schema::AbreTributosDelAnio(sesion.RutaDatos, ejercicio.right(2));
    return tributos;
}

TablaEjercicio TablaDelEjercicio(const store::Sesion& sesion, const QString& ejercicio, int ranura) {
    const TributosEjercicio tributos = TributosDelEjercicio(sesion, ejercicio);
    return {ejercicio, tributos.ruta, tributos.base, tributos.existe() ? tributos.tabla(ranura) : nullptr};
}

PerceptoresEjercicio PerceptoresDelEjercicio(const store::Sesion& sesion, const QString& ejercicio) {
    return TablaDelEjercicio(sesion, ejercicio, ranuras::Man190);
}

QString SinBaseDelEjercicio(const store::Sesion& sesion, const QString& ejercicio) {
    if (!cuatroCifras(ejercicio))
        return QStringLiteral("El ejercicio \"%1\" no es un año de cuatro cifras").arg(ejercicio);
    const QString ruta = rutaDeLasCifras(sesion, ejercicio);
    if (!esSuAnio(ejercicio))
        return QStringLiteral(
                   "El ejercicio %1 no tiene base de datos de Hacienda (%2 es la del ejercicio %3)")
            .arg(ejercicio, QDir::toNativeSeparators(ruta), general::AnioConSiglo(ejercicio.right(2)));
    return QStringLiteral("El ejercicio %1 no tiene base de datos de Hacienda (%2)")
        .arg(ejercicio, QDir::toNativeSeparators(ruta));
}

} // namespace fiscarn
