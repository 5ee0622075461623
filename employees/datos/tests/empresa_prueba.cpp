/*
 * Sets up the test session with company 00001 active and its error box replaced by one that
 * records, and reads company-year tables back from disk.
 */
#include "empresa_prueba.h"

#include "store/schema/database_files.h"

namespace obrant_prueba {

Empresa::Empresa(const QString& anio) : SessionFixture(anio) {
    store::EmpresaActiva empresa;
    empresa.codigo = QStringLiteral("00001");
    empresa.anio = anio;
    setCompany(empresa);
    session.avisos = &avisos;
}

std::vector<QStringList> Empresa::filas(const QString& anio, const QString& tabla, int campos) const {
    const QString ruta =
        schema::databasePath(session, schema::DatabaseKind::CompanyYear, QStringLiteral("00001"), anio);
    auto t = dao::DBEngine::OpenDatabase(ruta)->OpenRecordset(tabla);
    // Rows come out by the first three fields, so tests can address them by position.
    t->setIndex(QStringLiteral("ICampo0_1_2"));
    return testkit::rowsOf(*t, campos);
}

} // namespace obrant_prueba
