// The concept catalogue, the agreement windows and the formula editors of the agreements library, reached
// from the menu "Convenio" as a user reaches them, with the real library over the program's own data folder.
#include "empresa_creada.h"

#include "main/app/menuih.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/runtime/dates.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"
#include "testkit/printers.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

// Fixture for tests that push entries of the main window's menu. `pulsa` blocks while the window
// it opens is up, so a test does its typing and pressing in a forms::InterceptModal callback,
// which gets each window as it opens. Names, messages and stored rows are compared once `pulsa`
// has returned.
class ConvenioTest : public ::testing::Test {
protected:
    ConvenioTest() {
        // The clock stands still at 5 March 2001, so no date shown or stored depends on the day of
        // the run. The members are already built when this line runs.
        rt::setClock([] { return QDateTime(QDate(2001, 3, 5), QTime(9, 0)); });
        ventana.Show();
        // The company's code goes straight into the session's record: these tests create no
        // company and open no window to choose one.
        records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, "00001");
    }
    // This body runs before the members are destroyed, so a menu left open is hidden while its
    // window still exists. The clock is shared by the whole process and is given back for the next
    // test.
    ~ConvenioTest() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->hide();
        rt::setClock({});
    }

    // The numbers come from the session's table and not from the window, so they show what was
    // really stored.
    QStringList numeros() {
        QStringList lista;
        for (const QStringList& fila : testkit::rowsOf(*sesion.tabla(ranuras::ConceptosNOM), 1))
            lista << fila[0];
        return lista;
    }

    // The order of the members matters: the registry comes first and outlives the rest, and the
    // window, which takes the session by reference, comes last and goes first.
    testkit::TempRegistry programa{{"Estadol", "Marcoll", "Pactor", "Vistor", "Lookra"}};
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    MENUIH ventana{sesion};
};

// The number box is left before the text is set, because leaving it brings up the text of a number
// already stored, which would replace one typed earlier. Without `normal`, box 2 keeps what the
// window put there.
void concepto(forms::Ventana& v, const QString& numero, const QString& normal = {}) {
    testkit::typeInto(v, 1, numero);
    testkit::leaveBox(v);
    if (!normal.isEmpty()) testkit::setBox(v, 2, normal);
}

TEST_F(ConvenioTest, TheConceptCatalogueIsKeptFromItsMenuEntry) {
    QStringList vistas;
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        vistas << v.Name();
        // "Pendientes" opens its list from inside the first window, so this callback is entered
        // again before its first call has ended. At that moment concepts 7, 20 and 150 are stored,
        // hence three rows.
        if (v.Name() == QLatin1String("DbGridListaPen")) {
            EXPECT_EQ(v.get<forms::DataGrid>("DBGrid1").RowCount(), 3);
            return;
        }
        ASSERT_EQ(v.Name(), "MConceptosNom");
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
        const std::pair<const char*, const char*> altas[] = {
            {"7", "HORAS EXTRA"}, {"12", "PLUS"}, {"150", "PAGA"}};
        for (const auto& [numero, texto] : altas) {
            concepto(v, numero, texto);
            testkit::press(v, "Grabar");
        }
        // Number 7 typed again finds its record, and saving it with another text changes that
        // record: the final list holds 007 once.
        concepto(v, "7");
        EXPECT_EQ(testkit::boxText(v, 2), "HORAS EXTRA");
        testkit::setBox(v, 2, "HORAS EXTRAORDINARIAS");
        testkit::press(v, "Grabar");
        // 251 is one past the highest number allowed, so saving it gives the first message and
        // stores nothing.
        concepto(v, "251", "FUERA");
        testkit::press(v, "Grabar");
        // 150 is the first reserved number and its deletion is refused with the second message. 12
        // lies below it and goes without a question.
        concepto(v, "150");
        testkit::press(v, "Borrar");
        concepto(v, "12");
        testkit::press(v, "Borrar");
        // "Fin" shows the last concept and "Inicio" the first. Finding 150 at the end also shows
        // that 251 was not kept.
        testkit::press(v, "Fin");
        EXPECT_EQ(testkit::boxText(v, 1), "150");
        testkit::press(v, "Inicio");
        EXPECT_EQ(testkit::boxText(v, 2), "HORAS EXTRAORDINARIAS");
        concepto(v, "20", "VEINTE");
        testkit::press(v, "Grabar");
        testkit::press(v, "Pendientes");
        testkit::press(v, "Salir");
    });
    ventana.pulsa("mnuconceptosnom");
    EXPECT_EQ(vistas, QStringList({"MConceptosNom", "DbGridListaPen"}));
    EXPECT_EQ(mensajes.prompts(),
              QStringList({"No se puede dar de alta un concepto con codigo mayor a 250",
                           "Los conceptos a partir de 150 estan reservados no pueden ser borrados"}));
    // Numbers are stored with three digits, 7 as 007 and 20 as 020, so their order as text is
    // their order as numbers. 12 was deleted and 251 never stored.
    EXPECT_EQ(numeros(), QStringList({"007", "020", "150"}));
}

TEST_F(ConvenioTest, TheFormulaEditorsOpenFromTheirMenuEntries) {
    QStringList vistas;
    // The callback only looks at each editor and presses nothing, so opening one must by itself
    // bring no message.
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        vistas << v.Name() + " " + v.windowTitle();
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
    });
    ventana.pulsa("mnuformulasgenerales");
    ventana.pulsa("mnuformulasempresa");
    EXPECT_EQ(vistas, QStringList({"MFormulasGEN Formulas Generales", "MFormulasEmp Formulas por Empresa"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// The employee agreement window opens from its entry beside the agreement windows.
TEST_F(ConvenioTest, TheEmployeeAgreementWindowOpensFromItsMenuEntry) {
    QStringList vistas;
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        vistas << v.Name() + " " + v.windowTitle();
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
        // Nothing was typed, so leaving must not ask whether to save; the empty list of messages
        // below checks it.
        testkit::press(v, "Salir");
    });
    ventana.pulsa("mnuconveniotrabajador");
    EXPECT_EQ(vistas, QStringList({"MConTrabajador Convenio Trabajadores"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// A company of the installed program, with its work centre, keeps its version of the shipped general
// agreement and of one the user adds at the general level; the employee window then offers the company's
// agreements and their categories.
class ConveniosDeEmpresa : public ProgramaInstalado {
protected:
    // The company is created and chosen first, and its centre is then written straight into the
    // session's Centros table, without the window for centres.
    ConveniosDeEmpresa()
        : ProgramaInstalado(
              {"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Basteo", "Obrant", "Pactor"}) {
        creaEmpresa();
        eligeEmpresa();
        dao::Recordset& centros = *sesion.tabla(ranuras::Centros);
        centros.AddNew();
        centros.setValue(campos::Centros::campo0, "001");
        centros.setValue(campos::Centros::campo1, "Taller");
        centros.Update();
    }

    // Leaves a box of the agreement window, typed into key by key.
    static void deja(forms::Ventana& v, const char* nombre, int indice, const QString& texto) {
        // The page holding the box is brought forward first, as a hidden widget cannot take the
        // keyboard. The box is emptied so that the keys replace its text. The keys go to whatever
        // holds the focus, asked again for the Tab, so a focus moved by the window is followed as
        // it would be for a user.
        forms::Control& caja = v.control(nombre, indice);
        testkit::showPages(caja);
        caja.SetFocus();
        caja.setProp("Text", QString());
        QTest::keyClicks(v.ActiveControl()->widget()->focusWidget(), texto);
        QTest::keyClick(v.ActiveControl()->widget()->focusWidget(), Qt::Key_Tab);
    }
    // A category's first line: agreement, category and its name, concept 001 of type TM.
    static void grabaCategoria(forms::Ventana& v, const QString& convenio, const QString& nombre) {
        // An empty `nombre` leaves the name box alone, for an agreement that already has its name
        // at the general level.
        deja(v, "Text1", 1, convenio);
        if (!nombre.isEmpty()) deja(v, "Text1", 2, nombre);
        deja(v, "Text1", 3, "7");
        deja(v, "Text1", 4, "APRENDIZ");
        deja(v, "Text2", 1, "1");
        // The type is chosen by typing its letters into the list. `deja` is not used because it
        // would first empty the text; the next `deja` moves the focus on.
        v.control("Combo1", 1).SetFocus();
        QTest::keyClicks(v.ActiveControl()->widget()->focusWidget(), "TM");
        deja(v, "Text2", 3, "60000");
        testkit::press(v, "Grabar");
    }
};

// One callback serves the three windows, and the order of the entries matters: agreement 9 must
// exist at the general level before the company can keep it, and the employee window offers what
// the company kept.
TEST_F(ConveniosDeEmpresa, TheCompanysAgreementsAreOfferedInTheEmployeeWindow) {
    QStringList vistas;
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        vistas << v.Name() + " " + v.windowTitle().trimmed();
        EXPECT_EQ(forms::layoutFaults(v), QStringList()) << v.Name().toStdString();
        if (v.Name() == QLatin1String("MConGeneral")) {
            grabaCategoria(v, "9", "HOSTELERIA");
        } else if (v.Name() == QLatin1String("MConEmpresa")) {
            // Agreement 8 was never added, so leaving the box gives the message. As the list holds
            // nothing else, the general window saved agreement 9 without one.
            deja(v, "Text1", 1, "8");
            EXPECT_EQ(mensajes.prompts(), QStringList{"       No Existe Ese Convenio"});
            grabaCategoria(v, "1", {});
            grabaCategoria(v, "9", {});
        } else if (v.Name() == QLatin1String("Trabajadores")) {
            // The picture's number is that of the box it fills. Agreements typed as 1 and 9 are
            // listed with seven digits, and the chosen line leaves 0000009 in box 101.
            const testkit::LookupList convenios =
                testkit::pickFromLookup([&] { testkit::press(v, "Image1", 101); }, "HOSTELERIA");
            EXPECT_EQ(convenios.trimmedLines(), QStringList({"CONVENIO GENERAL MODELO    0000001",
                                                             "HOSTELERIA                 0000009"}));
            EXPECT_EQ(testkit::boxText(v, 101), "0000009");
            // The categories are asked for once an agreement is in its box. The one saved as 7 is
            // listed as 07, and picking it fills both its code and its name.
            const testkit::LookupList categorias =
                testkit::pickFromLookup([&] { testkit::press(v, "Image1", 103); }, "07");
            EXPECT_EQ(categorias.trimmedLines(), QStringList({"07  APRENDIZ"}));
            EXPECT_EQ(testkit::boxText(v, 103), "07");
            EXPECT_EQ(testkit::boxText(v, 104), "APRENDIZ");
            // The answer is queued before "Salir" is pressed, because the question comes up while
            // that press is still running.
            mensajes.answer(forms::vbNo); // ¿Desea grabar los cambios?
        }
        testkit::press(v, "Salir");
    });
    for (const char* entrada : {"mnuconveniogeneral", "mnuconvenioempresa", "Trabajadores"})
        EXPECT_TRUE(llamada.ejecuta(*buscaEntrada(entrada))) << entrada;
    EXPECT_EQ(vistas, QStringList({"MConGeneral Convenio General", "MConEmpresa Convenio Empresa",
                                   "Trabajadores Trabajadores"}));
    // The employee window closes with the agreement and category picked and not saved: it asks.
    EXPECT_EQ(mensajes.prompts(),
              QStringList({"       No Existe Ese Convenio", "¿Desea grabar los cambios?"}));
}

} // namespace
} // namespace app::prueba
