// The employee import reached from the main menu's entry "Importación de Trabajadores D.O.S." with the real
// migration library, over the active company 00001 of 2001 and the DOS employee file of the program folder.
#include "main/app/menuih.h"
#include "migration/dos/tests/entorno_dos.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "store/schema/company_opening.h"
#include "store/schema/database_files.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/year_upgrade.h"
#include "testkit/printers.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "platform/forms/layout_check.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/runtime/dates.h"

#include <QApplication>
#include <QMenu>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

using Fila = QStringList;
using traspaso::prueba::registroDos;

// Each test gets a new fixture with a company open, no workers in its tables and the two DOS files
// written. Tests act through abre and read the outcome through empleados and mensajes.
class ImportacionDosMenu : public ::testing::Test {
protected:
    ImportacionDosMenu() {
        // The fixed day agrees with the company date 05/03/01 and the working year 01 set below,
        // so results do not depend on the day of the run.
        rt::setClock([] { return QDateTime(QDate(2001, 3, 5), QTime(9, 0)); });
        ventana.Show();
        testkit::setCompany(sesion, {"00001", "TALLERES ZUBIRI, S.L.", "01", "05/03/01", " ", "166,386"});
        sesion.AnioTrabajo = "01";
        // The year's reference tables are not what these tests look at: the start told of them already.
        sesion.anioSinTablasAvisado = sesion.AnioTrabajo;
        // Each update comes before the opening of the same group of files, and AnioTrabajo is set
        // earlier because the yearly files depend on it.
        schema::ActualizaFicherosGenerales(sesion);
        schema::AbreFicherosGenerales(sesion);
        schema::ActualizaBaseAnual(sesion);
        schema::AbreFicherosEmpresa(sesion);
        // Company 00002 exists too, so a refusal to import into it is about its not being active,
        // not about an unknown code.
        testkit::addRows(*dao::DBEngine::OpenDatabase(sesion.RutaDatos + schema::kGeneralFile), "Empresas",
                         {testkit::rowWith({{0, "00001"}, {5, "TALLERES ZUBIRI, S.L."}}),
                          testkit::rowWith({{0, "00002"}, {5, "OTRA, S.A."}})});
        // One person twice (DOS codes 012 of 1990 and 015 of 1995), another once; a concept line each.
        const auto trabajador = [](const char* codigo, const char* ss, const char* nombre, const char* alta) {
            // Each pair is a position and the text put there. The widths matter: a three-character
            // codigo at 6 ends where ss begins at 9, and twelve characters of ss end where nombre
            // begins at 21.
            return registroDos(1007, {{6, codigo}, {9, ss}, {21, nombre}, {250, alta}, {734, "0000003"}});
        };
        // The shared social security number makes 012 and 015 one worker, 00012, with situations
        // 001 and 002. Dates are day, month and two-digit year: 010390 is read back as 01/03/1990
        // and 150301 as 15/03/2001.
        programa.writeFile("Tra00001.Dat",
                           trabajador("012", "281111111111", "GARCIA LOPEZ JUAN", "010390") +
                               trabajador("015", "281111111111", "GARCIA LOPEZ JUAN", "010595") +
                               trabajador("020", "289999999999", "PEREZ GIL ANA", "150301"));
        QByteArray conceptos;
        // The lines are keyed by DOS code, so the one for 015 must end up under worker 00012,
        // situation 002.
        for (const char* t : {"012", "015", "020"})
            conceptos += registroDos(101, {{4, "01"}, {6, t}, {9, "001"}, {12, "SAL.BASE"}, {35, "  95000"}});
        programa.writeFile("Con00001.Dat", conceptos);
    }
    // Popup menus are top-level widgets and could stay open after a test, so they are hidden here.
    // The clock is global and is reset so that 2001 does not leak into later tests.
    ~ImportacionDosMenu() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->hide();
        rt::setClock({});
    }

    // The workers, situations and concept lines of the main program's tables.
    std::array<std::vector<Fila>, 3> empleados() {
        // Rows become plain text, so two snapshots can be compared with ==. The numbers limit the
        // columns read: 4, 4 and 20.
        return {testkit::rowsOf(*sesion.tabla(ranuras::TrabajadoresFijo), 4),
                testkit::rowsOf(*sesion.tabla(ranuras::TrabajadoresVar), 4, "dd/mm/yyyy"),
                testkit::rowsOf(*sesion.tabla(ranuras::ConTrabajadorConceptos), 20)};
    }
    // One opening of the window from the menu, the user acting on it.
    void abre(const std::function<void(forms::Ventana&)>& usuario) {
        // A failed ASSERT in this lambda leaves only the lambda: with another window usuario is
        // not called, and abre goes on to the count check.
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            ASSERT_EQ(v.Name(), "MTraMa01");
            usuario(v);
        });
        ventana.pulsa("mnu_itd");
        ASSERT_EQ(intercepta.count(), 1);
    }

    // Members are built in this order and destroyed in reverse. ventana takes sesion by reference,
    // so sesion must stay declared before it.
    testkit::TempRegistry programa{{"Estadol", "Marcoll", "Traspaso", "Vistor"}};
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    MENUIH ventana{sesion};
};

// The twelve columns between the first seven and the last of a concept line: 7 + 12 + 1 makes the
// 20 that empleados reads.
const Fila Marcas = {" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", "0"};

TEST_F(ImportacionDosMenu, AnEmptyCodeProposesTheActiveCompanyWhoseWorkersAreImportedOnceForAll) {
    abre([&](forms::Ventana& v) {
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
        // The box is emptied explicitly, so the code seen after Return is the window's own
        // proposal and not typed text.
        testkit::typeInto(v, 1, "");
        testkit::pressKey(v, Qt::Key_Return);
        EXPECT_EQ(testkit::boxText(v, 1), "00001");
        EXPECT_EQ(v.control("Text2", 2).prop("Text").toString(), "TALLERES ZUBIRI, S.L.");
        testkit::press(v, "PasoW");
        // The progress bar and its label must be hidden again once the import has ended.
        EXPECT_FALSE(v.control("Bar1").Visible());
        EXPECT_FALSE(v.control("Label2", 0).Visible());
        testkit::press(v, "Salir");
    });
    // Three DOS records count as 2 workers with 3 situations. The closing notice about work
    // centres is expected because the fixture adds none.
    const QString terminada =
        QString::fromUtf8("Importación terminada. Datos escritos en ") + sesion.RutaDatos +
        QString::fromUtf8(":\n- Trabajadores: 2, con 3 situaciones.\n- Convenios de los "
                          "trabajadores: 3 líneas.\n\nLa empresa 00001 no tiene ningún "
                          "centro de trabajo en el año 01: antes de abrir sus trabajadores o "
                          "su histórico, dé de alta un centro en Archivos › Centros.");
    EXPECT_EQ(mensajes.prompts(), QStringList({terminada}));
    const auto primera = empleados();
    // The single DOS name is split into two surnames and a given name, and the code is padded from
    // three digits to five.
    EXPECT_EQ(primera[0],
              std::vector<Fila>({{"00012", "GARCIA", "LOPEZ", "JUAN"}, {"00020", "PEREZ", "GIL", "ANA"}}));
    EXPECT_EQ(primera[1], std::vector<Fila>({{"00012", "001", "", "01/03/1990"},
                                             {"00012", "002", "", "01/05/1995"},
                                             {"00020", "001", "", "15/03/2001"}}));
    EXPECT_EQ(primera[2],
              std::vector<Fila>(
                  {Fila{"01", "00012", "001", "001", "SAL.BASE", "   ", " "} + Marcas + Fila{"  95000"},
                   Fila{"01", "00012", "002", "001", "SAL.BASE", "   ", " "} + Marcas + Fila{"  95000"},
                   Fila{"01", "00020", "001", "001", "SAL.BASE", "   ", " "} + Marcas + Fila{"  95000"}}));

    // Again, the overwrite answered Yes: the same rows, no concept line twice.
    mensajes.answer(forms::vbYes);
    // The Yes is queued beforehand because the question comes up while abre is still running. The
    // short code 1 must be taken as 00001.
    abre([&](forms::Ventana& v) {
        testkit::typeInto(v, 1, "1");
        testkit::press(v, "PasoW");
    });
    // mensajes keeps the prompts of the whole test, so the first import's message leads the list.
    EXPECT_EQ(mensajes.prompts(),
              QStringList(
                  {terminada,
                   QString::fromUtf8("Atencion: Existen trabajadores dados de alta para esta empresa ¿desea "
                                     "sobreescribirlos?\nSe sustituirán los datos y las situaciones de los "
                                     "trabajadores que trae el fichero: 00012, 00020. Los demás "
                                     "trabajadores de la empresa no cambian."),
                   terminada}));
    // Comparing whole snapshots catches duplicated workers, situations and concept lines alike.
    EXPECT_EQ(empleados(), primera);
}

// What the window refuses imports nothing and says why; Escape closes it only while the box holds no code.
TEST_F(ImportacionDosMenu, TheWindowRefusesWhatItCannotImport) {
    // The text of caso is more than a label: names that begin with Escape take the key path below
    // instead of pressing PasoW. An empty mensaje means that no prompt may appear.
    const struct {
        const char* caso;
        const char* activa;
        const char* codigo; // nullptr: Escape with the box as it opens
        const char* mensaje;
    } casos[] = {
        {"Escape", "00001", nullptr, ""},
        {"Escape over a code", "00001", "1", ""},
        {"another company", "00001", "2", "Solo se pueden importar trabajadores en la empresa activa 00001"},
        {"no active company", "", "1", "Debe Seleccionar una Empresa Activa"},
        {"no active company and no code", "", "", "Es preciso especificar Empresa :"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The active code is written straight into the session record, and every case sets it
        // because the previous one may have left it empty.
        records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, caso.activa);
        // Prompts pile up over the cases, so only those after this count belong to the current
        // one.
        const qsizetype antes = mensajes.prompts().size();
        abre([&](forms::Ventana& v) {
            if (!caso.codigo) {
                testkit::pressKey(v, Qt::Key_Escape);
                EXPECT_FALSE(v.isVisible());
                return;
            }
            testkit::typeInto(v, 1, caso.codigo);
            if (QString(caso.caso).startsWith("Escape")) {
                testkit::pressKey(v, Qt::Key_Escape);
                EXPECT_TRUE(v.isVisible());
                return;
            }
            testkit::press(v, "PasoW");
        });
        EXPECT_EQ(mensajes.prompts().mid(antes), *caso.mensaje ? QStringList({caso.mensaje}) : QStringList());
    }
    // The last cases leave the active code empty, so it is restored before the company's files are
    // reopened and checked for workers.
    records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, "00001");
    schema::AbreFicherosEmpresa(sesion);
    EXPECT_TRUE(empleados()[0].empty());
}

} // namespace
} // namespace app::prueba
