#include "store/schema/table_copy.h"

#include "store/schema/database_files.h"
#include "store/schema/database_opening.h"
#include "store/schema/table_builder.h"

namespace schema {

namespace {

constexpr int kSubscriptOutOfRange = 9;
constexpr int kTableNotFound = 3011;

// The file into the handle, raising what the open-or-create reported as failed, then the table.
store::Tabla abreParaCopia(store::Sesion& s, store::BaseDatos& base, const QString& fichero,
                           const QString& tabla, const QString& indice) {
    if (abreBaseEmpresa(s, base, fichero) == Apertura::Fallida) rt::raise(3024, {fichero});
    store::Tabla rs = base->OpenRecordset(tabla, dao::dbOpenTable);
    rs->setIndex(indice);
    return rs;
}

// The creator builds a slot's table in the file named by the active-company record; a table missing from
// any other file must not make it drop and rebuild that file's table.
bool esFicheroDeLaRanura(const store::Sesion& s, int ranura, const QString& fichero) {
    const TableSchema* tabla = tableForSlot(ranura);
    if (!tabla) return false;
    const store::EmpresaActiva empresa = s.empresa();
    return databaseFileName(tabla->kind, empresa.codigo, empresa.anio)
               .compare(fichero, Qt::CaseInsensitive) == 0;
}

} // namespace

bool AbreTabla(store::Sesion& s, int ranura, const QString& fichero, store::BaseDatos& base,
               const QString& tabla, const QString& indice) {
    try {
        if (ranura < 0 || ranura >= session::kRecordsetSlots) rt::raise(kSubscriptOutOfRange);
        if (abreBaseEmpresa(s, base, fichero) == Apertura::Fallida) return false;
        if (abreBaseEmpresa(s, s.MiBD, fichero) == Apertura::Fallida) return false;
        store::Tabla rs = base->OpenRecordset(tabla, dao::dbOpenTable);
        s.MiT[ranura] = rs;
        rs->setIndex(indice);
        return true;
    } catch (const rt::Error& e) {
        if (e.number() == kTableNotFound) {
            if (esFicheroDeLaRanura(s, ranura, fichero)) CreaTablaEmpresa(s, ranura);
        } else
            s.muestraError(e);
        return false;
    }
}

void copiaFilas(dao::Recordset& fuente, dao::Recordset& objetivo, ValorCopiado valor) {
    if (fuente.RecordCount() == 0) return;
    const int campos = objetivo.Fields().Count();
    for (fuente.MoveFirst(); !fuente.Eof(); fuente.MoveNext()) {
        objetivo.AddNew();
        for (int i = 0; i < campos; ++i) {
            const rt::Variant v = fuente.value(i);
            if (valor == ValorCopiado::TalCual)
                objetivo.setValue(i, v);
            else
                objetivo.setValue(i, v.isNull() || v.isEmpty() ? QString("") : v.toString());
        }
        objetivo.Update();
    }
}

void CopiaTabla(store::Sesion& s, store::BaseDatos& origen, const QString& ficheroOrigen,
                store::BaseDatos& destino, const QString& ficheroDestino, const QString& tabla,
                const QString& indice) {
    store::Tabla fuente = abreParaCopia(s, origen, ficheroOrigen, tabla, indice);
    store::Tabla objetivo = abreParaCopia(s, destino, ficheroDestino, tabla, indice);
    copiaFilas(*fuente, *objetivo, ValorCopiado::TalCual);
    fuente.reset();
    objetivo.reset();
    origen->Close();
    destino->Close();
}

} // namespace schema
