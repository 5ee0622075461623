/*
 * Drives the key window MClaves through its controls and compares what its boxes show, what it
 * asks and what reaches DATOS/NOM00997.DAT. The fixture seeds that file through
 * records::claves_red, opens the window over a SesionPrueba and reads the record back with the key
 * that sealed it. ScriptedMessages records the prompts and supplies the answers, so a test that
 * needs a particular answer queues it before the action that asks. Where the keys must be
 * unreadable, the window gets a ClaveLocal from a different folder than the one used to seal them.
 */
#include "main/settings/mclaves.h"

#include "sesion_prueba.h"

#include "store/records/reg_claves_red.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/text_box.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace settings {
namespace {

namespace claves = records::claves_red;

class MClavesTest : public ::testing::Test {
protected:
    forms::ApplicationTitleScope titulo{"Pellindo Orvik"};
    forms::ScriptedMessages mensajes;
    SesionPrueba sesion;
    QTemporaryDir config;
    // Must stay below config: members are built in declaration order, and this one takes the path
    // of the temporary folder.
    records::ClaveLocal clave{config.path()};

    // Writes the record straight through the store, without the window. The arguments follow the
    // order of claves::Datos, which is also that of the boxes Text1 1 to 5: date, authorisation,
    // SILCON key, file number, personal key.
    void guardaEnFichero(const char* fecha, const char* autorizacion, const char* silcon, const char* numero,
                         const char* personal) {
        files::Record registro(claves::Fichero.longitud);
        const char* valores[] = {fecha, autorizacion, silcon, numero, personal};
        for (int i = 0; i < 5; ++i) claves::Datos[i].graba(registro, valores[i]);
        claves::graba(sesion.estado().RutaDatos, registro, clave);
    }
    std::unique_ptr<MClaves> abre() {
        auto ventana = std::make_unique<MClaves>(sesion, clave);
        ventana->Show();
        return ventana;
    }
    // Reads with the fixture's own key, whichever key the window under test was given.
    files::Record leido() { return claves::lee(sesion.estado().RutaDatos, clave); }
};

TEST_F(MClavesTest, KeysAreMaskedOnScreenAndSealedInTheFile) {
    guardaEnFichero("15/01/02", "00123456", "SILCON01", "000041", "PERSONAL");
    // The company code takes the first five characters and the name follows. This write spans
    // positions 0 to 59, so the two characters at 58 have to be set after it. The window splits
    // the record into Titulo 1, 2 and 3.
    sesion.estado().RegEmpresaActiva.setField(0, 60, "00012EMPRESA DE PRUEBA, S.L.");
    sesion.estado().RegEmpresaActiva.setField(58, 2, "02");
    auto ventana = abre();

    // The first box has the focus: its date shows as it is typed.
    const QStringList esperado{"150102", "00123456", "SILCON01", "000041", "PERSONAL"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(testkit::boxText(*ventana, i), esperado[i - 1]) << i;
    // Boxes 2, 3 and 5 hold the keys. The loop above found their real text with boxText;
    // displayText is what gets painted, and not even the first three characters, such as 001 of
    // 00123456, may appear in it.
    for (const int i : {2, 3, 5}) {
        auto* editor = qobject_cast<QLineEdit*>(ventana->get<forms::TextBox>("Text1", i).editor());
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->echoMode(), QLineEdit::Password) << i;
        EXPECT_FALSE(editor->displayText().contains(esperado[i - 1].left(3))) << i;
    }
    EXPECT_EQ(ventana->control("Titulo", 1).prop("Text").toString(), "00012");
    EXPECT_EQ(ventana->control("Titulo", 2).prop("Text").toString(), "EMPRESA DE PRUEBA, S.L.");
    EXPECT_EQ(ventana->control("Titulo", 3).prop("Text").toString(), "02");

    ventana->control("Text1", 3).setProp("Text", "NUEVA");
    ventana->control("Grabar").fire(forms::Evento::Click);

    // The raw bytes are searched because a read through claves::lee would open the keys and prove
    // nothing about the disk. 123456 is looked for without its zeros, which also finds 00123456.
    const QByteArray bytes = sesion.folder.readFile("DATOS/NOM00997.DAT");
    for (const char* secreto : {"123456", "NUEVA", "PERSONAL"})
        EXPECT_FALSE(bytes.contains(secreto)) << secreto;
    // The field is eight characters wide, so NUEVA returns with three trailing blanks, while
    // PERSONAL fills its field exactly.
    EXPECT_EQ(claves::ClaveSilcon.lee(leido()), "NUEVA   ");
    EXPECT_EQ(claves::ClavePersonal.lee(leido()), "PERSONAL");
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

TEST_F(MClavesTest, LeavingABoxFormatsWhatWasTyped) {
    auto ventana = abre();
    // Box 2 pads to eight digits and box 4 to six, so 1234 becomes 00001234 and 42 becomes 000042.
    // An empty box stays empty instead of turning into zeros, and a date gains its slashes.
    const struct {
        int caja;
        const char* tecleado;
        const char* despues;
    } cases[] = {
        {2, "1234", "00001234"},
        {2, "12a.3", "123"}, // digits only: what the box took is asked about, and stays until it is kept
        {2, "", ""},
        {4, "42", "000042"},
        {1, "150102", "15/01/02"},
        {1, "", ""},
    };
    for (const auto& c : cases) {
        testkit::typeInto(*ventana, c.caja, c.tecleado);
        // Formatting happens on leaving, so the focus has to go to a different box: the second
        // when the date was typed, the first otherwise.
        ventana->control("Text1", c.caja == 1 ? 2 : 1).SetFocus();
        EXPECT_EQ(testkit::boxText(*ventana, c.caja), c.despues) << c.caja << " " << c.tecleado;
    }
    // The list covers all six cases, so it also shows that the other five asked nothing. In 12a.3
    // the letter and the dot are dropped, and the remaining 123 is not padded.
    EXPECT_EQ(
        mensajes.prompts(),
        QStringList{"No se ha admitido todo lo tecleado: la casilla admite una cifra entera sin signo, y se "
                    "ha quedado en «123». ¿La deja así?"});

    // Leaving the personal key goes to the save button.
    ventana->control("Text1", 5).SetFocus();
    // The control wraps a Qt widget; the key press goes to the inner widget that holds the focus,
    // as a real one would.
    QTest::keyClick(ventana->ActiveControl()->widget()->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(ventana->ActiveControl(), &ventana->control("Grabar"));
}

// A SILCON or personal key the RED message would refuse is refused as it is typed, by the message's own rule:
// the SILCON key must begin with a number other than 0, the personal key read as one; the box keeps the focus
// for it to be corrected. An empty key is left.
TEST_F(MClavesTest, AKeyTheRedMessageWouldRefuseIsRefusedAsItIsTyped) {
    const auto aviso = [](const char* clave) {
        return QStringLiteral(
                   "La Clave %1 debe empezar por su número, distinto de cero: el mensaje del Sistema "
                   "Red no toma otra.")
            .arg(QLatin1String(clave));
    };
    // 0000ABCD is refused because the number it begins with reads as zero, while 1122ABCD passes
    // with 1122. Two blanks count as an empty key and are accepted.
    const struct {
        int caja;
        const char* clave;
        bool tomada;
    } casos[] = {{3, "SILCON01", false}, {3, "0000ABCD", false}, {3, "  ", true},    {3, "11223344", true},
                 {3, "1122ABCD", true},  {5, "PERSONAL", false}, {5, "0000", false}, {5, "", true},
                 {5, "1234", true},      {5, "12AB", true}};
    auto ventana = abre();
    for (const auto& c : casos) {
        // The prompts pile up over the whole test; the count taken here lets mid(antes) pick out
        // those of this case alone.
        const qsizetype antes = mensajes.prompts().size();
        testkit::typeInto(*ventana, c.caja, c.clave);
        ventana->control("Text1", c.caja == 3 ? 4 : 1).SetFocus();
        const QStringList esperado =
            c.tomada ? QStringList() : QStringList{aviso(c.caja == 3 ? "Silcon" : "Personal")};
        EXPECT_EQ(mensajes.prompts().mid(antes), esperado) << c.caja << " " << c.clave;
        // Checks both directions at once: a refused key keeps the focus in its box, an accepted
        // one lets it go.
        EXPECT_EQ(ventana->ActiveControl() == &ventana->control("Text1", c.caja), !c.tomada) << c.clave;
        // Empties the box so that no case starts from the key of the one before.
        ventana->control("Text1", c.caja).setProp("Text", QString());
    }
}

TEST_F(MClavesTest, EscapeSavesThenClosesAndSalirClosesWithoutSaving) {
    guardaEnFichero("", "", "33333333", "000001", "");
    {
        auto ventana = abre();
        testkit::typeInto(*ventana, 4, "7");
        QTest::keyClick(ventana->ActiveControl()->widget()->focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(ventana->isVisible());
    }
    EXPECT_EQ(claves::NumeroFichero.lee(leido()), "000007"); // formatted by the leave check before the save
    EXPECT_EQ(claves::ClaveSilcon.lee(leido()), "33333333");
    {
        auto ventana = abre();
        testkit::typeInto(*ventana, 3, "44444444");
        // Queued before the click, because the question is asked and answered while the click is
        // being handled.
        mensajes.answer(forms::vbNo); // ¿Desea grabar los cambios?
        ventana->control("Salir").fire(forms::Evento::Click);
        EXPECT_FALSE(ventana->isVisible());
    }
    EXPECT_EQ(claves::ClaveSilcon.lee(leido()), "33333333");
    // Each window gives one opening and one closing notice, in that order, whether it was closed
    // by Escape or by Salir.
    EXPECT_EQ(sesion.avisos,
              (QStringList{"abierta MClaves", "cerrada MClaves", "abierta MClaves", "cerrada MClaves"}));
}

TEST_F(MClavesTest, EscapeWithAWrongDateKeepsTheWindowAndSavesNothing) {
    guardaEnFichero("01/01/02", "", "", "000001", "");
    // The whole file is kept for the comparison at the end, which then covers more than the fields
    // a read would return.
    const QByteArray antes = sesion.folder.readFile("DATOS/NOM00997.DAT");
    auto ventana = abre();
    // 31 February 2001 has six digits and a valid month, so only a check against the calendar can
    // reject it.
    testkit::typeInto(*ventana, 1, "310201");
    QTest::keyClick(ventana->ActiveControl()->widget()->focusWidget(), Qt::Key_Escape);

    EXPECT_EQ(mensajes.prompts(), QStringList{"  Fecha incorrecta"});
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->ActiveControl(), &ventana->control("Text1", 1));
    // The box has the focus, so the stored 01/01/02 appears without slashes, and the rejected
    // 310201 is gone.
    EXPECT_EQ(testkit::boxText(*ventana, 1), "010102") << "the date it held, to be edited again";
    EXPECT_EQ(sesion.folder.readFile("DATOS/NOM00997.DAT"), antes);
}

// A missing file shows empty boxes and is made, owner-only, by the first save: the opening only reads.
TEST_F(MClavesTest, AMissingFileShowsEmptyBoxesAndIsMadeOwnerOnlyByTheFirstSave) {
    auto ventana = abre();
    EXPECT_FALSE(sesion.folder.exists("DATOS/NOM00997.DAT"));
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(testkit::boxText(*ventana, i).trimmed(), "") << i;
    ventana->control("Text1", 3).setProp("Text", "CLAVE");
    ventana->control("Grabar").SetFocus();
    ASSERT_TRUE(ventana->Grabar());
    // Qt reports the rights of the file's owner and those of the current user as separate flags,
    // so read and write for one person make four. The comparison is exact: a group or other flag
    // would fail it.
    EXPECT_EQ(QFile::permissions(sesion.folder.path("DATOS/NOM00997.DAT")),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
}

TEST_F(MClavesTest, KeysThatCannotBeOpenedAreToldAndTheClearFieldsSurviveTheNextSave) {
    guardaEnFichero("15/01/02", "00001234", "SILCON", "000041", "PERSONAL");
    QTemporaryDir otraConfig; // another user's configuration: the key file is not there
    records::ClaveLocal otraClave{otraConfig.path()};
    auto ventana = std::make_unique<MClaves>(sesion, otraClave);
    ventana->Show();
    const QStringList avisos = mensajes.prompts();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith("70  ")) << avisos[0].toStdString();
    EXPECT_EQ(testkit::boxText(*ventana, 1), "150102"); // the box with the focus
    EXPECT_EQ(testkit::boxText(*ventana, 4), "000041");
    // The sealed fields come up blank, while the date and the file number, which are not sealed,
    // are still shown.
    for (const int i : {2, 3, 5}) EXPECT_EQ(testkit::boxText(*ventana, i).trimmed(), "") << i;

    ventana->control("Text1", 3).setProp("Text", "NUEVA");
    ventana->control("Grabar").SetFocus(); // the date box is left, as a click on the button leaves it
    ASSERT_TRUE(ventana->Grabar());
    // Read with otraClave, since this save sealed the new SILCON key with it; leido() would use
    // the fixture's key.
    const files::Record registro = claves::lee(sesion.estado().RutaDatos, otraClave);
    EXPECT_EQ(claves::FechaAutorizacion.lee(registro), "15/01/02");
    EXPECT_EQ(claves::NumeroFichero.lee(registro), "000041");
    EXPECT_EQ(claves::ClaveSilcon.lee(registro), "NUEVA   ");
}

// Another user's account, or a lost key file: the keys cannot be opened, and a save of the other fields
// keeps them sealed for those who can, as the message says.
TEST_F(MClavesTest, ASaveWithoutTheKeysOpenedKeepsThemSealed) {
    guardaEnFichero("15/01/02", "00001234", "SILCON", "000041", "PERSONAL");
    QTemporaryDir otraConfig;
    auto ventana = std::make_unique<MClaves>(sesion, records::ClaveLocal{otraConfig.path()});
    ventana->Show();
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].contains("se conservan", Qt::CaseInsensitive))
        << mensajes.prompts()[0].toStdString();

    testkit::typeInto(*ventana, 4, "42");
    ventana->control("Grabar").SetFocus();
    ASSERT_TRUE(ventana->Grabar());
    // Read with the key that sealed the record. The window showed the three keys as blanks, and
    // those blanks must not have replaced them in the file.
    const files::Record registro = leido();
    EXPECT_EQ(claves::NumeroFichero.lee(registro), "000042");
    EXPECT_EQ(claves::ClaveAutorizacion.lee(registro), "00001234");
    EXPECT_EQ(claves::ClaveSilcon.lee(registro), "SILCON  ");
    EXPECT_EQ(claves::ClavePersonal.lee(registro), "PERSONAL");
}

TEST_F(MClavesTest, AFailedWriteShowsTheErrorAndThenErrorDeGrabacion) {
    auto ventana = abre();
    // Opening the window creates no file, so there is normally nothing to remove; the call makes
    // sure the name is free for mkdir.
    QFile::remove(sesion.folder.path("DATOS/NOM00997.DAT"));
    // A folder blocks the write whatever rights the test runs with, whereas read-only permissions
    // would not stop an administrator.
    QDir(sesion.folder.dataFolder()).mkdir("NOM00997.DAT"); // a folder where the file should be
    ventana->control("Text1", 3).setProp("Text", "CLAVE");
    ventana->control("Grabar").fire(forms::Evento::Click);
    const QStringList avisos = mensajes.prompts();
    // The order counts: first the error, with its number and the path that failed, then the fixed
    // text of the save.
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_TRUE(avisos[0].startsWith("75  ")) << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].contains(sesion.folder.path("DATOS/NOM00997.DAT"))) << avisos[0].toStdString();
    EXPECT_EQ(avisos[1], "            Error de Grabación");
    EXPECT_TRUE(ventana->isVisible());
}

} // namespace
} // namespace settings
