#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "testkit/session_fixture.h"

#include <QString>
#include <map>

namespace datos_calculo {

// A row of a shipped table given by field position; the fields not named are Null.
inline testkit::Row fila(const std::map<int, rt::Variant>& campos) {
    return testkit::rowWith(campos);
}

// A contribution-document line of the history: kind, month, worker, situation, line number, epigraph,
// base days, base key, base amount, deduction days, deduction key, currency.
struct LineaTc {
    const char* tipo;
    const char* mes;
    const char* trabajador;
    const char* situacion;
    int linea;
    const char* epigrafe;
    const char* dias;
    const char* clave;
    const char* importe;
    const char* diasDeduccion;
    const char* claveDeduccion;
    const char* moneda;
};
testkit::Row filaTc(const LineaTc& linea);

// The test kit's session over a temporary program folder for company 00001, whose active-company record
// holds the euro rate given.
struct Empresa : testkit::SessionFixture<> {
    explicit Empresa(const QString& cambioEuro = QStringLiteral("200"));

    // Builds tables of the company-year database of a two-digit year.
    std::shared_ptr<dao::Database> anio(const QString& anio,
                                        const std::vector<testkit::TableRows>& tablas) const {
        return buildCompanyTables(schema::DatabaseKind::CompanyYear, anio, tablas);
    }
    // Builds tables of the company database.
    std::shared_ptr<dao::Database> empresa(const std::vector<testkit::TableRows>& tablas) const {
        return buildCompanyTables(schema::DatabaseKind::Company, {}, tablas);
    }

    // The names the payroll tests give the folder and the session.
    testkit::TempProgramFolder& carpeta = folder;
    store::Sesion& sesion = session;
};

// The state of a normal payslip of company 00001, worker 00007, situation 002, in the month and year given,
// without a reference agreement.
rendak::EstadoCalculo estado(const char* moneda, const char* mes, const char* anio);

} // namespace datos_calculo
