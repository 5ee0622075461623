#include "store/schema/missing_parts.h"

#include "store/schema/table_builder.h"

#include "platform/files/folder_lock.h"

#include <QSet>

namespace schema {

namespace {

QSet<QString> enMinusculas(const QStringList& nombres) {
    QSet<QString> conjunto;
    for (const QString& nombre : nombres) conjunto.insert(nombre.toLower());
    return conjunto;
}

QStringList tablasDe(dao::Database& base) {
    QStringList nombres;
    for (int i = 0; i < base.TableDefs().Count(); ++i) nombres << base.TableDefs()(i)->Name();
    return nombres;
}

QStringList indicesDe(dao::TableDef& tabla) {
    QStringList nombres;
    for (int i = 0; i < tabla.Indexes().Count(); ++i) nombres << tabla.Indexes()(i)->Name();
    return nombres;
}

} // namespace

Faltas faltasDe(dao::Database& base, DatabaseKind kind) {
    Faltas faltas;
    const QSet<QString> tablas = enMinusculas(tablasDe(base));
    for (const TableSchema& tabla : tablesOf(kind)) {
        if (!tablas.contains(tabla.name.toLower())) {
            faltas.tablas.push_back(&tabla);
            continue;
        }
        const auto definicion = base.TableDefs()(tabla.name);
        const QSet<QString> indices = enMinusculas(indicesDe(*definicion));
        for (const IndexDef& indice : tabla.indexes)
            if (indice.present() && !indices.contains(indice.name.toLower()))
                faltas.indices.push_back({&tabla, &indice});
    }
    return faltas;
}

void anadeIndices(store::Sesion& s, dao::Database& base, const std::vector<IndiceQueFalta>& indices) {
    if (indices.empty()) return;
    try {
        const files::FolderLock cerrojo(s.RutaDatos);
        for (const IndiceQueFalta& falta : indices) {
            s.MiT[falta.tabla->slot].reset();
            const auto tabla = base.TableDefs()(falta.tabla->name);
            CreaIndice(s, *tabla, tabla->CreateIndex(falta.indice->name), *falta.indice);
        }
    } catch (const rt::Error& e) {
        s.muestraError(e);
    }
}

void completaIndices(store::Sesion& s, dao::Database& base, DatabaseKind kind) {
    anadeIndices(s, base, faltasDe(base, kind).indices);
}

} // namespace schema
