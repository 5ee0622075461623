#include "taxforms/core/ejercicio_fiscal.h"

#include "store/schema/ranuras.h"
#include "store/session/sesion.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include "platform/dao/recordset.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>

namespace fiscarn::prueba {
namespace {

// Every year of two centuries, 2001 in use and the tax-forms databases of the years at the edges of the
// century the program gives two digits in the data folder (1951 and 2050, 1999 and 2000), each of a layout
// that lacks N110: a year has a database exactly when its file's two digits give it back, that database
// opens brought to the current layout, and any other year is told with its file and that file's own year.
TEST(EjercicioFiscal, AYearHasADatabaseOnlyWhenItsTwoDigitsGiveItBack) {
    const testkit::TempProgramFolder programa;
    store::Sesion sesion;
    sesion.RutaDatos = programa.dataFolder();
    sesion.AnioTrabajo = QStringLiteral("01");
    for (const char* cifras : {"00", "50", "51", "99"})
        testkit::buildTables(sesion.RutaDatos, QStringLiteral("TRIBEL%1.MDB").arg(cifras),
                             schema::DatabaseKind::TaxForms, {{"C190", {}}});
    const std::set<int> conBase = {1951, 1999, 2000, 2001, 2050};
    for (int numero = 1900; numero <= 2099; ++numero) {
        const QString anio = QString::number(numero);
        SCOPED_TRACE(anio.toStdString());
        const TributosEjercicio tributos = TributosDelEjercicio(sesion, anio);
        const QString fichero =
            QDir::toNativeSeparators(sesion.RutaDatos + "TRIBEL" + anio.right(2) + ".MDB");
        const QString suyo = QString::number(numero % 100 <= 50 ? 2000 + numero % 100 : 1900 + numero % 100);
        ASSERT_EQ(tributos.existe(), conBase.count(numero) == 1);
        if (tributos.existe()) {
            if (!tributos.enUso) {
                EXPECT_NO_THROW(tributos.tabla(ranuras::N110));
            }
        } else if (suyo != anio) {
            EXPECT_EQ(SinBaseDelEjercicio(sesion, anio), "El ejercicio " + anio +
                                                             " no tiene base de datos de Hacienda (" +
                                                             fichero + " es la del ejercicio " + suyo + ")");
        } else {
            EXPECT_EQ(SinBaseDelEjercicio(sesion, anio),
                      "El ejercicio " + anio + " no tiene base de datos de Hacienda (" + fichero + ")");
        }
    }
}

} // namespace
} // namespace fiscarn::prueba
