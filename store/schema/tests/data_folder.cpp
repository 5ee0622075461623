/*
 * Runs tests against a session on a temporary folder. The opening routines work through the shared
 * session, while the lookups open a file afresh on each call. The folder, company and year set in
 * the session survive releaseAll, so a following openAll acts as a second start on the same files.
 */
#include "store/schema/tests/data_folder.h"

#include "store/records/reg_empresa_activa.h"
#include "store/schema/company_opening.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/year_upgrade.h"
#include "store/templates/template_builder.h"

#include <QFileInfo>

namespace schema::testing {

DataFolder::DataFolder() {
    // The trailing slash is required, since path() joins folder and file name by plain
    // concatenation.
    s.RutaDatos = dir.path() + "/";
    activeCompany("00001");
    workingYear("02");
    s.avisos = &avisos;
}

DataFolder::~DataFolder() {
    releaseAll();
}

bool DataFolder::exists(const QString& fichero) const {
    return QFileInfo::exists(path(fichero));
}

store::BaseDatos DataFolder::open(const QString& fichero) const {
    return dao::DBEngine::OpenDatabase(path(fichero));
}

QStringList DataFolder::tables(const QString& fichero) const {
    QStringList names;
    const store::BaseDatos db = open(fichero);
    for (int i = 0; i < db->TableDefs().Count(); ++i) names << db->TableDefs()(i)->Name();
    names.sort(Qt::CaseInsensitive);
    return names;
}

long DataFolder::rows(const QString& fichero, const QString& tabla) const {
    return open(fichero)->OpenRecordset(tabla, dao::dbOpenTable)->RecordCount();
}

void DataFolder::installTemplate(const QString& year) {
    const QString sources = QStringLiteral(TOVEL_TEMPLATE_SOURCES);
    // Year 2002 reads the common and 2002 folders and writes TNOMINA02.MDB.
    templates::buildTemplateDatabase(
        templates::readTemplateSources({sources + "/common", sources + "/" + year}),
        path("TNOMINA" + year.right(2) + ".MDB"));
}

void DataFolder::workingYear(const QString& anio) {
    s.ponAnioEmpresa(anio);
    s.AnioTrabajo = anio;
}

void DataFolder::activeCompany(const QString& codigo) {
    records::empresa_activa::Codigo.graba(s.RegEmpresaActiva, codigo);
}

void DataFolder::openAll() {
    ActualizaFicherosGenerales(s);
    AbreFicherosGenerales(s);
    ActualizaBaseAnual(s);
    AbreFicherosEmpresa(s);
}

void DataFolder::releaseAll() {
    // Recordsets go before the database handles; assign leaves kRecordsetSlots null entries, so
    // MiT can still be indexed by slot afterwards.
    s.MiT.assign(session::kRecordsetSlots, nullptr);
    s.MiBD.reset();
    s.MiBE.reset();
    s.BDAuxiliar.reset();
}

} // namespace schema::testing
