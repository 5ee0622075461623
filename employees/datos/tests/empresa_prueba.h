#pragma once

#include "testkit/session_fixture.h"

#include <QString>
#include <map>
#include <vector>

namespace obrant_prueba {

// Keeps the numbers of the errors the session's error box was given.
class AvisosGrabados : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override { errores.push_back(error.number()); }
    std::vector<int> errores;
};

// A session over a temporary data folder for company 00001 in the active year given, whose error box
// keeps what it is given.
struct Empresa : testkit::SessionFixture<> {
    explicit Empresa(const QString& anio = QStringLiteral("01"));

    // Builds tables of the company-year database of a two-digit year.
    std::shared_ptr<dao::Database> anio(const QString& anio,
                                        const std::vector<testkit::TableRows>& tablas) const {
        return buildCompanyTables(schema::DatabaseKind::CompanyYear, anio, tablas);
    }
    // The rows of a table of a company-year database in key order, the first `campos` fields of each.
    std::vector<QStringList> filas(const QString& anio, const QString& tabla, int campos) const;

    AvisosGrabados avisos;
};

} // namespace obrant_prueba
