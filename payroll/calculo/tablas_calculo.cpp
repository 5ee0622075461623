/*
 * Opens databases and tables on first request and then hands back the same open objects; tabla
 * gets its database through base, so tables of one path share one open database.
 */
#include "payroll/calculo/tablas_calculo.h"

namespace rendak {

std::shared_ptr<dao::Database> TablasCalculo::base(const QString& ruta) {
    auto it = bases_.find(ruta);
    if (it == bases_.end()) it = bases_.insert(ruta, dao::DBEngine::OpenDatabase(ruta));
    return it.value();
}

dao::Recordset& TablasCalculo::tabla(const QString& ruta, const QString& tabla, const QString& indice) {
    // The index is in the key, so one table on two indexes gives two separate recordsets.
    const QString clave = ruta + u'|' + tabla + u'|' + indice;
    auto it = tablas_.find(clave);
    if (it == tablas_.end()) {
        auto abierta = base(ruta)->OpenRecordset(tabla, dao::dbOpenTable);
        abierta->setIndex(indice);
        it = tablas_.insert(clave, std::move(abierta));
    }
    return *it.value();
}

} // namespace rendak
