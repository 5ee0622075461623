#include "entorno_historico.h"

#include "store/schema/campos.h"
#include "testkit/failing_table.h"
#include "testkit/printers.h"

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/layout_check.h"
#include "platform/runtime/dates.h"

#include <QTest>

namespace firmex::prueba {
namespace {

namespace h = campos::Historico;
namespace tv = campos::TrabajadoresVar;

class MHistoricoTest : public EntornoHistorico {
protected:
    static bool opcion(const MHistorico& v, int indice) {
        return v.control("tipo", indice).prop("Value").toBool();
    }
    // Boxes 4 to 25 as the payslip row's fields 7 to 28.
    static QStringList cifras(const MHistorico& v) {
        QStringList c;
        for (int caja = 4; caja <= 25; ++caja) c << testkit::boxText(v, caja);
        return c;
    }
    // The row of a table for a worker and kind.
    QStringList fila(const QString& tabla, const QString& trabajador, const QString& tipo = "1 ") const {
        for (const QStringList& f : filas(tabla))
            if (f[h::campo2] == trabajador && f[h::campo0] == tipo) return f;
        return {};
    }
};

TEST_F(MHistoricoTest, OpensOnAnEmptyKeyOfNormalPayslips) {
    auto v = abre();
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));
    EXPECT_TRUE(opcion(*v, 0));
    EXPECT_EQ(v->TipoActual(), "1 ");
    EXPECT_FALSE(v->control("SSCommand1").Visible());
    EXPECT_FALSE(v->control("SSCommand2").Visible());
    EXPECT_EQ(v->control("Titulo", 1).prop("Text").toString(), "00001");
    EXPECT_EQ(v->windowTitle(), "Historico");
    const auto& g = v->get<forms::FlexGrid>("Grid1");
    EXPECT_EQ(g.Cols(), 12);
    EXPECT_EQ(g.TextMatrix(0, 3), " Días/Horas ");
    for (int pestana = 0; pestana < 2; ++pestana) {
        v->get<forms::TabControl>("SSTab1").SetTab(pestana);
        EXPECT_EQ(forms::layoutFaults(*v), QStringList()) << pestana;
    }
}

TEST_F(MHistoricoTest, KeyBoxesTakeTheirDigits) {
    auto v = abre();
    const struct {
        int caja;
        const char* tecleado;
        const char* muestra;
    } casos[] = {{1, "3", "03"},  {1, "", " "},    {1, "-2", "-02"},
                 {1, "abc", " "}, {26, "4", "04"}, {26, "", " "}};
    for (const auto& c : casos) {
        testkit::typeInto(*v, c.caja, c.tecleado);
        mensajes.answer(forms::vbYes); // what the box took of the keys is kept
        testkit::leaveBox(*v);
        EXPECT_EQ(testkit::boxText(*v, c.caja), c.muestra) << c.caja << " " << c.tecleado;
    }
    EXPECT_EQ(mensajes.prompts(),
              QStringList{"No se ha admitido todo lo tecleado: la casilla admite una cifra "
                          "entera, con signo si es negativa, y se ha quedado vacía. ¿La deja "
                          "así?"});
}

// Leaving the worker proposes the situation that began last and loads its payslip; a situation typed over
// it loads that one, or prepares a new payslip with the situation's defaults.
TEST_F(MHistoricoTest, TheKeyFindsThePayslipTheRunWrote) {
    e.anade(ranuras::TrabajadoresVar, {{tv::campo0, "00001"},
                                       {tv::campo1, "002"},
                                       {tv::campo3, rt::Variant(rt::Date{rt::daySerial(2001, 3, 1)})},
                                       {tv::campo15, "101"},
                                       {tv::campo17, "07"},
                                       {tv::campo19, "401"},
                                       {tv::campo44, "0"},
                                       {tv::campo49, "001"}});
    auto v = abre();
    clave(*v, "3", "1", "");
    EXPECT_EQ(testkit::boxText(*v, 3), "002") << "the situation begun last";
    QStringList nueva(22, QString());
    nueva[12 - 4] = "07";
    EXPECT_EQ(cifras(*v), nueva) << "no payslip: the defaults but the 0 percentage";
    EXPECT_EQ(testkit::boxText(*v, 27), "101");
    EXPECT_EQ(testkit::boxText(*v, 32), "401");

    testkit::setBox(*v, 3, "1");
    testkit::enterBox(*v, 4);
    EXPECT_EQ(testkit::boxText(*v, 3), "001");
    EXPECT_EQ(cifras(*v), fila("Historico", "00001").mid(h::campo7, 22));
    EXPECT_EQ(v->control("Nomtrab").prop("Caption").toString(), "GARCIA LOPEZ, ANA");
    EXPECT_EQ(lineas(*v), QStringList{"01"});
    const auto& g = v->get<forms::FlexGrid>("Grid1");
    QStringList linea;
    for (int c = 1; c < 12; ++c) linea << g.TextMatrix(1, c);
    EXPECT_EQ(linea, fila("HistoricoTc", "00001").mid(7, 11));
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 4));

    testkit::setBox(*v, 2, "99");
    testkit::enterBox(*v, 3);
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existe Nº de Trabajador"});
    EXPECT_EQ(testkit::boxText(*v, 2), "");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 2));
}

TEST_F(MHistoricoTest, AStoredKindSelectsItsOption) {
    auto v = abre();
    const struct {
        const char* codigo;
        int opcion;
        const char* tipo;
    } casos[] = {{"1 ", 0, "1 "}, {"2 ", 1, "2 "}, {"30", 3, "30"}, {"31", 3, "30"},
                 {"4 ", 2, "4 "}, {"50", 4, "50"}, {"52", 4, "50"}};
    // Each row comes last in key order, where the last button goes.
    for (const auto& c : casos) {
        pago(c.codigo, "12", "00001", c.codigo);
        testkit::press(*v, "Fin");
        EXPECT_TRUE(opcion(*v, c.opcion)) << c.codigo;
        EXPECT_EQ(v->TipoActual(), c.tipo) << c.codigo;
        EXPECT_EQ(testkit::boxText(*v, 20), c.codigo);
        EXPECT_EQ(testkit::boxText(*v, 1), "12");
    }
}

TEST_F(MHistoricoTest, PreviousAndNextStayWithinTheKindOnShow) {
    pago("2 ", "06", "00001", "60000");
    auto v = abre();
    const struct {
        const char* boton;
        const char* trabajador;
        const char* tipo;
    } pasos[] = {{"Inicio", "00001", "1 "},   {"Siguiente", "00002", "1 "}, {"Siguiente", "00002", "1 "},
                 {"Anterior", "00001", "1 "}, {"Anterior", "00001", "1 "},  {"Fin", "00001", "2 "},
                 {"Anterior", "00001", "2 "}};
    for (const auto& p : pasos) {
        testkit::press(*v, p.boton);
        EXPECT_EQ(testkit::boxText(*v, 2), p.trabajador) << p.boton;
        EXPECT_EQ(v->TipoActual(), p.tipo) << p.boton;
    }
    EXPECT_EQ(testkit::boxText(*v, 1), "06");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(MHistoricoTest, ArrearsOfOtherCodesAreReachedByTheirButtons) {
    for (const char* tipo : {"30", "31", "50", "52"}) pago(tipo, "03", "00001", tipo);
    auto v = abre();
    for (const auto& [opcion, otra] : {std::pair{3, "31"}, std::pair{4, "52"}}) {
        v->get<forms::OptionButton>("tipo", opcion).SetValue(true);
        clave(*v, "3", "1", "1");
        const QString propia = v->TipoActual();
        EXPECT_EQ(testkit::boxText(*v, 20), propia);
        ASSERT_TRUE(v->control("SSCommand2").Visible()) << propia.toStdString();
        testkit::press(*v, "SSCommand2");
        EXPECT_EQ(testkit::boxText(*v, 20), otra);
        testkit::press(*v, "SSCommand1");
        EXPECT_EQ(testkit::boxText(*v, 20), propia);
    }
}

// A save rewrites the payslip row of the key and empties the window for the next payslip, key included, so
// that what is typed next is its month. A row kept in pesetas stays in pesetas in a session in euros.
TEST_F(MHistoricoTest, ACorrectedTotalIsSavedInPlace) {
    moduloFirmex().sesion.IndicadorEuros = "E";
    QStringList esperada = fila("Historico", "00001");
    const QString bruto = esperada[h::campo23];
    esperada[h::campo23] = "140000";
    auto v = abre();
    clave(*v, "3", "1", "1");
    testkit::setBox(*v, 20, "140000");
    mensajes.answer(forms::vbYes);
    testkit::press(*v, "Grabar");

    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_EQ(
        mensajes.prompts()[0],
        QStringLiteral("Esta nómina ya está grabada. Se van a cambiar:\nBruto: %1 por 140000\n¿Desea grabar "
                       "los cambios?")
            .arg(bruto));
    EXPECT_EQ(fila("Historico", "00001"), esperada);
    EXPECT_EQ(filas("Historico").size(), 2u);
    EXPECT_EQ(filas("HistoricoTc").size(), 2u) << "no line number, no line";
    for (int caja = 1; caja <= 36; ++caja) EXPECT_EQ(testkit::boxText(*v, caja).trimmed(), "") << caja;
    EXPECT_EQ(lineas(*v), QStringList());
    testkit::typeKeys(*v, "4");
    EXPECT_EQ(testkit::boxText(*v, 1), "4") << "the next key goes into the month";
}

TEST_F(MHistoricoTest, TheKeyMustBeCompleteOnEitherTab) {
    const auto antes = historia();
    auto v = abre();
    const struct {
        int pestana;
        const char* mes;
        const char* situacion;
        const char* mensaje;
        int foco;
    } casos[] = {{0, "3", "", "Es preciso introducir el Número de Situación", 3},
                 {1, "", "1", "Es preciso introducir el Mes", 1}};
    for (const auto& c : casos) {
        forms::ScriptedMessages propios;
        testkit::setBox(*v, 1, c.mes);
        testkit::setBox(*v, 2, "1");
        testkit::setBox(*v, 3, c.situacion);
        v->get<forms::TabControl>("SSTab1").SetTab(c.pestana);
        testkit::press(*v, "Grabar");
        EXPECT_EQ(propios.prompts(), QStringList{c.mensaje});
        EXPECT_EQ(v->ActiveControl(), &v->control("Text1", c.foco)) << c.mensaje;
    }
    EXPECT_EQ(filas("Historico").size(), 2u);

    // A key without a kind: neither the save nor the line's save stores anything.
    clave(*v, "3", "1", "1");
    testkit::setBox(*v, 20, "140000");
    testkit::setBox(*v, 26, "05");
    testkit::setBox(*v, 28, "30");
    v->get<forms::OptionButton>("tipo", 0).SetValue(false);
    for (const char* boton : {"Grabar", "Command1"}) {
        forms::ScriptedMessages propios;
        testkit::press(*v, boton);
        EXPECT_EQ(propios.prompts(), QStringList{"Es preciso introducir el Tipo"}) << boton;
        EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1)) << boton;
    }
    EXPECT_EQ(historia(), antes);
}

// A negative worker or situation keeps its sign, and no key takes it: no worker has such a code, and the
// key check refuses a payslip of such a situation, also when Escape saves it for holding numbers.
TEST_F(MHistoricoTest, ANegativeWorkerOrSituationMakesNoKey) {
    const auto antes = historia();
    auto v = abre();
    clave(*v, "3", "1", "");
    ASSERT_EQ(lineas(*v), QStringList{"01"});
    testkit::typeInto(*v, 3, "-1");
    testkit::enterBox(*v, 4);
    EXPECT_EQ(testkit::boxText(*v, 3), "-001");
    EXPECT_EQ(cifras(*v), QStringList(22, QString())) << "no such situation: no payslip and no defaults";
    EXPECT_EQ(testkit::boxText(*v, 27) + testkit::boxText(*v, 32), "");
    EXPECT_EQ(lineas(*v), QStringList());
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_TRUE(v->isLoaded());
    EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso introducir el Número de Situación"});
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 3));

    testkit::typeInto(*v, 2, "-1");
    testkit::enterBox(*v, 3);
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{"Es preciso introducir el Número de Situación", "No existe Nº de Trabajador"}));
    EXPECT_EQ(testkit::boxText(*v, 2), "");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 2));
    EXPECT_EQ(historia(), antes);
}

TEST_F(MHistoricoTest, DeletingAPayslipTakesItsRowsFromTheThreeTables) {
    const auto deLuis = [this] {
        std::vector<std::vector<QStringList>> suyas(3);
        const auto todas = historia();
        for (int t = 0; t < 3; ++t)
            for (const QStringList& f : todas[t])
                if (f[h::campo2] == "00002") suyas[t].push_back(f);
        return suyas;
    };
    const auto antes = historia();
    const auto luis = deLuis();
    auto v = abre();
    clave(*v, "3", "1", "1");
    testkit::press(*v, "Borrar");
    ASSERT_EQ(
        mensajes.prompts(),
        QStringList{"Se va a borrar la nómina Normal de Marzo del trabajador 00001 GARCIA LOPEZ, ANA, con "
                    "sus líneas de cotización y de conceptos.\n¿Desea borrarla?"});
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
    EXPECT_EQ(historia(), antes) << "a click alone deletes nothing";
    EXPECT_EQ(testkit::boxText(*v, 2), "00001");
    EXPECT_EQ(lineas(*v), QStringList{"01"}) << "the payslip stays on show";

    mensajes.answer(forms::vbYes);
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.prompts().size(), 2);
    EXPECT_EQ(historia(), luis) << "Ana's rows all gone, Luis's all there";
    for (int caja = 1; caja <= 36; ++caja) EXPECT_EQ(testkit::boxText(*v, caja), "") << caja;
    EXPECT_EQ(lineas(*v), QStringList());
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 1));

    clave(*v, "3", "2", "1");
    v->get<forms::OptionButton>("tipo", 1).SetValue(true);
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.prompts().mid(2), QStringList{"No existe el registro que se pretende borrar"});
    EXPECT_EQ(deLuis(), luis) << "the kind on show is part of the key";
}

// A write that fails part of the way leaves every table as it was, says so, and the boxes keep what the user
// typed.
TEST_F(MHistoricoTest, AFailureInASaveOrADeleteChangesNothing) {
    const auto antes = historia();
    auto v = abre();
    clave(*v, "3", "1", "1");
    testkit::setBox(*v, 20, "140000");
    testkit::setBox(*v, 26, "05");
    testkit::setBox(*v, 28, "30");
    {
        testkit::FailingTable falla(anio(), "HistoricoTc", "INSERT");
        mensajes.answer(forms::vbYes); // the stored figure changes
        testkit::press(*v, "Grabar");
    }
    ASSERT_EQ(mensajes.prompts().size(), 3);
    EXPECT_EQ(mensajes.prompts()[2], "No se ha grabado nada: el histórico queda como estaba.");
    EXPECT_EQ(historia(), antes);
    EXPECT_EQ(testkit::boxText(*v, 20), "140000");
    EXPECT_EQ(testkit::boxText(*v, 26), "05");
    EXPECT_EQ(lineas(*v), QStringList{"01"});

    {
        testkit::FailingTable falla(anio(), "HistoricoTc", "DELETE");
        mensajes.answer(forms::vbYes); // the payslip goes
        testkit::press(*v, "Borrar");
    }
    ASSERT_EQ(mensajes.prompts().size(), 6);
    EXPECT_EQ(mensajes.prompts()[5], "No se ha borrado nada: el histórico queda como estaba.");
    EXPECT_EQ(historia(), antes);
    EXPECT_EQ(testkit::boxText(*v, 2), "00001");
}

TEST_F(MHistoricoTest, EscapeSavesACompleteKeyAndClosesOtherwise) {
    auto v = abre();
    clave(*v, "3", "1", "1");
    testkit::setBox(*v, 20, "150000");
    mensajes.answer(forms::vbYes);
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_TRUE(v->isLoaded());
    EXPECT_EQ(fila("Historico", "00001")[h::campo23], "150000");

    testkit::setBox(*v, 2, "");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_FALSE(v->isLoaded());
}

// The worker's situation is proposed in the situation box, selected, so that a situation typed as in every
// other window replaces it: month, Tab, worker, Tab, "1" and Escape save the payslip as it was kept. A save
// that would change a kept figure asks first, "No" by default, and writes nothing unless told yes.
TEST_F(MHistoricoTest, NoKeySequenceChangesAStoredFigureSilently) {
    const auto antes = historia();
    auto v = abre();
    testkit::typeInto(*v, 1, "3");
    testkit::pressKey(*v, Qt::Key_Tab);
    testkit::typeKeys(*v, "1");
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 3));
    EXPECT_EQ(testkit::boxText(*v, 3), "001");
    EXPECT_EQ(cifras(*v), fila("Historico", "00001").mid(h::campo7, 22)) << "its payslip on show";
    testkit::typeKeys(*v, "1");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    EXPECT_EQ(historia(), antes);

    const QString bruto = fila("Historico", "00001")[h::campo23];
    clave(*v, "3", "1", "1");
    testkit::enterBox(*v, 4);
    testkit::typeKeys(*v, "9");
    const QString cambiado = testkit::boxText(*v, 4);
    ASSERT_NE(cambiado, fila("Historico", "00001")[h::campo7]);
    testkit::pressKey(*v, Qt::Key_Escape);
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_EQ(
        mensajes.prompts()[0],
        QStringLiteral("Esta nómina ya está grabada. Se van a cambiar:\nDinerario. Percepción Integra: %1 "
                       "por %2\n¿Desea grabar los cambios?")
            .arg(fila("Historico", "00001")[h::campo7], cambiado));
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
    EXPECT_EQ(historia(), antes) << "answered no";
    EXPECT_EQ(testkit::boxText(*v, 4), cambiado) << "the edit stays on show";
    EXPECT_EQ(bruto, fila("Historico", "00001")[h::campo23]);
}

// Tab from the key goes on into the first box of the page on show, the first figure or the line number: what
// is typed next is that box's, never lost on the tab bar.
TEST_F(MHistoricoTest, TabFromTheKeyGoesIntoTheFirstBoxOfThePageOnShow) {
    const struct {
        int pagina;
        int primera;
        const char* tecleado;
    } casos[] = {{0, 4, "5"}, {1, 26, "2"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pagina);
        auto v = abre();
        v->get<forms::TabControl>("SSTab1").SetTab(c.pagina);
        testkit::typeInto(*v, 1, "3");
        testkit::pressKey(*v, Qt::Key_Tab);
        testkit::typeKeys(*v, "1");
        testkit::pressKey(*v, Qt::Key_Tab);
        ASSERT_EQ(v->ActiveControl(), &v->control("Text1", 3));
        testkit::pressKey(*v, Qt::Key_Tab);
        EXPECT_EQ(v->ActiveControl(), &v->control("Text1", c.primera));
        testkit::typeKeys(*v, c.tecleado);
        EXPECT_EQ(testkit::boxText(*v, c.primera), c.tecleado);
    }
}

// A percentage or an amount takes digits and one decimal comma, two decimals at most and no sign, typed or
// pasted: a comma typed over the comma takes its place, and anything else is refused and never stored; what
// a box took is asked about as it is left.
TEST_F(MHistoricoTest, APercentageOrAnAmountTakesOnlyItsFigure) {
    e.anade(ranuras::Historico, {{h::campo0, "2 "},
                                 {h::campo1, "06"},
                                 {h::campo2, "00001"},
                                 {h::campo3, "001"},
                                 {h::campo12, "11,94"},
                                 {h::campo23, "60000"},
                                 {h::campo29, "P"}});
    auto v = abre();
    v->get<forms::OptionButton>("tipo", 1).SetValue(true);
    clave(*v, "6", "1", "1");
    ASSERT_EQ(testkit::boxText(*v, 9), "11,94");
    const struct {
        int caja;
        Qt::Key desde; // where the caret goes first; End with Shift+Home selects the whole text
        const char* tecleado;
        const char* pegado;
        const char* queda;
    } pasos[] = {
        {9, Qt::Key_Home, "20,00", nullptr, "20,00"}, {9, Qt::Key_Home, "-", nullptr, "20,00"},
        {9, Qt::Key_End, "5", nullptr, "20,00"},      {20, Qt::Key_End, nullptr, "+50", "60000"},
        {20, Qt::Key_End, nullptr, "1e1", "60000"},   {20, Qt::Key_End, nullptr, "\u221212,5", "60000"},
        {20, Qt::Key_End, "-", nullptr, "60000"},     {20, Qt::Key_End, nullptr, "75000", "75000"},
    };
    mensajes.answer(forms::vbYes); // the percentage as the box took it
    for (const auto& p : pasos) {
        testkit::enterBox(*v, p.caja);
        testkit::pressKey(*v, p.desde);
        if (p.pegado) {
            testkit::pressKey(*v, Qt::Key_Home, Qt::ShiftModifier);
            testkit::pasteInto(*v, "Text1", p.caja, QString::fromUtf8(p.pegado));
        } else {
            testkit::typeKeys(*v, p.tecleado);
        }
        EXPECT_EQ(testkit::boxText(*v, p.caja), p.queda)
            << p.caja << " " << (p.pegado ? p.pegado : p.tecleado);
    }
    mensajes.answer(forms::vbYes); // the amount as the box took it
    mensajes.answer(forms::vbYes); // the stored figures change
    testkit::pressKey(*v, Qt::Key_Escape);
    const QStringList guardada = fila("Historico", "00001", "2 ");
    ASSERT_FALSE(guardada.isEmpty());
    EXPECT_EQ(guardada[h::campo12], "20,00");
    EXPECT_EQ(guardada[h::campo23], "75000");
}

// The withholding percentage typed over the stored one is the one the save's question offers and stores:
// entered by Tab, or from Home, what is typed replaces it.
TEST_F(MHistoricoTest, APercentageTypedOverTheStoredOneIsTheOneStored) {
    const struct {
        bool inicio; // Home pressed before typing
        const char* tecleado;
        const char* guardado;
    } casos[] = {{true, "5,00", "5,00"}, {false, "5", "5"}, {true, "8,5", "8,5"}};
    for (const auto& c : casos) {
        e.anioEmpresa("01")->Execute(QStringLiteral("DELETE FROM Historico"));
        e.anade(ranuras::Historico, {{h::campo0, "2 "},
                                     {h::campo1, "06"},
                                     {h::campo2, "00001"},
                                     {h::campo3, "001"},
                                     {h::campo12, "11,94"},
                                     {h::campo29, "P"}});
        forms::ScriptedMessages dichos;
        auto v = abre();
        v->get<forms::OptionButton>("tipo", 1).SetValue(true);
        clave(*v, "6", "1", "1");
        testkit::enterBox(*v, 8);
        testkit::pressKey(*v, Qt::Key_Tab);
        ASSERT_EQ(v->ActiveControl(), &v->control("Text1", 9));
        if (c.inicio) testkit::pressKey(*v, Qt::Key_Home);
        testkit::typeKeys(*v, c.tecleado);
        dichos.answer(forms::vbYes); // the stored figures change
        testkit::pressKey(*v, Qt::Key_Escape);
        ASSERT_EQ(dichos.prompts().size(), 1) << c.tecleado;
        EXPECT_TRUE(dichos.prompts()[0].contains(QStringLiteral("11,94 por %1").arg(c.guardado)))
            << dichos.prompts()[0].toStdString();
        EXPECT_EQ(fila("Historico", "00001", "2 ")[h::campo12], c.guardado) << c.tecleado;
    }
}

TEST_F(MHistoricoTest, CancelBlanksTheKeyAndEmptiesTheRest) {
    auto v = abre();
    clave(*v, "3", "1", "1");
    testkit::press(*v, "Cancela");
    for (int caja = 1; caja <= 3; ++caja) EXPECT_EQ(testkit::boxText(*v, caja), " ") << caja;
    for (int caja = 4; caja <= 36; ++caja) EXPECT_EQ(testkit::boxText(*v, caja), "") << caja;
    EXPECT_EQ(lineas(*v), QStringList());
    EXPECT_EQ(historia().at(0).size(), 2u);
}

} // namespace
} // namespace firmex::prueba
