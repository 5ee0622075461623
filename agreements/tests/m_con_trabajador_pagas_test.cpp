#include "entorno_convenio_trabajador.h"

#include "store/schema/campos.h"

#include "platform/forms/containers.h"
#include "testkit/window_actions.h"

namespace pactor::prueba {
namespace {

namespace cp = campos::ConTrabajadorPagas;

using MConTrabajadorPagasTest = EntornoConvenioTrabajador;

// Each kind of extras box takes its own keys and shows its format once left; a key its column refuses sounds,
// and leaving the box the user is told and keeps what it took.
TEST_F(MConTrabajadorPagasTest, TheExtrasBoxesTakeTheirKeysAndFormats) {
    auto v = abre();
    const struct {
        int caja;
        const char* tecleado;
        const char* queda;
        const char* dejada;
        int pitidos;
    } casos[] = {
        {1, "13", "1", "01", 1},
        {3, "35", "3", "03", 1},
        {5, "c", "C", "C", 0},
        {5, "x", "", "", 10},
        {65, "-5", "5", "05", 1},
        {65, "1e1", "11", "11", 1},
        {85, "456", "45,6", "45,600", 0},
        {85, "100", "100", "100", 0},
        {85, ",5", "00,5", "00,500", 0},
        {85, "7", "7", "07,000", 0},
        {85, "1.000,50", "01,000", "01,000", 3},
        {86, "4", "4", "004", 0},
        {86, "-5", "5", "005", 1},
    };
    for (const auto& c : casos) {
        const int antes = mensajes.beeps();
        const qsizetype dichos = mensajes.prompts().size();
        escribe(*v, "Text3", c.caja, c.tecleado);
        EXPECT_EQ(extra(*v, c.caja), c.queda) << c.caja << " " << c.tecleado;
        EXPECT_EQ(mensajes.beeps() - antes, c.pitidos) << c.caja << " " << c.tecleado;
        const bool rehusada = c.pitidos == 1 || c.pitidos == 3;
        if (rehusada) mensajes.answer(forms::vbYes);
        enfoca(*v, "Text3", c.caja + 1);
        EXPECT_EQ(extra(*v, c.caja), c.dejada) << c.caja << " " << c.tecleado;
        const QStringList nuevos = mensajes.prompts().mid(dichos);
        EXPECT_EQ(nuevos.size(), rehusada ? 1 : 0) << c.caja << " " << c.tecleado;
        if (rehusada && !nuevos.isEmpty()) {
            EXPECT_TRUE(nuevos[0].startsWith("No se ha admitido todo lo tecleado")) << nuevos[0].toStdString();
        }
    }
}

// A complement percentage takes digits, one comma and three decimals, and no sign, pasted as typed: a paste
// of anything else is refused whole, told as the box is left, and stores nothing, where it would have been
// read as another figure.
TEST_F(MConTrabajadorPagasTest, APastedPercentageIsAFigureOrNothing) {
    auto v = abre();
    clave(*v, "3", "2");
    for (const char* pegado : {"\u221212,5", "1e1", "+5", "-5", "12,5a", "12,5000"}) {
        testkit::pasteInto(*v, "Text3", 85, QString::fromUtf8(pegado));
        EXPECT_EQ(extra(*v, 85), "") << pegado;
    }
    // Leaving it, the user is told that the pastes were refused, and keeps the box as it is.
    mensajes.answer(forms::vbYes);
    testkit::pasteInto(*v, "Text3", 87, "12,5");
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("No se ha admitido todo lo tecleado"));
    testkit::pasteInto(*v, "Text3", 66, "1000x");
    enfoca(*v, "Text3", 88);
    EXPECT_EQ(extra(*v, 87), "12,500");
    EXPECT_EQ(extra(*v, 66), "");
    testkit::press(*v, "Grabar");
    clave(*v, "3", "2");
    EXPECT_EQ(extra(*v, 85), "");
    EXPECT_EQ(extra(*v, 87), "12,500");
}

// The complement days rise from row to row: a lower one is refused with ten beeps, the focus kept.
TEST_F(MConTrabajadorPagasTest, AValueOutOfItsColumnsOrderIsRefused) {
    auto v = abre();
    escribe(*v, "Text3", 86, "5");
    escribe(*v, "Text3", 88, "3");
    enfoca(*v, "Text3", 89);
    EXPECT_EQ(mensajes.beeps(), 10);
    EXPECT_EQ(extra(*v, 88), " ");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text3", 88));
}

// Going on from the last pay reaches the first seniority box, its tab coming to the front and the bar of the
// concept tab keeping its own buttons hidden.
TEST_F(MConTrabajadorPagasTest, TheLastPayGoesOnToTheFirstSeniorityBox) {
    auto v = abre();
    enfoca(*v, "Text3", 64);
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text3", 65));
    EXPECT_EQ(v->get<forms::TabControl>("SSTab1").Tab(), 2);
    EXPECT_FALSE(v->control("Pendientes").Visible());
}

// From the extras tabs the save stores the extras record alone, made when missing and rewritten after; a
// percentage below one keeps its decimals.
TEST_F(MConTrabajadorPagasTest, SavingTheExtrasTabsStoresTheExtrasRecord) {
    auto v = abre();
    for (const char* valor : {"2", "3"}) {
        clave(*v, "3", "2");
        escribe(*v, "Text3", 65, valor);
        escribe(*v, "Text3", 66, "1000");
        escribe(*v, "Text3", 85, ",5");
        testkit::press(*v, "Grabar");
        EXPECT_EQ(testkit::boxText(*v, 1), "") << valor;
        EXPECT_EQ(extra(*v, 65), "") << valor;
    }
    EXPECT_EQ(pagasGuardadas(), QStringList({"03 00001 001 03 30", "03 00002 001 03 1000"}));
    EXPECT_EQ(lineasGuardadas().size(), 4) << "no line is written from the extras tabs";
    clave(*v, "3", "2");
    EXPECT_EQ(extra(*v, 85), "00,500");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// A stored figure of the extras tabs entered with Tab is typed over whole: what is typed is what the save
// stores. A sign, an exponent or a thousands point is refused with a beep, and the user is asked before a
// figure that is not what was typed is stored; No keeps the box and stores nothing.
TEST_F(MConTrabajadorPagasTest, WhatIsTypedOverAStoredExtrasFigureIsWhatIsStored) {
    auto v = abre();
    clave(*v, "3", "1");
    ASSERT_EQ(extra(*v, 66), "30");
    enfoca(*v, "Text3", 65);
    testkit::pressKey(*v, Qt::Key_Tab);
    ASSERT_EQ(v->ActiveControl(), &v->control("Text3", 66));
    testkit::typeKeys(*v, "45");
    EXPECT_EQ(extra(*v, 66), "45");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(pagasGuardadas(), QStringList({"03 00001 001 03 45"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();

    for (const char* tecleado : {"-8", "1e1", "1.000,50"}) {
        SCOPED_TRACE(tecleado);
        clave(*v, "3", "1");
        enfoca(*v, "Text3", 65);
        testkit::pressKey(*v, Qt::Key_Tab);
        const int pitidos = mensajes.beeps();
        const int preguntas = int(mensajes.prompts().size());
        mensajes.answer(forms::vbNo);
        testkit::typeKeys(*v, tecleado);
        EXPECT_GT(mensajes.beeps(), pitidos);
        testkit::press(*v, "Grabar");
        ASSERT_EQ(mensajes.prompts().size(), preguntas + 1) << mensajes.prompts().join(" | ").toStdString();
        EXPECT_TRUE(mensajes.prompts().last().startsWith("No se ha admitido todo lo tecleado"));
        EXPECT_EQ(v->ActiveControl(), &v->control("Text3", 66));
        EXPECT_EQ(pagasGuardadas(), QStringList({"03 00001 001 03 45"}));
        testkit::press(*v, "Cancela");
    }
}

} // namespace
} // namespace pactor::prueba
