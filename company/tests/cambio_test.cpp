/*
 * Drives the window that gives a stored company another code, opened from the company window, and
 * reads the outcome from the database tables, the data folder and both windows. The helper cambia
 * types company 3, presses the button that opens the change window and runs the test's own
 * function inside it, so what happens in the modal window is checked there and what it left behind
 * is checked after cambia returns. The tests cover a full change, refused codes, the keyboard, a
 * failure half way and the cases where the window must not open.
 */
#include "company/cambio.h"

#include "entorno_firmex.h"

#include "store/schema/campos.h"
#include "testkit/printers.h"

#include "platform/forms/modal.h"

#include <QTest>

namespace firmex::prueba {
namespace {

namespace E = campos::Empresas;

class CambioTest : public EntornoVentana {
protected:
    // Company 00001 is made active so that 00003 is free to change, since the active company is
    // refused. The six files of 00003 mix upper and lower case in their names and extensions, so
    // the change has to find them whatever their case.
    CambioTest() {
        activa("00001", "01");
        for (const char* f :
             {"N0000398.mdb", "N0000300.mdb", "NOM00003.MDB", "Doc00003.mdb", "Par00003.dat", "FAC00003.DAT"})
            fichero(f);
    }
    // The company window on company 00003, and the change window opened from it with `usuario` acting in it.
    void cambia(EmpMa01& v, const std::function<void(forms::Ventana&)>& usuario) {
        testkit::setBox(v, 1, "3");
        // The company is loaded as box 1 loses the focus, so the focus must move on before the
        // button is pressed.
        v.control("Text1", 2).SetFocus();
        // The interception must exist before the press, because the press opens the modal window
        // and does not return until that window is done with.
        forms::InterceptModal intercepta(usuario);
        testkit::press(v, "SSCommand1");
        abiertas = intercepta.count();
    }
    // The focus goes in first, so that the next move of the focus counts as leaving the box and
    // runs its check of the code.
    static void teclea(forms::Ventana& c, const QString& codigo) {
        c.control("Text1").SetFocus();
        c.control("Text1").setProp("Text", codigo);
    }
    int abiertas = 0;
};

TEST_F(CambioTest, TheCompanyTakesTheNewCodeWithItsRowsAndFiles) {
    auto v = abre();
    bool cerrada = false;
    cambia(*v, [&](forms::Ventana& c) {
        EXPECT_EQ(c.Caption(), "Pellindo");
        EXPECT_EQ(c.ActiveControl(), &c.control("Text1"));
        EXPECT_EQ(c.control("Text1").BackColor(), 0xFFFFFFu) << "white while it has the focus";
        teclea(c, "7");
        v->control("Text1", 6).setProp("Text", "Gamma renombrada"); // the window's contents, saved or not
        testkit::press(c, "Command1", 0);
        EXPECT_EQ(c.control("Text1").prop("Text").toString(), "00007");
        cerrada = !c.isLoaded();
    });
    ASSERT_EQ(abiertas, 1);
    EXPECT_TRUE(cerrada);
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    EXPECT_EQ(codigos(ranuras::Empresas), (QStringList{"00007", "00012", "00020"}));
    EXPECT_EQ(codigos(ranuras::EmpresasNom), (QStringList{"00007", "00012"}));
    EXPECT_EQ(filas(ranuras::Empresas, 6).at(0)[E::campo5], "Gamma renombrada");
    // Only the company's five digits change in a file name: N0000398 becomes N0000798 and keeps
    // its last two digits, and N0000300 becomes N0000700.
    EXPECT_EQ(datos(), (QStringList{"DOC00007.MDB", "FAC00007.DAT", "N0000700.MDB", "N0000798.MDB",
                                    "NOM00007.MDB", "PAR00007.DAT"}));
    // The company window is emptied and stands on its code box, since the code it showed no longer
    // names a company.
    EXPECT_EQ(testkit::boxText(*v, 1), "");
    EXPECT_EQ(testkit::boxText(*v, 6), "");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
    EXPECT_EQ(moduloFirmex().sesion.IndicadorEuros, "E");
}

TEST_F(CambioTest, CodesThatCannotBeTakenAreRefused) {
    auto v = abre();
    cambia(*v, [&](forms::Ventana& c) {
        teclea(c, "3");
        c.control("Command1", 1).SetFocus();
        EXPECT_EQ(c.control("Text1").prop("Text").toString(), "00003") << "sought as typed, so free";
        EXPECT_TRUE(mensajes.prompts().isEmpty());
        testkit::press(c, "Command1", 0);
        EXPECT_EQ(mensajes.prompts().last(), "Ese es el código actual. Elija uno diferente");
        EXPECT_EQ(c.control("Text1").prop("Text").toString(), "");

        teclea(c, "00012");
        c.control("Command1", 1).SetFocus();
        EXPECT_EQ(mensajes.prompts().last(), "Ese Código ya existe para otra empresa");
        EXPECT_EQ(c.ActiveControl(), &c.control("Text1"));
        testkit::press(c, "Command1", 0);
        // The three are the first leaving of the box, the leaving on the way to Aceptar, and
        // Aceptar itself.
        EXPECT_EQ(mensajes.prompts().count("Ese Código ya existe para otra empresa"), 3)
            << "left again on the way to the button, then refused by it";
        EXPECT_EQ(c.control("Text1").prop("Text").toString(), "");

        teclea(c, "1a");
        testkit::press(c, "Command1", 0);
        EXPECT_EQ(c.control("Text1").prop("Text").toString(), "");
        EXPECT_TRUE(c.isLoaded());

        teclea(c, "");
        testkit::press(c, "Command1", 0);
        EXPECT_FALSE(c.isLoaded()) << "Aceptar with no code closes the window";
    });
    EXPECT_EQ(codigos(ranuras::Empresas), (QStringList{"00003", "00012", "00020"}));
    EXPECT_EQ(datos().size(), 6);
}

TEST_F(CambioTest, EscapeCancelsAndEnterAccepts) {
    auto v = abre();
    cambia(*v, [&](forms::Ventana& c) {
        teclea(c, "7");
        testkit::pressKey(c, Qt::Key_Escape);
        EXPECT_FALSE(c.isLoaded()) << "Escape is Cancelar";
    });
    EXPECT_EQ(codigos(ranuras::Empresas), (QStringList{"00003", "00012", "00020"}));
    // The same company window serves again, which shows that cancelling left it able to open
    // another change.
    cambia(*v, [&](forms::Ventana& c) {
        teclea(c, "7");
        testkit::pressKey(c, Qt::Key_Return);
        EXPECT_FALSE(c.isLoaded()) << "Enter is Aceptar";
    });
    EXPECT_EQ(codigos(ranuras::Empresas), (QStringList{"00007", "00012", "00020"}));
}

TEST_F(CambioTest, AFailureHalfWayPutsEveryNameAndRowBack) {
    fichero("fac00007.dat"); // taken: the invoice-style layout cannot follow after five files have moved
    // Taken after the obstacle is created, so the comparison below also requires that file to be
    // still there, next to the six files under their old names.
    const QStringList antes = datos();
    const auto empresasAntes = filas(ranuras::Empresas, 41);
    const auto nominasAntes = filas(ranuras::EmpresasNom, 15);
    auto v = abre();
    cambia(*v, [&](forms::Ventana& c) {
        teclea(c, "7");
        testkit::press(c, "Command1", 0);
        EXPECT_TRUE(c.isLoaded()) << "the window stays for another code";
    });
    EXPECT_EQ(mensajes.prompts(), QStringList{"58  El archivo ya existe: fac00007.dat"});
    EXPECT_EQ(datos(), antes);
    EXPECT_EQ(filas(ranuras::Empresas, 41), empresasAntes);
    EXPECT_EQ(filas(ranuras::EmpresasNom, 15), nominasAntes);
    EXPECT_EQ(testkit::boxText(*v, 1), "00003") << "the company window keeps the company";
}

TEST_F(CambioTest, OnlyAStoredCompanyOtherThanTheActiveOneCanChangeItsCode) {
    auto v = abre();
    const auto nada = [](forms::Ventana&) { ADD_FAILURE() << "no change window expected"; };
    testkit::setBox(*v, 1, "9");
    v->control("Text1", 2).SetFocus();
    {
        // The inner scope ends this interception before cambia sets up its own.
        forms::InterceptModal intercepta(nada);
        testkit::press(*v, "SSCommand1");
    }
    activa("00003", "01");
    cambia(*v, nada);
    // The list holds one message for two attempts: code 9, which has no stored company, opens
    // nothing and says nothing, and only the active company is explained.
    EXPECT_EQ(
        mensajes.prompts(),
        QStringList{"No se puede cambiar el código de la empresa activa. Elija antes otra empresa activa."});
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
}

} // namespace
} // namespace firmex::prueba
