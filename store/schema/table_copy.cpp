#include "store/schema/table_copy.h"

#include "store/schema/database_files.h"
#include "store/schema/database_opening.h"
#include "store/schema/table_builder.h"

#include "platform/dao/transaction.h"

namespace schema {

namespace {

constexpr int kSubscriptOutOfRange = 9;
constexpr int kTableNotFound = 3011;

QString comoTexto(const rt::Variant& v) {
    return v.isNull() || v.isEmpty() ? QString("") : v.toString();
}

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

// Appends the source's rows from its current one to the target, field by field by position up to the
// target's field count, in one transaction: all of them, or none when one fails.
void copiaResto(dao::Recordset& fuente, dao::Recordset& objetivo, ValorCopiado valor) {
    const int campos = objetivo.Fields().Count();
    dao::inTransaction([&] {
        for (; !fuente.Eof(); fuente.MoveNext()) {
            objetivo.AddNew();
            for (int i = 0; i < campos; ++i) {
                const rt::Variant v = fuente.value(i);
                if (valor == ValorCopiado::TalCual)
                    objetivo.setValue(i, v);
                else
                    objetivo.setValue(i, comoTexto(v));
            }
            objetivo.Update();
        }
    });
}

// Appends every row of the source from its first in the current order, in one transaction.
void copiaFilas(dao::Recordset& fuente, dao::Recordset& objetivo, ValorCopiado valor) {
    if (fuente.RecordCount() == 0) return;
    fuente.MoveFirst();
    copiaResto(fuente, objetivo, valor);
}

// Whether the table, walked in the order its rows were stored, holds nothing, or the first rows of the
// template in the template's order and nothing else, as a fill cut short leaves it; the template then
// stands on the first row the table lacks.
bool esPrincipioDe(dao::Recordset& plantilla, dao::Recordset& tabla) {
    const long filas = tabla.RecordCount();
    const long enPlantilla = plantilla.RecordCount();
    if (enPlantilla == 0 || filas >= enPlantilla) return filas == 0;
    plantilla.MoveFirst();
    if (filas == 0) return true;
    const int campos = tabla.Fields().Count();
    for (tabla.MoveFirst(); !tabla.Eof(); tabla.MoveNext(), plantilla.MoveNext())
        for (int i = 0; i < campos; ++i)
            if (comoTexto(tabla.value(i)) != comoTexto(plantilla.value(i))) return false;
    return true;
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

bool CopiaTablaGeneral(store::Sesion& s, store::BaseDatos& origen, const QString& ficheroOrigen,
                       store::BaseDatos& destino, const QString& ficheroDestino, const QString& tabla,
                       const QString& indice, ValorCopiado valor) {
    if (abreBaseEmpresa(s, origen, ficheroOrigen) == Apertura::Fallida) return false;
    store::Tabla fuente;
    try {
        fuente = origen->OpenRecordset(tabla, dao::dbOpenTable);
        fuente->setIndex(indice);
    } catch (const rt::Error& e) {
        if (e.number() != kTableNotFound) throw;
        origen->Close();
        return true;
    }
    if (abreBaseEmpresa(s, destino, ficheroDestino) == Apertura::Fallida) return false;
    {
        // Without an index the rows are walked in the order they were stored, as a fill stores them.
        const store::Tabla objetivo = destino->OpenRecordset(tabla, dao::dbOpenTable);
        if (esPrincipioDe(*fuente, *objetivo)) copiaResto(*fuente, *objetivo, valor);
    }
    fuente.reset();
    origen->Close();
    destino->Close();
    return true;
}

} // namespace schema
