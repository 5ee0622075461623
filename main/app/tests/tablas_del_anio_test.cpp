/*
 * Checks the warning given when databases are opened for a working year that has no reference
 * tables. The fixture prepares a temporary program with one company, and each call to abre opens
 * the databases again for a two-digit year and returns the texts shown. The session lives through
 * the whole test, so what one opening leaves in it affects the next, and the order of the calls
 * matters.
 */
#include "main/app/arranque.h"
#include "main/app/tests/pantalla_grabada.h"
#include "platform/dao/dao.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/database_files.h"
#include "testkit/registry.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

class ErroresGrabados : public store::Avisos {
public:
    // Keeps only the number, enough for abre to require that no error was reported.
    void MuestraError(const rt::Error& error) override { errores << error.number(); }
    QList<int> errores;
};

// Company 00001 over a data folder that holds the shipped template of 2002 only.
class TablasDelAnioTest : public ::testing::Test {
protected:
    TablasDelAnioTest() {
        sesion.RutaPrograma = programa.programFolder();
        sesion.RutaDatos = programa.dataFolder();
        sesion.avisos = &avisos;
        const QString plantilla = schema::templateFileName("02");
        EXPECT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/plantillas/" + plantilla,
                                programa.dataFolder() + plantilla));
        // The general databases, then the company on file.
        sesion.AnioTrabajo = "02";
        EXPECT_TRUE(abreDatos(sesion, pantalla));
        dao::DBEngine::OpenDatabase(programa.dataFolder() + schema::kGeneralFile)
            ->Execute("INSERT INTO Empresas (campo0) VALUES ('00001')");
    }

    // The databases opened for the company in the working year `anio`; the messages shown meanwhile.
    QStringList abre(const QString& anio) {
        sesion.AnioTrabajo = anio;
        sesion.ponAnioEmpresa(anio);
        records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, "00001");
        // Drops earlier messages so the result covers this opening alone. The error list is not
        // cleared, so an error from any previous opening also fails the check below.
        pantalla.mensajes.clear();
        EXPECT_TRUE(abreDatos(sesion, pantalla));
        EXPECT_EQ(avisos.errores, QList<int>());
        QStringList textos;
        for (const auto& m : pantalla.mensajes) {
            EXPECT_EQ(m.estilo, 48);
            textos << m.texto;
        }
        return textos;
    }

    // Takes the four-digit year, unlike abre: abre("03") is compared with aviso("2003"). The whole
    // text must match.
    static QString aviso(const QString& anio) {
        return "El año de trabajo " + anio +
               " no tiene tablas de contratos, cotización ni I.R.P.F. (el programa las trae para 2002), así "
               "que "
               "las consultas y los cálculos sobre ellas no encontrarán nada. Elija un año que las tenga en "
               "Utilidades, \"Selección de Empresa, año y fecha activos\", o traspase las del año anterior "
               "en "
               "Utilidades, \"Actualización datos y traspaso de años anteriores\".";
    }

    testkit::TempRegistry programa{{"Estadol", "Marcoll"}};
    // Declared before sesion, which holds a pointer to it, so it is destroyed after sesion.
    ErroresGrabados avisos;
    SesionPrograma sesion;
    PantallaGrabada pantalla;
};

TEST_F(TablasDelAnioTest, AYearWithoutReferenceTablesIsToldOnceWithWhatToDo) {
    EXPECT_EQ(abre("02"), QStringList());
    EXPECT_EQ(abre("03"), QStringList{aviso("2003")});
    EXPECT_EQ(abre("03"), QStringList()) << "told once";
    EXPECT_EQ(abre("04"), QStringList{aviso("2004")});

    // Rolled over into 2005, one of its tables is enough.
    abre("05");
    auto base = dao::DBEngine::OpenDatabase(
        programa.dataFolder() + schema::databaseFileName(schema::DatabaseKind::YearReference, {}, "05"));
    base->Execute("INSERT INTO Contratos (campo0, campo1) VALUES ('100', '1')");
    // The first opening of 2005 ran without the row, and a year is told only once. Forgetting that
    // here means the empty result below comes from the Contratos row, not from the earlier
    // warning.
    sesion.anioSinTablasAvisado.clear();
    EXPECT_EQ(abre("05"), QStringList());
}

} // namespace
} // namespace app::prueba
