/*
 * Moves a worker and one situation between the window's texts and their two tables, with the box
 * map deciding which field each box belongs to and how it is converted. Reading needs the table to
 * stand on a row already, which the search functions see to. Saving searches for each row to
 * choose between rewriting and adding, and deleting searches before it removes. The list of
 * situations and the numbering run on the company database instead, which they open as the
 * session's current one.
 */
#include "employees/ventanas/registro_trabajador.h"

#include "employees/incidencias/busquedas_trabajador.h"
#include "general/core/bas_general.h"
#include "platform/dao/transaction.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

namespace obrant {
namespace {

namespace V = campos::TrabajadoresVar;

const QString Igual = QStringLiteral("=");

// Walks the whole map and takes only the boxes of this table, so the texts of the other row stay
// as they were.
void lee(dao::Recordset& tabla, ranuras::Ranura ranura, RegistroTrabajador& registro) {
    for (const CajaTrabajador& caja : MapaTrabajador())
        if (caja.tabla == ranura) registro[caja.indice] = TextoCaja(caja, tabla.value(caja.campo));
}

// The table must be in Edit or AddNew before this, and nothing is stored until the caller's
// Update. A text that cannot be converted raises from ValorCampo midway.
void escribe(dao::Recordset& tabla, ranuras::Ranura ranura, const RegistroTrabajador& registro) {
    for (const CajaTrabajador& caja : MapaTrabajador())
        if (caja.tabla == ranura) tabla.setValue(caja.campo, ValorCampo(caja, registro[caja.indice]));
}

// The window into the worker's row, and into the situation's row under the worker's number.
void AsignaCamposFijos(dao::Recordset& fijos, const RegistroTrabajador& registro) {
    escribe(fijos, ranuras::TrabajadoresFijo, registro);
}

void AsignaCamposSituacion(dao::Recordset& situaciones, const RegistroTrabajador& registro) {
    // The worker number is set apart from the map, from the worker's own box, so that the
    // situation is stored under the same key as the worker's row.
    situaciones.setValue(V::campo0, registro.trabajador());
    escribe(situaciones, ranuras::TrabajadoresVar, registro);
}

// The company database, which becomes the library's current database (MiBD).
dao::Database& abreEmpresa(store::Sesion& sesion) {
    sesion.MiBD =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, schema::DatabaseKind::Company));
    return *sesion.MiBD;
}

} // namespace

// The box's table picks the list and its field's position picks the element. The index must belong
// to a box of the map, because the result of the search is used unchecked.
QString& RegistroTrabajador::operator[](int indice) {
    const CajaTrabajador& caja = *CajaDeIndice(indice);
    return fila(caja.tabla)[caja.campo.posicion];
}

// `fila` is not const, so the choice of list is repeated here.
const QString& RegistroTrabajador::operator[](int indice) const {
    const CajaTrabajador& caja = *CajaDeIndice(indice);
    return (caja.tabla == ranuras::TrabajadoresFijo ? fijo : var)[caja.campo.posicion];
}

QString RegistroTrabajador::trabajador() const {
    return rt::Trim((*this)[kIndiceTrabajador]);
}

QString RegistroTrabajador::situacion() const {
    return rt::Trim((*this)[kIndiceSituacion]);
}

// Both ends are included, and every index between them must have a box. Marks become "0" rather
// than empty, the text they hold when unticked.
void LimpiaControles(RegistroTrabajador& registro, int primero, int ultimo) {
    for (int i = primero; i <= ultimo; ++i) {
        const CajaTrabajador* caja = CajaDeIndice(i);
        if (caja->control == Control::Hijos || caja->control == Control::Ascendientes) continue;
        registro[i] = caja->forma == Forma::Marca ? QStringLiteral("0") : QString();
    }
}

// Clears just what LimpiaControles skips, so a fully blank record takes both calls.
void LimpiaGrid(RegistroTrabajador& registro) {
    for (const CajaTrabajador& caja : MapaTrabajador())
        if (caja.control == Control::Hijos || caja.control == Control::Ascendientes)
            registro[caja.indice].clear();
}

// The result holds references to the session's tables, which must stay open for as long as it is
// used.
TablasTrabajador TablasTrabajador::de(store::Sesion& sesion) {
    return {sesion.tablaAbierta(ranuras::TrabajadoresFijo), sesion.tablaAbierta(ranuras::TrabajadoresVar)};
}

void LeeTrabajador(dao::Recordset& fijos, RegistroTrabajador& registro) {
    lee(fijos, ranuras::TrabajadoresFijo, registro);
}

void LeeSituacion(dao::Recordset& situaciones, RegistroTrabajador& registro) {
    lee(situaciones, ranuras::TrabajadoresVar, registro);
}

// Seek works on the current index, hence setting it first. When this returns false the table is on
// no row that may be read, edited or deleted.
bool BuscaTrabajador(dao::Recordset& fijos, const QString& trabajador) {
    if (fijos.RecordCount() == 0) return false;
    fijos.setIndex(QStringLiteral("ICampo0"));
    fijos.Seek(Igual, rt::Trim(trabajador));
    dao::DBEngine::Idle();
    return !fijos.NoMatch();
}

// The key has two fields, and the values go in its order, worker and then situation; the situation
// number alone does not identify a row, as other workers can have the same one.
bool BuscaSituacion(dao::Recordset& situaciones, const QString& trabajador, const QString& situacion) {
    if (situaciones.RecordCount() == 0) return false;
    situaciones.setIndex(QStringLiteral("ICampo0_1"));
    situaciones.Seek(Igual, rt::Trim(trabajador), rt::Trim(situacion));
    dao::DBEngine::Idle();
    return !situaciones.NoMatch();
}

// Each search leaves its table on the row found, which is the one Edit then opens. Rows are sought
// by the numbers in the boxes, so saving under a changed number adds a new row and leaves the old
// one stored.
void GrabaTrabajador(const TablasTrabajador& t, const RegistroTrabajador& r) {
    dao::inTransaction([&] {
        if (BuscaTrabajador(t.fijos, r.trabajador()))
            t.fijos.Edit();
        else
            t.fijos.AddNew();
        AsignaCamposFijos(t.fijos, r);
        t.fijos.Update();

        if (BuscaSituacion(t.situaciones, r.trabajador(), r.situacion()))
            t.situaciones.Edit();
        else
            t.situaciones.AddNew();
        AsignaCamposSituacion(t.situaciones, r);
        t.situaciones.Update();
    });
}

// The search comes before the transaction and also places the table on the row that the first
// Delete removes.
bool BorraTrabajador(const TablasTrabajador& t, const QString& trabajador) {
    if (!BuscaTrabajador(t.fijos, trabajador)) return false;
    dao::inTransaction([&] {
        t.fijos.Delete();
        // The key's first field alone finds the worker's situations one after another.
        while (t.situaciones.RecordCount() > 0) {
            // Each deletion is followed by a new search from the start, since the deleted row can
            // no longer serve as a position. With three situations the loop deletes three times
            // and then ends, on an empty table or on a fourth search without a match.
            t.situaciones.setIndex(QStringLiteral("ICampo0_1"));
            t.situaciones.Seek(Igual, rt::Trim(trabajador));
            if (t.situaciones.NoMatch()) break;
            t.situaciones.Delete();
        }
    });
    dao::DBEngine::Idle();
    return true;
}

// The worker's row is not touched, even when this was the last situation.
bool BorraSituacion(dao::Recordset& situaciones, const QString& trabajador, const QString& situacion) {
    if (!BuscaSituacion(situaciones, trabajador, situacion)) return false;
    situaciones.Delete();
    dao::DBEngine::Idle();
    return true;
}

// Reads through a query of its own, so the tables open in the session keep their row and index. A
// worker without situations gives an empty list.
std::vector<SituacionGuardada> SituacionesDe(store::Sesion& sesion, const QString& trabajador) {
    const auto filas = abreEmpresa(sesion).OpenRecordset(
        QStringLiteral("SELECT campo1 AS Numero, campo3 AS Inicio, campo4 AS Fin FROM TrabajadoresVar "
                       "WHERE campo0 = ? ORDER BY campo3"),
        dao::dbOpenSnapshot, {rt::Trim(trabajador)});
    std::vector<SituacionGuardada> situaciones;
    for (; !filas->Eof(); filas->MoveNext())
        situaciones.push_back({general::QuitaNulo(filas->value(QStringLiteral("Numero"))),
                               filas->value(QStringLiteral("Inicio")), filas->value(QStringLiteral("Fin"))});
    return situaciones;
}

QString UltimaSituacion(store::Sesion& sesion, const QString& trabajador) {
    return SituacionUltima(abreEmpresa(sesion), rt::Trim(trabajador));
}

// Gaps are not filled: after "001", "002" and "004" comes "005". If the highest situation has been
// deleted, its number is given out again, as only stored rows count. With none stored the maximum
// stays 0 and the result is "001".
QString NuevaSituacion(store::Sesion& sesion, const QString& trabajador) {
    double mayor = 0;
    for (const SituacionGuardada& s : SituacionesDe(sesion, trabajador))
        mayor = std::max(mayor, rt::Val(s.numero));
    return rt::Format(mayor + 1, QStringLiteral("000"));
}

} // namespace obrant
