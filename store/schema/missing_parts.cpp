#include "store/schema/missing_parts.h"

#include "store/schema/table_builder.h"

#include "platform/files/folder_lock.h"

namespace schema {

Faltas faltasDe(dao::Database& base, DatabaseKind kind) {
    Faltas faltas;
    for (const TableSchema& tabla : tablesOf(kind)) {
        const auto definicion = siExiste([&] { return base.TableDefs()(tabla.name); });
        if (!definicion) {
            faltas.tablas.push_back(&tabla);
            continue;
        }
        for (const IndexDef& indice : tabla.indexes)
            if (indice.present() && !siExiste([&] { return definicion->Indexes()(indice.name); }))
                faltas.indices.push_back({&tabla, &indice});
    }
    return faltas;
}

void anadeIndices(store::Sesion& s, dao::Database& base, const std::vector<IndiceQueFalta>& indices) {
    if (indices.empty()) return;
    try {
        const files::FolderLock cerrojo(s.RutaDatos);
        for (const IndiceQueFalta& falta : indices) {
            if (falta.tabla->hasSlot()) s.MiT[falta.tabla->slot].reset();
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
