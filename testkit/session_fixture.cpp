/*
 * Prepares a session's active company and the tables its slots point to. Slot tables are built in
 * the file whose name follows from the slot's database kind and the session's company or working
 * year, so those must be set before a table is put. The building itself is left to buildTables.
 */
#include "testkit/session_fixture.h"

#include "store/records/reg_empresa_activa.h"
#include "store/schema/database_files.h"
#include "store/schema/slot_map.h"

#include <stdexcept>

namespace testkit {

void setCompany(store::Sesion& session, const store::EmpresaActiva& company) {
    namespace e = records::empresa_activa;
    files::Record& record = session.RegEmpresaActiva;
    e::Codigo.graba(record, company.codigo);
    e::Nombre.graba(record, company.nombre);
    e::Anio.graba(record, company.anio);
    e::Fecha.graba(record, company.fecha);
    e::Imputacion.graba(record, company.imputacion);
    e::CambioEuro.graba(record, company.cambioEuro);
}

store::Tabla putTable(store::Sesion& session, ranuras::Ranura slot, const Rows& rows) {
    const schema::SlotMapEntry* entry = schema::slotMapEntry(slot);
    if (!entry) throw std::invalid_argument("slot " + std::to_string(slot) + " holds no table of its own");
    using schema::DatabaseKind;
    // These two kinds are named by the working year with no company code; the others take the
    // active company's code and year.
    const bool general = entry->kind == DatabaseKind::General || entry->kind == DatabaseKind::TaxForms;
    const store::EmpresaActiva company = session.empresa();
    const QString file = schema::databaseFileName(entry->kind, general ? QString() : company.codigo,
                                                  general ? session.AnioTrabajo : company.anio);
    // The slot lets go of the table first, or the build could not replace it.
    session.tabla(slot).reset();
    const store::Tabla table = buildTables(session.RutaDatos, file, entry->kind, {{entry->table, rows}})
                                   ->OpenRecordset(entry->table, dao::dbOpenTable);
    // A slot with no index in its map entry is left without one set.
    if (!entry->index.isEmpty()) table->setIndex(entry->index);
    // The slot now has the table the caller also gets, so moving through one can move the other.
    session.tabla(slot) = table;
    return table;
}

std::shared_ptr<dao::Database> buildCompanyTables(const store::Sesion& session, schema::DatabaseKind kind,
                                                  const QString& year, const std::vector<TableRows>& tables) {
    // The year comes from the caller, not from the active company, so another year's file can be
    // built for the same company. No slot is touched.
    return buildTables(session.RutaDatos, schema::databaseFileName(kind, session.empresa().codigo, year),
                       kind, tables);
}

} // namespace testkit
