#include "entorno_imprgast.h"

#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

namespace obrant::prueba {
namespace {

using Filas = std::vector<QStringList>;

testkit::Row convenio(const char* codigo, const char* nombre, const char* categoria, const char* nombreCat,
                      const char* concepto) {
    return testkit::rowWith(
        21, {{0, codigo}, {1, nombre}, {2, categoria}, {3, nombreCat}, {4, concepto}, {5, "TEXTO"}});
}

testkit::Row lineaEmpleado(const char* mes, const char* empleado, const char* situacion,
                           const char* concepto) {
    return testkit::rowWith(20, {{0, mes}, {1, empleado}, {2, situacion}, {3, concepto}, {4, "TEXTO"}});
}

// The agreement concept lines of the three levels, on top of the company of the incidents.
class ImprgastConvenios : public EntornoImprgast {
protected:
    ImprgastConvenios() {
        sesion.putTable(ranuras::ConGeneralConceptos,
                        {convenio("0000002", "COMERCIO", "01", "DEPENDIENTE", "001"),
                         convenio("0000001", "METAL", "02", "OFICIAL", "004"),
                         convenio("0000001", "METAL", "01", "PEON", "001"),
                         convenio("0000001", "METAL", "02", "OFICIAL", "001")});
        sesion.putTable(ranuras::ConEmpresaConceptos,
                        {convenio("0000005", "EMPRESA", "03", "ENCARGADO", "002")});
        sesion.putTable(ranuras::ConTrabajadorConceptos, {lineaEmpleado("02", "00007", "001", "004"),
                                                          lineaEmpleado("01", "00008", "002", "004"),
                                                          lineaEmpleado("01", "00007", "001", "010"),
                                                          lineaEmpleado("01", "00007", "001", "004")});
        sesion.putTable(ranuras::Listados);
        sesion.putTable(ranuras::ListadosTRA);
    }
};

// Each agreement window lists the concept lines of its level from the criteria as checked and completed:
// the agreements' categories, the lines of one category, the lines of employees by month; every key shows
// where it changes.
TEST_F(ImprgastConvenios, EachAgreementWindowListsItsLevel) {
    const QString hoy = "     " + rt::dateText(rt::Today());
    const struct {
        const char* ventana;
        const char* opcion; // the option chosen first, if any
        QStringList campos; // rows 1, 3, 5 as typed; null for a hidden row
        Filas filas;
        QString titulo;
        QStringList nombres; // the names the checks wrote beside the fields
        int ancho;           // the first column's width as the listing gives it
    } casos[] = {
        {"MConGeneral",
         nullptr,
         {"1", ""},
         {{"0000001", "METAL", "01", "PEON"},
          {"", "", "02", "OFICIAL"},
          {"0000002", "COMERCIO", "01", "DEPENDIENTE"}},
         "Listados de Conceptos Generales" + hoy,
         {"METAL", "COMERCIO"},
         900},
        {"MConGeneral",
         "Option1",
         {"1", ""},
         {{"001", "TEXTO", "", ""}, {"004", "TEXTO", "", ""}},
         "Listados de Conceptos Generales por Categorias" + hoy,
         {"METAL", "OFICIAL"},
         200},
        {"MConGeneral", nullptr, {"2", "1"}, {}, "", {"COMERCIO", "METAL"}, 0},
        {"MConEmpresa",
         nullptr,
         {"", ""},
         {{"0000005", "EMPRESA", "03", "ENCARGADO"}},
         "Listados de Conceptos Generales" + hoy,
         {"EMPRESA", "EMPRESA"},
         900},
        {"MConTrabajador",
         nullptr,
         {QString(), "7", "7"},
         {{"01", "001", "004", "TEXTO"}, {"", "001", "010", "TEXTO"}, {"02", "001", "004", "TEXTO"}},
         "Conceptos del trabajador PEREZ GOMEZ, ANA " + hoy,
         {"", "PEREZ GOMEZ, ANA", "PEREZ GOMEZ, ANA"},
         400},
        {"MConTrabajador",
         "Option2",
         {"1", "7", ""},
         {{"PEREZ GOMEZ, ANA", "001", "004", "TEXTO"},
          {"", "001", "010", "TEXTO"},
          {"RUIZ LOPEZ, LUIS", "002", "004", "TEXTO"}},
         "Conceptos del trabajador PEREZ GOMEZ, ANA al trabajador RUIZ LOPEZ, LUIS de Enero  " + hoy,
         {"Enero", "PEREZ GOMEZ, ANA", "RUIZ LOPEZ, LUIS"},
         900},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.ventana + (" " + c.campos.join('-'))).toStdString());
        forms::ScriptedMessages avisos;
        Rejilla r;
        QStringList nombres;
        abreDesde(c.ventana, [&](forms::Ventana& d) {
            if (c.opcion) d.get<forms::OptionButton>(c.opcion, 1).SetValue(true);
            for (int i = 0; i < c.campos.size(); ++i)
                if (!c.campos[i].isNull()) escribe(d, 1 + 2 * i, c.campos[i]);
            for (int i = 0; i < c.campos.size(); ++i) nombres << testkit::boxText(d, 2 + 2 * i);
            r = imprime(d, 4);
        });
        EXPECT_EQ(nombres.mid(int(c.campos.size() - c.nombres.size())), c.nombres);
        EXPECT_EQ(r.filas, c.filas);
        EXPECT_EQ(r.titulo, c.titulo);
        EXPECT_EQ(avisos.prompts(),
                  c.filas.empty() ? QStringList{"Error, no se encontro ese dato"} : QStringList());
        if (r.abierta) {
            // The employees' grid keeps its widths (to the pixel); the others give the first column the room
            // left.
            if (QString(c.ventana) == "MConTrabajador") {
                EXPECT_NEAR(r.anchos[0], c.ancho, 15);
            } else {
                EXPECT_GT(r.anchos[0], c.ancho);
            }
        }
    }
}

// A category looked up or left empty needs its agreement first.
TEST_F(ImprgastConvenios, ACategoryNeedsItsAgreement) {
    abreDesde("MConEmpresa", [&](forms::Ventana& d) {
        d.get<forms::OptionButton>("Option1", 1).SetValue(true);
        EXPECT_EQ(d.control("Label1", 1).prop("Caption").toString(), "  Convenio");
        EXPECT_EQ(d.control("Label1", 3).prop("Caption").toString(), "  Categoría");
        testkit::press(d, "Image1", 3);
        EXPECT_EQ(mensajes.prompts(), QStringList{"Debe Introducir un Convenio"});
        EXPECT_EQ(d.ActiveControl(), &d.control("Text1", 1));
        d.get<forms::OptionButton>("Option1", 0).SetValue(true);
        EXPECT_EQ(d.control("Label1", 3).prop("Caption").toString(), "  A Convenio");
    });
}

// The agreement lookups cut the code and the name out of the line picked; an employee is named as the
// payslips name him.
TEST_F(ImprgastConvenios, AgreementLookupsFillTheRow) {
    abreDesde("MConGeneral", [&](forms::Ventana& d) {
        const testkit::LookupList convenios =
            testkit::pickFromLookup([&] { testkit::press(d, "Image1", 1); }, "METAL");
        EXPECT_EQ(convenios.title, "Consulta de Conceptos");
        EXPECT_EQ(testkit::boxText(d, 1), "0000001");
        EXPECT_EQ(testkit::boxText(d, 2).trimmed(), "METAL");
        d.get<forms::OptionButton>("Option1", 1).SetValue(true);
        testkit::setBox(d, 1, "0000001");
        const testkit::LookupList categorias =
            testkit::pickFromLookup([&] { testkit::press(d, "Image1", 3); }, "OFICIAL");
        EXPECT_EQ(categorias.trimmedLines(), QStringList({"PEON             01", "OFICIAL          02"}));
        EXPECT_EQ(testkit::boxText(d, 3) + " " + testkit::boxText(d, 4).trimmed(), "02 OFICIAL");
    });
    abreDesde("MConTrabajador", [&](forms::Ventana& d) {
        testkit::pickFromLookup([&] { testkit::press(d, "Image1", 5); }, "RUIZ");
        EXPECT_EQ(testkit::boxText(d, 5) + " " + testkit::boxText(d, 6), "00008 RUIZ LOPEZ, LUIS");
    });
}

// Two names of the accounting product's windows and of the contract-model 09 window, over stand-in tables:
// the concepts of slot 302 fill their rows from any key and are checked as they are left; the contracts
// of slot 469 are checked as the incidents are, and their print builds the special-situation listing
// without showing it.
TEST_F(ImprgastConvenios, OtherCallerNamesWorkOverTheirTables) {
    const auto contable = dao::DBEngine::CreateDatabase(sesion.session.RutaDatos + "CONTA.MDB");
    contable->Execute("CREATE TABLE Conceptos (campo0 TEXT(5), campo1 TEXT(30))");
    contable->Execute("CREATE INDEX Icampo0 ON Conceptos (campo0)");
    contable->Execute("CREATE TABLE Contratos (campo0 TEXT(5), campo1 TEXT(35))");
    contable->Execute("CREATE INDEX ICampo0_1 ON Contratos (campo0, campo1)");
    testkit::addRows(*contable, "Conceptos", {{"00002", "VENTAS"}, {"00001", "CUOTAS"}, {"00009", "OTROS"}});
    testkit::addRows(*contable, "Contratos", {{"00008", "RUIZ, LUIS"}, {"00002", "ALBA, JUAN"}});
    for (const auto& [ranura, tabla] : {std::pair{302, "Conceptos"}, std::pair{469, "Contratos"}}) {
        auto rs = contable->OpenRecordset(tabla, dao::dbOpenTable);
        rs->setIndex(ranura == 302 ? "Icampo0" : "ICampo0_1");
        sesion.session.MiT[ranura] = rs;
    }
    abreDesde("Mconma01", [&](forms::Ventana& d) {
        testkit::enterBox(d, 1);
        testkit::pressKey(d, Qt::Key_F5);
        EXPECT_EQ(testkit::boxText(d, 1) + " " + testkit::boxText(d, 2), "00001 CUOTAS");
        testkit::setBox(d, 3, "2");
        testkit::pressKey(d, Qt::Key_Tab);
        EXPECT_EQ(testkit::boxText(d, 3) + " " + testkit::boxText(d, 4), "00002 VENTAS");
        testkit::setBox(d, 3, "7");
        testkit::pressKey(d, Qt::Key_Tab);
        EXPECT_EQ(testkit::boxText(d, 3) + testkit::boxText(d, 4), "")
            << "not found: emptied, without a word";
    });
    EXPECT_EQ(mensajes.prompts(), QStringList());
    int rejillas = 0;
    forms::InterceptModal rejilla([&](forms::Ventana&) { ++rejillas; });
    abreDesde("MCON09", [&](forms::Ventana& d) {
        escribe(d, 1, "5");
        EXPECT_EQ(mensajes.prompts(), QStringList{"No Existe ese Trabajador"});
        testkit::enterBox(d, 1);
        testkit::pressKey(d, Qt::Key_Return);
        EXPECT_EQ(testkit::boxText(d, 1) + " " + testkit::boxText(d, 2), "00002 ALBA, JUAN");
        escribe(d, 3, "8");
        testkit::press(d, "Impresora");
    });
    EXPECT_EQ(rejillas, 0);
    const auto listado = dao::DBEngine::OpenDatabase(sesion.session.RutaDatos + "NOM00001.MDB")
                             ->OpenRecordset("ListadosNOM", dao::dbOpenTable);
    EXPECT_EQ(testkit::rowsOf(*listado, 3), Filas({{"00008", "RUIZ, LUIS", "1 Vacaciones"}}));
}

} // namespace
} // namespace obrant::prueba
