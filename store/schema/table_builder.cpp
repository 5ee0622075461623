#include "store/schema/table_builder.h"

#include "store/schema/database_files.h"
#include "store/schema/field_code.h"

#include "platform/dao/transaction.h"
#include "platform/files/folder_lock.h"

namespace schema {

namespace {

constexpr int kNoSuchTable = 3376;

// Builds the table in the file `fichero` (relative to RutaDatos), under the data folder's lock and in one
// transaction: the table with all its indexes, in place of any table of its name, or nothing. The progress
// labels name the file `mostrado`.
void construye(store::Sesion& s, const QString& fichero, const QString& mostrado, const TableSchema& tabla,
               bool general) {
    try {
        const files::FolderLock cerrojo(s.RutaDatos);
        s.MiBD = dao::DBEngine::Workspaces(0).OpenDatabase(s.RutaDatos + fichero);
        const bool etiquetas = general && s.avisos && s.avisos->ventanaHabilitada();
        dao::inTransaction([&] {
            EliminaTabla(s, s.MiBD, tabla.name);
            if (etiquetas) {
                s.avisos->muestraTabla(mostrado, tabla.name);
                s.avisos->DoEvents();
            }
            const auto definicion = s.MiBD->CreateTableDef(tabla.name);
            std::array<std::shared_ptr<dao::Index>, 3> indices;
            for (size_t i = 0; i < indices.size(); ++i)
                if (tabla.indexes[i].present()) indices[i] = definicion->CreateIndex(tabla.indexes[i].name);
            for (int i = 0; i < tabla.fieldCount(); ++i) {
                const FieldSpec spec = fieldFromCode(tabla.codes[i]);
                dao::Field campo = definicion->CreateField(fieldName(i), spec.type, spec.size);
                campo.setAllowZeroLength(spec.allowZeroLength);
                definicion->Fields().Append(campo);
            }
            s.MiBD->TableDefs().Append(definicion);
            for (size_t i = 0; i < indices.size(); ++i)
                if (indices[i]) CreaIndice(s, *definicion, indices[i], tabla.indexes[i]);
        });
        if (general) {
            s.MiBD->Close();
            if (etiquetas) s.avisos->muestraTabla(QString(), QString());
        }
    } catch (const rt::Error& e) {
        s.muestraError(e);
    }
}

void dropTable(store::Sesion& s, const store::BaseDatos& base, const QString& tabla) {
    try {
        base->Execute("Drop table " + tabla);
    } catch (const rt::Error& e) {
        if (e.number() != kNoSuchTable) s.muestraError(e);
    }
}

} // namespace

void ConstruyeTabla(store::Sesion& s, const QString& fichero, const TableSchema& tabla) {
    construye(s, fichero, fichero, tabla, false);
}

void ConstruyeTablaGeneral(store::Sesion& s, const QString& fichero, const TableSchema& tabla) {
    construye(s, fichero, fichero, tabla, true);
}

void ConstruyeTablaEn(store::Sesion& s, const QString& enConstruccion, const QString& fichero,
                      const TableSchema& tabla, bool general) {
    construye(s, enConstruccion, fichero, tabla, general);
}

void CreaIndice(store::Sesion& s, dao::TableDef& tabla, const std::shared_ptr<dao::Index>& indice,
                const IndexDef& definicion) {
    try {
        indice->setPrimary(definicion.primary);
        indice->setRequired(definicion.required);
        for (const QString& campo : definicion.keyFields)
            if (!campo.isEmpty()) indice->Fields().Append(tabla.CreateField(campo));
        tabla.Indexes().Append(indice);
    } catch (const rt::Error& e) {
        s.muestraError(e);
    }
}

void EliminaTabla(store::Sesion& s, const store::BaseDatos& base, const QString& tabla) {
    dropTable(s, base, tabla);
}

void SuprimeTabla(store::Sesion& s, const store::BaseDatos& base, const QString& tabla) {
    dropTable(s, base, tabla);
}

void CreaTablaEmpresa(store::Sesion& s, int ranura) {
    const TableSchema* tabla = tableForSlot(ranura);
    if (!tabla || tabla->kind == DatabaseKind::General || tabla->kind == DatabaseKind::TaxForms) return;
    const store::EmpresaActiva e = s.empresa();
    ConstruyeTabla(s, databaseFileName(tabla->kind, e.codigo, e.anio), *tabla);
}

void CreaTablaGeneral(store::Sesion& s, int ranura) {
    if (const TableSchema* tabla = tableForSlot(ranura)) CreaTablaGeneral(s, *tabla);
}

void CreaTablaGeneral(store::Sesion& s, const TableSchema& tabla) {
    if (tabla.kind != DatabaseKind::General && tabla.kind != DatabaseKind::TaxForms) return;
    ConstruyeTablaGeneral(s, databaseFileName(tabla.kind, QString(), s.AnioTrabajo), tabla);
}

} // namespace schema
