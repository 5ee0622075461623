/*
 * Checks the window Mpresentador, whose twelve boxes map onto a fixed-width record at the start of
 * DATOS/IMPM1600.DAT. The tests fill boxes, leave through Grabar, Escape or Salir, and compare the
 * bytes of the file or the prompts kept by ScriptedMessages. The record takes the first 166 bytes;
 * what follows them belongs to another program and has to survive a save.
 */
#include "main/settings/mpresentador.h"

#include "sesion_prueba.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace settings {
namespace {

class MpresentadorTest : public ::testing::Test {
protected:
    forms::ApplicationTitleScope titulo{"Pellindo Orvik"};
    forms::ScriptedMessages mensajes;
    SesionPrueba sesion;
    // Ninety bytes placed after the record. \xE7 followed by a tilde is not valid UTF-8, so a save
    // that passed this tail through a UTF-8 conversion would alter it.
    const QByteArray otroPrograma = QByteArray("DATOS DE OTRO PROGRAMA \xE7").leftJustified(90, '~');

    std::unique_ptr<Mpresentador> abre() {
        auto ventana = std::make_unique<Mpresentador>(sesion);
        ventana->Show();
        return ventana;
    }
};

TEST_F(MpresentadorTest, SavedRecordKeepsTheLastFieldAndPadsEveryBox) {
    sesion.folder.writeFile("DATOS/IMPM1600.DAT",
                            QByteArray("B12345678").leftJustified(166, ' ') + otroPrograma);
    auto ventana = abre();
    EXPECT_EQ(testkit::boxText(*ventana, 1), "B12345678"); // without the blanks that pad the field
    EXPECT_EQ(testkit::boxText(*ventana, 2), "");

    const char* valores[] = {
        "12345678Z", "GESTORIA ALBA SL", "912345678", "28005",           "TOLEDO", "12", "B", "3",
        "IZQ",       "MADRID",           "MADRID",    "ALBA RUIZ, PILAR"};
    for (int i = 1; i <= 12; ++i) ventana->control("Text1", i).setProp("Text", valores[i - 1]);
    // Overrides the 912345678 that the loop has just set. The ten bytes of the field must still be
    // written, or every later field would shift.
    ventana->control("Text1", 3).setProp("Text", QString()); // an empty box is written as spaces
    ventana->control("Grabar").fire(forms::Evento::Click);

    // The widths are 13 + 32 + 10 + 5 + 20 + 3 + 3 + 3 + 3 + 19 + 15 + 40 = 166, so otroPrograma
    // starts at the same offset as before the save.
    const QByteArray esperado =
        QByteArray("12345678Z    ") + QByteArray("GESTORIA ALBA SL").leftJustified(32, ' ') +
        QByteArray(10, ' ') + "28005" + QByteArray("TOLEDO").leftJustified(20, ' ') + "12 " + "B  " + "3  " +
        "IZQ" + QByteArray("MADRID").leftJustified(19, ' ') + QByteArray("MADRID").leftJustified(15, ' ') +
        QByteArray("ALBA RUIZ, PILAR").leftJustified(40, ' ') + otroPrograma;
    EXPECT_EQ(sesion.folder.readFile("DATOS/IMPM1600.DAT"), esperado);
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

// The presenter's tax number is told before it is written: No writes it as typed, and nothing asks again.
TEST_F(MpresentadorTest, ATaxNumberThatCannotBeRightIsToldBeforeTheSave) {
    auto ventana = abre();
    // 12345678 leaves 14 when divided by 23, which corresponds to the letter Z, so the A cannot be
    // right.
    testkit::setBox(*ventana, 1, "12345678A");
    mensajes.answer(forms::vbNo);
    testkit::press(*ventana, "Grabar");
    EXPECT_EQ(mensajes.prompts(), QStringList{"El N.I.F. del presentador 12345678A no lleva la letra de su número: "
                                              "sería 12345678Z.\n¿Desea corregirlo?"});
    EXPECT_TRUE(sesion.folder.readFile("DATOS/IMPM1600.DAT").startsWith("12345678A    "));
}

TEST_F(MpresentadorTest, AFailedWriteIsToldAndTheWindowStaysOpen) {
    auto ventana = abre();
    // Frees the name first, since mkdir fails where a file already has it.
    QFile::remove(sesion.folder.path("DATOS/IMPM1600.DAT"));
    QDir(sesion.folder.dataFolder()).mkdir("IMPM1600.DAT"); // a folder where the file should be
    ventana->control("Text1", 2).setProp("Text", "GESTORIA");
    ventana->control("Grabar").fire(forms::Evento::Click);
    const QStringList avisos = mensajes.prompts();
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_TRUE(avisos[0].startsWith("75  ")) << avisos[0].toStdString();
    EXPECT_EQ(avisos[1], "Error Grabación");
    EXPECT_TRUE(ventana->isVisible());
}

TEST_F(MpresentadorTest, BoxesTakeNoMoreThanTheirFields) {
    auto ventana = abre();
    // The limits equal the field widths except in the first box, which takes 12 characters for a
    // field of 13 bytes and so leaves a blank at its end.
    const int limites[] = {12, 32, 10, 5, 20, 3, 3, 3, 3, 19, 15, 40};
    for (int i = 1; i <= 12; ++i) {
        // Fifty characters exceed the largest limit, 40, so each box has to cut the text.
        ventana->control("Text1", i).setProp("Text", QString(50, 'W'));
        EXPECT_EQ(testkit::boxText(*ventana, i).size(), limites[i - 1]) << i;
    }
}

TEST_F(MpresentadorTest, EscapeSavesBeforeClosingAndSalirDoesNot) {
    {
        auto ventana = abre();
        EXPECT_FALSE(sesion.folder.exists("DATOS/IMPM1600.DAT")); // made by the save, not the opening
        ventana->control("Text1", 2).SetFocus();
        ventana->control("Text1", 2).setProp("Text", "PRIMERO");
        QTest::keyClick(ventana->ActiveControl()->widget()->focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(ventana->isVisible());
    }
    {
        auto ventana = abre();
        // A new window has to read the text from the file, which shows that Escape saved it.
        EXPECT_EQ(testkit::boxText(*ventana, 2).trimmed(), "PRIMERO");
        ventana->control("Text1", 2).setProp("Text", "SEGUNDO");
        ventana->control("Salir").fire(forms::Evento::Click);
    }
    // The second field starts at byte 13, after the 13 bytes of the first. SEGUNDO is as long as
    // PRIMERO, so a save by Salir would show here in full.
    EXPECT_EQ(sesion.folder.readFile("DATOS/IMPM1600.DAT").mid(13, 7), "PRIMERO");
    EXPECT_EQ(sesion.avisos.last(), "cerrada Mpresentador");
}

} // namespace
} // namespace settings
