// The employee agreement window fills a month from the employee's month before or from the company agreement
// of his situation; what it brings is stored by the save alone.
#include "entorno_convenio_trabajador.h"
#include "entorno_pactor.h"

#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "testkit/failing_table.h"
#include "testkit/session_fixture.h"

namespace pactor::prueba {
namespace {

namespace ep = campos::ConEmpresaPagas;

const QString Sobreescribir = "Tiene datos almacenados para ese mes, trabajador y situación \r" +
                              QString(27, u' ') + "¿desea sobreescribirlos?";
const QString SinGrabar = "No se han guardado los datos transferidos del convenio de la empresa ";
const QString Grabarlos = "\r" + QString(39, u' ') + "¿desea grabarlos?";

// Agreement 0000001 of the company: category 01 with a base salary line stored twice and a bonus line, and
// its extras with a first pay in July; Ana and Luis in category 01.
class TrasladoTrabajadorTest : public EntornoConvenioTrabajador {
protected:
    TrasladoTrabajadorTest() {
        convenioEmpresa({"001", "001", "007"});
        categoria("00001", "01");
        categoria("00002", "01");
    }

    QString salida() {
        const auto preguntas = mensajes.prompts().filter(SinGrabar);
        return preguntas.isEmpty() ? QString() : preguntas.last();
    }
};

TEST_F(TrasladoTrabajadorTest, TheKeyMustBeWhole) {
    auto v = abre();
    const struct {
        const char* mes;
        const char* trabajador;
        const char* aviso;
        int caja;
    } casos[] = {
        {"", "", "     Es preciso introducir el Mes", 1},
        {"5", "", "Es preciso introducir el código del trabajador", 2},
    };
    for (const auto& c : casos) {
        testkit::setBox(*v, 1, c.mes);
        testkit::setBox(*v, 2, c.trabajador);
        testkit::press(*v, "TrasladarDatos");
        EXPECT_EQ(mensajes.prompts().last(), c.aviso);
        EXPECT_EQ(v->ActiveControl(), &v->control("Text1", c.caja));
    }
    EXPECT_EQ(lineas(*v), QStringList());
}

// The month before is the source: its lines and its extras come on show under the month being filled,
// and the save stores them there.
TEST_F(TrasladoTrabajadorTest, TheEmployeesMonthBeforeIsBroughtAndTheSaveStoresIt) {
    auto v = abre();
    clave(*v, "4", "1");
    testkit::press(*v, "TrasladarDatos");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << "April has no lines: no question";
    EXPECT_EQ(lineas(*v), QStringList({"001", "004"}));
    EXPECT_EQ(extra(*v, 65), "03") << "March's seniority step";
    EXPECT_EQ(cajas(*v, 3), QStringList({"04", "00001", "001"}));
    EXPECT_EQ(lineasGuardadas().filter("04 00001").size(), 0) << "nothing written before the save";
    v->control("Text2", 1).setProp("Text", QString());
    testkit::press(*v, "Grabar");
    EXPECT_EQ(lineasGuardadas().filter("04 00001").size(), 2);
    EXPECT_TRUE(pagasGuardadas().contains("04 00001 001 03 30"));
}

// With lines stored, the user is asked first: No changes nothing, and leaving asks nothing of a transfer;
// Yes brings the company agreement (February has nothing), the stored lines staying until the save.
TEST_F(TrasladoTrabajadorTest, StoredLinesAreReplacedOnlyWhenTheUserSaysSo) {
    auto v = abre();
    clave(*v, "3", "2");
    mensajes.answer(forms::vbNo);
    testkit::press(*v, "TrasladarDatos");
    EXPECT_EQ(mensajes.prompts(), QStringList{Sobreescribir});
    EXPECT_EQ(lineas(*v), QStringList({"001", "004"}));
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "TrasladarDatos");
    // The company's two equal lines show once.
    EXPECT_EQ(lineas(*v), QStringList({"001", "007"}));
    EXPECT_EQ(extra(*v, 1), "07");
    EXPECT_EQ(lineasGuardadas().filter("03 00002").size(), 2);
    EXPECT_TRUE(lineasGuardadas().contains("03 00002 001 004 L 500"));

    mensajes.answer(forms::vbYes);
    testkit::press(*v, "Salir");
    EXPECT_EQ(salida(), SinGrabar + Grabarlos);
    EXPECT_EQ(lineasGuardadas().filter("03 00002"),
              QStringList({"03 00002 001 001 TM 150000", "03 00002 001 007 TM 8000"}));
    EXPECT_TRUE(pagasGuardadas().contains("03 00002 001  "));
}

// A save that fails after Yes keeps the window and what it brought, and the next exit asks again.
TEST_F(TrasladoTrabajadorTest, AnExitAfterASaveThatFailedAsksAgain) {
    auto v = abre();
    clave(*v, "4", "1");
    testkit::press(*v, "TrasladarDatos");
    v->control("Text2", 1).setProp("Text", QString());
    {
        testkit::FailingTable falla(schema::activeDatabasePath(e.sesion, schema::DatabaseKind::CompanyYear),
                                    "ConTrabajadorConceptos", "INSERT");
        mensajes.answer(forms::vbYes);
        testkit::press(*v, "Salir");
    }
    EXPECT_TRUE(v->isLoaded());
    EXPECT_EQ(lineas(*v), QStringList({"001", "004"}));
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "Salir");
    EXPECT_FALSE(v->isLoaded());
    EXPECT_EQ(mensajes.prompts().filter(SinGrabar).size(), 2);
    EXPECT_EQ(lineasGuardadas().filter("04 00001").size(), 2);
}

// The company agreement without lines for the category: its extras alone, and the exit says so. Without
// its extras either, nothing was brought and leaving asks nothing.
TEST_F(TrasladoTrabajadorTest, TheCompanyExtrasAloneAndNothingAtAll) {
    categoria("00002", "09");
    auto v = abre();
    clave(*v, "5", "2");
    testkit::press(*v, "TrasladarDatos");
    EXPECT_EQ(lineas(*v), QStringList());
    EXPECT_EQ(extra(*v, 1), "07");
    testkit::press(*v, "Salir");
    EXPECT_EQ(salida(), SinGrabar + "(Pagas...)" + Grabarlos);

    dao::Recordset& pagas = *e.sesion.tabla(ranuras::ConEmpresaPagas);
    pagas.MoveFirst();
    pagas.Edit();
    pagas.setValue(ep::campo0, "0000002");
    pagas.Update();
    const qsizetype antes = mensajes.prompts().size();
    auto w = abre();
    clave(*w, "5", "2");
    testkit::press(*w, "TrasladarDatos");
    testkit::press(*w, "Salir");
    EXPECT_TRUE(mensajes.prompts().mid(antes).filter(SinGrabar).isEmpty());
}

// January comes from December of the year before, read from that year's database when it exists; the
// window's tables stay on the active year, where the save stores the month.
TEST_F(TrasladoTrabajadorTest, JanuaryComesFromTheYearBefore) {
    auto v = abre();
    clave(*v, "1", "1");
    testkit::press(*v, "TrasladarDatos");
    EXPECT_EQ(lineas(*v), QStringList({"001", "007"})) << "no database of 2000: the company agreement";

    testkit::Row diciembre(20, QString());
    diciembre[0] = "12";
    diciembre[1] = "00001";
    diciembre[2] = "001";
    diciembre[3] = "009";
    diciembre[5] = "TM";
    diciembre[19] = "4444";
    testkit::buildCompanyTables(e.sesion, schema::DatabaseKind::CompanyYear, "00",
                                {{"ConTrabajadorConceptos", {diciembre}}, {"ConTrabajadorPagas", {}}});
    testkit::press(*v, "TrasladarDatos");
    EXPECT_EQ(lineas(*v), QStringList({"009"}));
    EXPECT_EQ(cajas(*v, 3), QStringList({"01", "00001", "001"}));
    v->control("Text2", 1).setProp("Text", QString());
    testkit::press(*v, "Grabar");
    EXPECT_TRUE(lineasGuardadas().contains("01 00001 001 009 TM 4444"));
}

} // namespace
} // namespace pactor::prueba
