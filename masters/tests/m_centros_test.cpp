#include "entorno_basteo.h"

#include "general/core/identificacion.h"
#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"
#include "testkit/printers.h"

#include "platform/forms/layout_check.h"
#include "platform/forms/month_view.h"
#include "platform/forms/text_box.h"

#include <QTest>
#include <random>

namespace basteo::prueba {
namespace {

namespace C = campos::Centros;
using testkit::boxText;

// A centre's row: number, description and its holidays from the first holiday field on.
testkit::Row centro(const QString& numero, const QString& descripcion, const QStringList& festivos = {}) {
    testkit::Row fila(C::campo43 + 1, QString());
    fila[C::campo0] = numero;
    fila[C::campo1] = descripcion;
    for (int i = 0; i < festivos.size(); ++i) fila[C::campo19 + i] = festivos[i];
    return fila;
}

class MCentrosTest : public EntornoBasteo {
protected:
    MCentrosTest() {
        tabla(ranuras::EntidadesACC, {{"0012", "FREMAP"}});
        // 4 March 2001 is a Sunday.
        tabla(ranuras::Centros,
              {centro("001", "Taller", {"0601", "2512"}), centro("002", "Oficinas", {"0403"})});
    }

    static forms::MonthView& calendario(const MCentros& v) { return v.get<forms::MonthView>("MonthView1"); }
    static void pulsa(MCentros& v, const QDate& dia) { emit calendario(v).clicked(dia); }
    // The holiday fields of a centre's stored row, up to the last one that is not empty.
    QStringList festivosGuardados(const QString& numero) {
        for (const QStringList& fila : filas(ranuras::Centros, C::campo43 + 1))
            if (fila[0] == numero) {
                QStringList festivos = fila.mid(C::campo19);
                while (!festivos.isEmpty() && festivos.last().isEmpty()) festivos.removeLast();
                return festivos;
            }
        return {"no such centre"};
    }
};

TEST_F(MCentrosTest, EachBoxTakesItsPictureAndTheEntityCodeMustBeOnFile) {
    auto v = abre<MCentros>();
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    testkit::typeInto(*v, 1, "5");
    const struct {
        int caja;
        const char* tecleado;
        const char* vista;
        const char* aviso;
    } casos[] = {
        // Numeric boxes take no letter: what the box took is asked about, and kept.
        {5, "31a00", "3100",
         "No se ha admitido todo lo tecleado: la casilla admite una cifra entera sin signo, y se ha quedado "
         "en "
         "«3100». ¿La deja así?"},
        {3, "C/ Mayor, 3", "C/ Mayor, 3", ""},
        {8, "5", "05", ""},
        {10, "0", "00", ""},
        {9, "123", "0000123", ""},
        {12, "0", " ", ""},
        {15, "", "", ""},
        {19, "15", "0015", ""},
        {17, "12", "0012", ""},
        {17, "99", "", "No esta registrada esa Entidad de Accidente de Trabajo"},
        {17, "0", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.caja) + " " + c.tecleado);
        forms::ScriptedMessages avisos;
        testkit::typeInto(*v, c.caja, QString::fromUtf8(c.tecleado));
        avisos.answer(forms::vbYes);
        testkit::leaveBox(*v);
        EXPECT_EQ(boxText(*v, c.caja), c.vista);
        EXPECT_EQ(avisos.prompts(), QString(c.aviso).isEmpty() ? QStringList() : QStringList{c.aviso});
        if (c.caja == 17) {
            EXPECT_EQ(boxText(*v, 18), QString(c.vista).isEmpty() ? "" : "FREMAP");
            EXPECT_EQ(enfocada(*v, 17), QString(c.vista).isEmpty());
        }
    }

    tabla(ranuras::EntidadesACC, {});
    testkit::typeInto(*v, 17, "77");
    testkit::leaveBox(*v);
    EXPECT_EQ(boxText(*v, 17), "0077") << "with no entity on file any code passes";
}

// A contribution account whose control digits are not those of its province and number is told as its
// digits are left, in each of the three accounts: Yes puts the right digits into the box, No keeps the typed
// ones; an account not typed whole is not judged.
// In every box of a figure, what is typed after Ctrl+A selects the box's text is exactly what is typed, as
// far as the box's width goes.
TEST_F(MCentrosTest, WhatIsTypedAfterSelectingAllIsWhatTheFigureBoxHolds) {
    auto v = abre<MCentros>();
    testkit::typeInto(*v, 1, "1");
    // The three accounts so typed are told as their digits are left: Sí corrects them, and the focus goes on.
    for (int cuenta = 0; cuenta < 3; ++cuenta) mensajes.answer(forms::vbYes);
    int cajas = 0;
    for (int caja = 2; caja <= 19; ++caja) {
        auto& texto = v->get<forms::TextBox>("Text1", caja);
        if (!texto.Figure()) continue;
        ++cajas;
        SCOPED_TRACE(caja);
        const QString cifra = QStringLiteral("9876543").left(texto.MaxLength());
        testkit::enterBox(*v, caja);
        testkit::typeKeys(*v, cifra);
        testkit::pressKey(*v, Qt::Key_Home);
        testkit::pressKey(*v, Qt::Key_Right);
        testkit::pressKey(*v, Qt::Key_A, Qt::ControlModifier);
        const QString tecleado = QStringLiteral("1276543").left(texto.MaxLength());
        testkit::typeKeys(*v, tecleado);
        EXPECT_EQ(texto.Text(), tecleado);
        EXPECT_EQ(texto.Refused(), 0);
        // The accident entity must be on file for the focus to go on.
        if (caja == 17) texto.SetText("0012");
    }
    EXPECT_EQ(cajas, 13);
}

TEST_F(MCentrosTest, AnAccountThatCannotBeRightIsToldAndKeptOrCorrected) {
    const QString aviso = QStringLiteral(
        "Los dígitos de control de la cuenta de cotización %1 no corresponden a su provincia y número: "
        "serían %2.\n¿Desea corregirlo?");
    const struct {
        int provincia; // the account's first box; its number and digits follow
        const char* numero;
        const char* digitos;
        int respuesta;
        QString mensaje;
        const char* quedan;
    } casos[] = {
        {8, "1234567", "75", forms::vbYes, aviso.arg("31/1234567/75", "76"), "76"},
        {11, "1234567", "5", forms::vbNo, aviso.arg("31/1234567/05", "76"), "05"},
        {14, "123", "52", forms::vbYes, aviso.arg("31/0000123/52", "54"), "54"},
        {14, "1234567", "76", forms::vbYes, {}, "76"},
        {8, "", "75", forms::vbYes, {}, "75"},
    };
    auto v = abre<MCentros>();
    testkit::typeInto(*v, 1, "5");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.provincia) + " " + c.numero + " " + c.digitos);
        testkit::typeInto(*v, c.provincia, "31");
        testkit::typeInto(*v, c.provincia + 1, QString::fromLatin1(c.numero));
        forms::ScriptedMessages avisos;
        avisos.answer(c.respuesta);
        testkit::typeInto(*v, c.provincia + 2, QString::fromLatin1(c.digitos));
        testkit::pressKey(*v, Qt::Key_Tab);
        EXPECT_EQ(avisos.prompts(), c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
        EXPECT_EQ(boxText(*v, c.provincia + 2), c.quedan);
    }
}

// An account's parts are numbers of a fixed width: a digit typed at any place of a part replaces the digit
// there and no other. Leaving the account for another box, digits that no longer go with its province and
// number are told, and the question's default keeps what was typed and takes the focus back to the box left.
TEST_F(MCentrosTest, AnAccountIsTypedOverDigitByDigitAndKeptAsTypedByDefault) {
    std::mt19937 azar(104);
    const QStringList cuenta{"31", "1234567", "76"};
    for (int vez = 0; vez < 20; ++vez) {
        const int parte = int(azar() % 3);
        const int caja = 8 + parte;
        const int donde = int(azar() % cuenta[parte].size());
        const QChar cifra(u'0' + char16_t(azar() % 10));
        SCOPED_TRACE(std::to_string(caja) + " at " + std::to_string(donde) + " " + char(cifra.unicode()));
        auto v = abre<MCentros>();
        testkit::typeInto(*v, 1, "5");
        for (int i = 0; i < 3; ++i) testkit::typeInto(*v, 8 + i, cuenta[i]);
        testkit::enterBox(*v, caja);
        testkit::pressKey(*v, Qt::Key_Home);
        for (int paso = 0; paso < donde; ++paso) testkit::pressKey(*v, Qt::Key_Right);
        const int pitidos = mensajes.beeps();
        testkit::typeKeys(*v, QString(cifra));
        QStringList tecleada = cuenta;
        tecleada[parte][donde] = cifra;
        EXPECT_EQ(boxText(*v, caja), tecleada[parte]);
        EXPECT_EQ(mensajes.beeps(), pitidos);

        forms::ScriptedMessages avisos;
        testkit::enterBox(*v, 2);
        const QString debidos = general::DigitosControlAfiliacion(tecleada[0], tecleada[1]);
        const bool mal = debidos != tecleada[2];
        EXPECT_EQ(avisos.prompts().size(), mal ? 1 : 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(boxText(*v, 8 + i), tecleada[i]);
        EXPECT_EQ(v->ActiveControl(), &v->control("Text1", mal ? caja : 2));
    }
}

// The account typed right and then changed in its number and its province is told at Grabar, which stores
// what the user answers: Sí the digits the new province and number give.
TEST_F(MCentrosTest, AnAccountChangedAfterItsDigitsIsToldAtTheSave) {
    auto v = abre<MCentros>();
    testkit::typeInto(*v, 1, "5");
    testkit::setBox(*v, 2, "Almacén");
    testkit::typeInto(*v, 8, "31");
    testkit::typeInto(*v, 9, "1234567");
    testkit::typeInto(*v, 10, "76");
    testkit::typeInto(*v, 9, "7654321");
    testkit::typeInto(*v, 8, "28");
    forms::ScriptedMessages avisos;
    avisos.answer(forms::vbYes);
    testkit::press(*v, "Grabar");
    EXPECT_EQ(avisos.prompts(),
              QStringList{"Los dígitos de control de la cuenta de cotización 28/7654321/76 no corresponden a su "
                          "provincia y número: serían 45.\n¿Desea corregirlo?"});
    const std::vector<QStringList> centros = filas(ranuras::Centros, C::campo10);
    const auto almacen = std::find_if(centros.begin(), centros.end(),
                                      [](const QStringList& c) { return c[C::campo1] == "Almacén"; });
    ASSERT_NE(almacen, centros.end());
    EXPECT_EQ(almacen->mid(C::campo7, 3), (QStringList{"28", "7654321", "45"}));
}

// The entity's picture, or F2 in its box and nowhere else but the number, copies code and name from the
// list; leaving the box then runs the entity check on what it copied.
TEST_F(MCentrosTest, TheEntityLookupFillsCodeAndName) {
    tabla(ranuras::EntidadesACC, {{"0003", "ASEPEYO"}, {"0012", "FREMAP"}});
    auto v = abre<MCentros>();
    testkit::typeInto(*v, 1, "5");
    testkit::setBox(*v, 2, "Almacén");
    testkit::enterBox(*v, 19);
    EXPECT_FALSE(testkit::pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "FREMAP").opened);

    const testkit::LookupList lista = testkit::pickFromLookup(
        [&] { QTest::mouseClick(v->control("Image1", 17).widget(), Qt::LeftButton); }, "FREMAP");
    EXPECT_EQ(lista.title, "Consulta de EntidadesACC");
    EXPECT_EQ(lista.lines, (QStringList{QString("ASEPEYO").leftJustified(22) + "0003",
                                        QString("FREMAP").leftJustified(22) + "0012"}));
    EXPECT_EQ(boxText(*v, 17), "0012");
    EXPECT_EQ(boxText(*v, 18), QString("FREMAP").leftJustified(20));
    EXPECT_TRUE(enfocada(*v, 19)) << "the focus stays where it was";

    testkit::enterBox(*v, 17);
    testkit::pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, QString());
    EXPECT_EQ(boxText(*v, 17) + boxText(*v, 18), "") << "no choice empties code and name";
    testkit::pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "ASEPEYO");
    testkit::press(*v, "Grabar");

    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    const QStringList guardado = filas(ranuras::Centros, C::campo18).back();
    EXPECT_EQ(guardado.first(), "005");
    EXPECT_EQ(guardado.mid(C::campo16), (QStringList{"0003", "ASEPEYO"}));
}

TEST_F(MCentrosTest, HolidaysMarkedOnTheCalendarAreStoredInDateOrder) {
    auto v = abre<MCentros>();
    forms::MonthView& c = calendario(*v);
    EXPECT_EQ(c.MinDate(), QDate(2001, 1, 1));
    EXPECT_EQ(c.MaxDate(), QDate(2001, 12, 31));
    testkit::typeInto(*v, 1, "5");
    testkit::setBox(*v, 2, "Almacén");
    pulsa(*v, QDate(2001, 12, 25));
    pulsa(*v, QDate(2001, 3, 4)); // a Sunday: not marked
    pulsa(*v, QDate(2001, 1, 6));
    pulsa(*v, QDate(2001, 3, 19));
    pulsa(*v, QDate(2001, 3, 19)); // marked and unmarked
    c.SetValue(QDate(2001, 1, 10));
    EXPECT_TRUE(c.DayBold(QDate(2001, 1, 6)));
    EXPECT_TRUE(c.DayBold(QDate(2001, 1, 7))) << "Sundays show as rest days";
    EXPECT_FALSE(c.DayBold(QDate(2001, 1, 8)));
    testkit::press(*v, "Grabar");

    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    EXPECT_EQ(festivosGuardados("005"), (QStringList{"0601", "2512"}));
    EXPECT_EQ(filas(ranuras::Centros, C::campo43 + 1).back().mid(C::campo21), QStringList(23, QString()));
    EXPECT_TRUE(v->festivos().dias().empty()) << "the window empties after the save";
    EXPECT_FALSE(c.DayBold(QDate(2001, 1, 6)));
}

TEST_F(MCentrosTest, ACentreShowsWithItsHolidaysAndTheCalendarOnTheWorkingMonth) {
    auto v = abre<MCentros>();
    calendario(*v).SetValue(QDate(2001, 7, 1));
    testkit::typeInto(*v, 1, "1");
    testkit::enterBox(*v, 2);
    EXPECT_EQ(boxText(*v, 2), "Taller");
    EXPECT_EQ(v->festivos().dias(), (std::set<QDate>{QDate(2001, 1, 6), QDate(2001, 12, 25)}));
    EXPECT_EQ(calendario(*v).Month(), 3) << "the working date's month";

    testkit::press(*v, "Cancela");
    EXPECT_TRUE(v->festivos().dias().empty());
    testkit::typeInto(*v, 1, "9");
    testkit::enterBox(*v, 2);
    EXPECT_TRUE(v->festivos().dias().empty()) << "a new centre starts without holidays";
}

TEST_F(MCentrosTest, TwentyFiveHolidaysAtMostAndAStoredSundayCanBeUnmarked) {
    auto v = abre<MCentros>();
    testkit::typeInto(*v, 1, "2");
    testkit::enterBox(*v, 2);
    ASSERT_TRUE(v->festivos().marcado(QDate(2001, 3, 4)));
    pulsa(*v, QDate(2001, 3, 4));
    EXPECT_FALSE(v->festivos().marcado(QDate(2001, 3, 4)));

    for (QDate dia(2001, 2, 1); v->festivos().dias().size() < 25; dia = dia.addDays(1)) pulsa(*v, dia);
    pulsa(*v, QDate(2001, 12, 24));
    EXPECT_EQ(mensajes.prompts(), QStringList{"No puede introducir mas de 25 fiestas en un año"});
    EXPECT_FALSE(v->festivos().marcado(QDate(2001, 12, 24)));
}

TEST_F(MCentrosTest, TheCopyTakesAnotherCentresHolidaysAndSavesAtOnce) {
    auto v = abre<MCentros>();
    testkit::typeInto(*v, 1, "7");
    testkit::press(*v, "TrasladarDatos");
    EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso introducir la Descripción"});

    testkit::setBox(*v, 2, "Almacén");
    pulsa(*v, QDate(2001, 5, 1)); // replaced by the copy
    const testkit::LookupList lista =
        testkit::pickFromLookup([&] { testkit::press(*v, "TrasladarDatos"); }, "Taller");
    EXPECT_EQ(lista.title, "Consulta de Centros");
    EXPECT_EQ(festivosGuardados("007"), (QStringList{"0601", "2512"}));
    EXPECT_EQ(filas(ranuras::Centros).back(), (QStringList{"007", "Almacén"}));
    EXPECT_EQ(cajas(*v, 2), (QStringList{"007", "Almacén"})) << "the window goes on showing the centre";

    testkit::pickFromLookup([&] { testkit::press(*v, "TrasladarDatos"); }, QString());
    EXPECT_EQ(festivosGuardados("007"), (QStringList{"0601", "2512"})) << "no choice, no copy";
}

} // namespace
} // namespace basteo::prueba
