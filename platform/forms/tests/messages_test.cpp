/*
 * Covers message, input and save-file boxes both as real Qt dialogs and as scripted answers. The
 * calls go through one message service shared by the process: setMessageService(nullptr) takes the
 * current one out, so that real dialogs appear, and returns it for putting back. Real dialogs
 * block their caller, so a zero timer set beforehand inspects and closes them from inside their
 * own event loop. A ScriptedMessages object answers without any dialog and records what was asked.
 */
#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/toolkit_texts.h"

#include "testkit/printers.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// A style is a sum of a button set, an icon and a default button. For example vbYesNoCancel +
// vbQuestion + vbDefaultButton2 is 3 + 32 + 256 = 291, which gives three buttons with vbNo as the
// default. An escape value of 0 means that the set has no button for Esc, as with Yes/No.
TEST(MessageButtons, StylesGiveTheOriginalButtonsDefaultsAndCaptions) {
    const struct {
        int style;
        std::vector<int> buttons;
        int defaultButton;
        int escape;
        const char* captions;
    } cases[] = {
        {vbOKOnly, {vbOK}, vbOK, vbOK, "Aceptar"},
        {vbOKCancel + vbExclamation, {vbOK, vbCancel}, vbOK, vbCancel, "Aceptar/Cancelar"},
        {vbAbortRetryIgnore + vbDefaultButton3,
         {vbAbort, vbRetry, vbIgnore},
         vbIgnore,
         0,
         "Anular/Reintentar/Omitir"},
        {vbYesNoCancel + vbQuestion + vbDefaultButton2,
         {vbYes, vbNo, vbCancel},
         vbNo,
         vbCancel,
         "Sí/No/Cancelar"},
        {vbYesNo + vbCritical, {vbYes, vbNo}, vbYes, 0, "Sí/No"},
        {vbRetryCancel + vbInformation, {vbRetry, vbCancel}, vbRetry, vbCancel, "Reintentar/Cancelar"},
        {vbYesNo + vbDefaultButton3, {vbYes, vbNo}, vbYes, 0, "Sí/No"}, // no third button: the first
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageButtons(c.style), c.buttons) << c.style;
        EXPECT_EQ(defaultButton(c.style), c.defaultButton) << c.style;
        EXPECT_EQ(escapeButton(c.style), c.escape) << c.style;
        QStringList captions;
        for (int b : c.buttons) captions << buttonCaption(b);
        EXPECT_EQ(captions.join(u'/'), QString::fromUtf8(c.captions));
    }
}

TEST(MessageDialog, IsWideEnoughForALongTitleOverAShortPrompt) {
    std::unique_ptr<MessageService> scripted = setMessageService(nullptr);
    const QString title = QStringLiteral("Impresión en hojas sueltas del listado de trabajadores");
    int width = 0;
    // Must be set before MsgBox, which does not return until the box is closed.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        width = box->width();
        box->close();
    });
    MsgBox("Introduzca nueva hoja", vbOKCancel + vbExclamation, title);
    // Put back before the check, so later tests find the service they expect.
    setMessageService(std::move(scripted));
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Measured in bold, with 100 pixels to spare, so that a box sized only by the short prompt
    // fails.
    EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance(title) + 100) << "room for the title bar's buttons";
}

// The save-file box is the standard file dialog, in Spanish, with the file proposed chosen; a name typed
// without its extension gets it, and Cancel gives nothing.
TEST(MessageDialog, SaveFileBoxProposesTheFileAndGivesTheOneChosen) {
    std::unique_ptr<MessageService> scripted = setMessageService(nullptr);
    QTemporaryDir carpeta;
    const SaveFileRequest pedido{"Guardar la impresión en PDF", carpeta.filePath("Impresion 1.pdf"),
                                 "Documentos PDF (*.pdf)", "pdf"};
    const struct {
        const char* tecleado; // nothing: the proposal kept
        bool acepta;
        // Empty when the box is cancelled, which differs from any chosen path.
        std::optional<QString> elegido;
    } casos[] = {{nullptr, true, carpeta.filePath("Impresion 1.pdf")},
                 {"nominas", true, carpeta.filePath("nominas.pdf")},
                 {nullptr, false, std::nullopt}};
    for (const auto& c : casos) {
        QStringList vistos;
        // Runs once for each case, while SaveFileBox waits; it notes what the box shows before
        // touching it.
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            vistos << dialogo->windowTitle() << dialogo->labelText(QFileDialog::Accept)
                   << dialogo->labelText(QFileDialog::Reject);
            // The object name of the name field in Qt's own file dialog.
            auto* nombre = dialogo->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nombre, nullptr);
            vistos << nombre->text();
            if (c.tecleado) nombre->setText(QString::fromLatin1(c.tecleado));
            // Called by name because QFileDialog declares accept() as protected; the meta-object
            // system can still reach the slot.
            QMetaObject::invokeMethod(dialogo, c.acepta ? "accept" : "reject");
        });
        const std::optional<QString> respuesta = SaveFileBox(pedido);
        EXPECT_EQ(vistos,
                  QStringList({"Guardar la impresión en PDF", "Guardar", "Cancelar", "Impresion 1.pdf"}));
        // The bare name "nominas" comes back as nominas.pdf in the proposed folder, while the
        // untouched proposal comes back unchanged.
        EXPECT_EQ(respuesta, c.elegido);
    }
    setMessageService(std::move(scripted));
}

// With the toolkit's Spanish texts installed, as the program installs them, the save-file box's own texts
// speak Spanish too: its list's column headings and its places.
TEST(MessageDialog, TheSaveFileBoxSpeaksSpanishWithTheToolkitTexts) {
    std::unique_ptr<MessageService> scripted = setMessageService(nullptr);
    // Held for the whole test because a QTranslator removes itself from the application when it is
    // destroyed.
    const std::unique_ptr<QTranslator> textos = spanishToolkitTexts();
    ASSERT_NE(textos, nullptr) << "the toolkit's translations are installed";
    QTemporaryDir carpeta;
    QStringList columnas;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        auto* lista = dialogo->findChild<QTreeView*>("treeView");
        ASSERT_NE(lista, nullptr);
        // The headings are read from the model, so the check does not depend on which columns are
        // visible.
        for (int c = 0; c < lista->model()->columnCount(); ++c)
            columnas << lista->model()->headerData(c, Qt::Horizontal).toString();
        dialogo->reject();
    });
    EXPECT_EQ(SaveFileBox({"Guardar la impresión en PDF", carpeta.filePath("Impresion 1.pdf"),
                           "Documentos PDF (*.pdf)", "pdf"}),
              std::nullopt);
    // Guards front() below, which may not be called on an empty list.
    ASSERT_FALSE(columnas.isEmpty());
    EXPECT_EQ(columnas.front(), "Nombre");
    setMessageService(std::move(scripted));
}

TEST(ScriptedMessages, AnswersInOrderAndRecordsWhatWasShown) {
    setApplicationTitle("Pellindo Orvik");
    ScriptedMessages script;
    // Only one answer is queued and the first box uses it up; the later boxes fall back on their
    // default button.
    script.answer(vbNo);
    EXPECT_EQ(MsgBox("¿Desea borrar?", vbYesNo + vbQuestion), vbNo);
    EXPECT_EQ(MsgBox("  Fecha incorrecta"), vbOK) << "nothing queued: the default button";
    EXPECT_EQ(MsgBox("Formato de fecha Incorrecto, Introducir [DDMMAA]", vbExclamation, "Atención"), vbOK);
    {
        // Changes the application title for the length of this block only; the last check of the
        // test shows the earlier title back in place.
        ApplicationTitleScope library("Rendak");
        MsgBox("53  No se ha encontrado el archivo");
    }
    MsgBox("fin", vbOKOnly, QString());
    Beep();

    // Each entry holds prompt, style and title as the box received them. Omitted arguments appear
    // with the values used in their place: vbOKOnly and the application title in force at that
    // moment. The beep is counted apart.
    const QList<ScriptedMessages::Shown> expected{
        {"¿Desea borrar?", vbYesNo + vbQuestion, "Pellindo Orvik"},
        {"  Fecha incorrecta", vbOKOnly, "Pellindo Orvik"},
        {"Formato de fecha Incorrecto, Introducir [DDMMAA]", vbExclamation, "Atención"},
        {"53  No se ha encontrado el archivo", vbOKOnly, "Rendak"},
        {"fin", vbOKOnly, ""}, // an explicit empty title stays empty
    };
    EXPECT_EQ(script.messages(), expected);
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(applicationTitle(), "Pellindo Orvik");
}

TEST(ScriptedMessages, InputBoxGivesTheTypedTextOrEmptyWhenCancelled) {
    setApplicationTitle("Pellindo Orvik");
    ScriptedMessages script;
    script.type("01/02/03");
    // A queued nullopt plays the Cancel button, so the second box returns empty text although a
    // date was proposed.
    script.type(std::nullopt);
    EXPECT_EQ(InputBox("Introduzca Nueva fecha  Dia/Mes/Año:", std::nullopt, "17/12/26"), "01/02/03");
    EXPECT_EQ(InputBox("Introduzca Nueva fecha  Dia/Mes/Año:", "Fecha", "17/12/26"), "");
    EXPECT_EQ(InputBox("Nombre"), "") << "nothing queued: the proposed text, here empty";
    ASSERT_EQ(script.inputs().size(), 3);
    // With no title given, the record shows the application title.
    EXPECT_EQ(script.inputs()[0], (ScriptedMessages::Asked{
                                      "Introduzca Nueva fecha  Dia/Mes/Año:", "Pellindo Orvik", "17/12/26"}));
    EXPECT_EQ(script.inputs()[1].title, "Fecha");
}

// A script takes over when it is constructed and hands back to the one before when it is
// destroyed, so scripts must end in reverse order, as nested blocks do. Each keeps only the
// prompts shown during its own turn.
TEST(ScriptedMessages, NestedScriptsRestoreTheOuterOne) {
    ScriptedMessages outer;
    {
        ScriptedMessages inner;
        MsgBox("dentro");
        EXPECT_EQ(inner.prompts(), QStringList{"dentro"});
    }
    MsgBox("fuera");
    EXPECT_EQ(outer.prompts(), QStringList{"fuera"});
}

} // namespace
