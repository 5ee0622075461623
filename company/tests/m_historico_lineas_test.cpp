/*
 * Checks how a payslip's lines are added, changed, marked, listed and deleted in the history
 * window, and how the lookups fill their boxes. The tests start from the March payslips written by
 * the base fixture's payroll run, load one by its key or through a lookup, work the boxes and the
 * grid, and compare what is shown with the rows of HistoricoTc. Rows a test adds by hand go into
 * the tables before the payslip is loaded.
 */
#include "entorno_historico.h"

#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"
#include "testkit/printers.h"

#include "platform/forms/buttons.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/keys.h"

#include <QTest>

namespace firmex::prueba {
namespace {

namespace tc = campos::HistoricoTc;

class LineasHistorico : public EntornoHistorico {
protected:
    // A line typed into the line boxes and saved with its button.
    static void guarda(MHistorico& v, const QString& numero, const QString& dias, const QString& importe) {
        // The epigraph in box 27 is left alone, so a line takes whatever the box already holds.
        // The number may be typed short: 5 is saved as 05.
        testkit::setBox(v, 26, numero);
        testkit::setBox(v, 28, dias);
        testkit::setBox(v, 29, "00");
        testkit::setBox(v, 30, importe);
        testkit::press(v, "Command1");
    }
    // A worker's lines of HistoricoTc: number, days, base and hours.
    std::vector<QStringList> suyas(const QString& trabajador) const {
        std::vector<QStringList> lineas;
        // Filters on the worker alone, so lines of another month or kind for the same worker would
        // be returned too.
        for (const QStringList& f : filas("HistoricoTc"))
            if (f[tc::campo2] == trabajador)
                lineas.push_back({f[tc::campo7], f[tc::campo9], f[tc::campo11], f[tc::campo18]});
        return lineas;
    }
    // Turns a line number into its grid row. With 01, 02, 03 and 05 shown, 05 is at index 3 and so
    // in row 4. This holds only while the filled rows follow one another from row 1; a number not
    // shown gives 0.
    static int fila(const MHistorico& v, const QString& numero) { return int(lineas(v).indexOf(numero)) + 1; }
    // A contribution line of a kind of Ana's March payslip, its base given.
    void lineaDeAna(const QString& tipo, const QString& numero, const QString& importe) {
        // Month, worker and situation are those of the payslip the payroll run wrote, so tipo
        // alone decides which payslip the line belongs to.
        e.anade(ranuras::HistoricoTc, {{tc::campo0, tipo},
                                       {tc::campo1, "03"},
                                       {tc::campo2, "00001"},
                                       {tc::campo3, "001"},
                                       {tc::campo7, numero},
                                       {tc::campo9, "30"},
                                       {tc::campo11, importe},
                                       {tc::campo19, "P"}});
    }
    // The base of each line the grid shows.
    static QStringList importes(const MHistorico& v) {
        const auto& g = v.get<forms::FlexGrid>("Grid1");
        QStringList bases;
        const qsizetype cuantas = lineas(v).size();
        // Relies on the filled rows being the first ones, without gaps, so that bases and line
        // numbers pair up by position.
        for (int f = 1; f <= cuantas; ++f) bases << g.TextMatrix(f, 5);
        return bases;
    }
};

// New lines go into the grid in number order, a line saved again stays where it was, and lines go by the
// Delete key over their marks or one by one by their button.
TEST_F(LineasHistorico, LinesAddedChangedAndDeletedKeepTheGridInNumberOrder) {
    auto v = abre();
    clave(*v, "3", "1", "1");
    guarda(*v, "5", "30", "1000");
    EXPECT_EQ(lineas(*v), (QStringList{"01", "05"}));
    EXPECT_EQ(testkit::boxText(*v, 27), "127") << "the epigraph stays for the next line";
    // A save empties the days and puts the focus back on the number box, ready for the next line.
    EXPECT_EQ(testkit::boxText(*v, 28), "");
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 26));
    // Saved as 3 and then 2, these lines must each find their place between 01 and 05 instead of
    // being appended.
    guarda(*v, "3", "30", "2000");
    guarda(*v, "2", "30", "3000");
    EXPECT_EQ(lineas(*v), (QStringList{"01", "02", "03", "05"}));

    pulsa(*v, fila(*v, "03"));
    EXPECT_EQ(testkit::boxText(*v, 30), "2000") << "a click brings its line into the boxes";
    EXPECT_EQ(marcadas(*v), QStringList{"03"});
    testkit::setBox(*v, 30, "2500");
    testkit::press(*v, "Command1");
    EXPECT_EQ(lineas(*v), (QStringList{"01", "02", "03", "05"}));
    EXPECT_EQ(suyas("00001"), (std::vector<QStringList>{{"01", "30", "132000", ""},
                                                        {"02", "30", "3000", ""},
                                                        {"03", "30", "2500", ""},
                                                        {"05", "30", "1000", ""}}));
    EXPECT_EQ(v->get<forms::FlexGrid>("Grid1").TextMatrix(3, 5), "2500");

    // A plain click marks its line alone and drops the earlier mark on 03. A click with Control
    // adds a mark, or removes it from a marked line: 02 on, 05 on, 05 off, 03 on leaves 02 and 03
    // for the Delete key.
    pulsa(*v, fila(*v, "02"));
    pulsa(*v, fila(*v, "05"), true);
    EXPECT_EQ(marcadas(*v), (QStringList{"02", "05"}));
    pulsa(*v, fila(*v, "05"), true);
    pulsa(*v, fila(*v, "03"), true);
    EXPECT_EQ(marcadas(*v), (QStringList{"02", "03"}));
    QTest::keyClick(v->get<forms::FlexGrid>("Grid1").viewport(), Qt::Key_Delete);
    EXPECT_EQ(lineas(*v), (QStringList{"01", "05"}));
    EXPECT_EQ(suyas("00001").size(), 2u);

    // This button deletes by the number in box 26, so 05 goes without being clicked in the grid
    // first.
    testkit::setBox(*v, 26, "05");
    testkit::press(*v, "Command2");
    EXPECT_EQ(lineas(*v), QStringList{"01"});
    testkit::setBox(*v, 26, "07");
    testkit::press(*v, "Command2");
    EXPECT_EQ(lineas(*v), QStringList{"01"}) << "no such line: nothing happens";
    EXPECT_EQ(suyas("00001"), (std::vector<QStringList>{{"01", "30", "132000", ""}}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    // The other worker's line must survive all these deletions.
    EXPECT_EQ(suyas("00002").size(), 1u);
}

// The lines of a complementary payslip of the same month, worker and situation are not the normal
// payslip's: the situation lookup lists none of them, and a line saved before them merges among the normal
// payslip's lines alone.
TEST_F(LineasHistorico, TheGridListsOnlyTheLinesOfTheKindOnShow) {
    pago("4 ", "03", "00001", "7000");
    lineaDeAna("1 ", "03", "3000");
    lineaDeAna("4 ", "02", "9999");
    lineaDeAna("4 ", "03", "9999");
    auto v = abre();
    testkit::setBox(*v, 1, "3");
    testkit::setBox(*v, 2, "00001");
    // Picking the entry by its date fills the situation and loads the payslip, so the key helper
    // is not needed here.
    testkit::pickFromLookup([&] { v->control("Image1", 3).fire(forms::Evento::Click); }, "01/01/00");
    EXPECT_EQ(testkit::boxText(*v, 3), "001");
    EXPECT_EQ(lineas(*v), (QStringList{"01", "03"}));
    EXPECT_EQ(importes(*v), (QStringList{"132000", "3000"}));

    // The complementary payslip already has an 02. The save must still add a line to the normal
    // payslip, with base 2000 between 132000 and 3000.
    guarda(*v, "2", "30", "2000");
    EXPECT_EQ(lineas(*v), (QStringList{"01", "02", "03"}));
    EXPECT_EQ(importes(*v), (QStringList{"132000", "2000", "3000"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// A payslip of more lines than the grid's 199 shows the first 199 in number order.
TEST_F(LineasHistorico, TheGridShowsTheFirst199Lines) {
    QStringList numeros{"01"};
    // Makes 200 two-character numbers, from A0 to T9: i = 13 gives B3 and i = 199 gives T9. Digits
    // sort before letters, so 01 stays first and the list is already in the order the grid should
    // show.
    for (int i = 0; i < 200; ++i) {
        numeros << QChar(char16_t(u'A' + i / 10)) + QString::number(i % 10);
        lineaDeAna("1 ", numeros.last(), "1000");
    }
    auto v = abre();
    clave(*v, "3", "1", "1");
    // With 01 there are 201 lines. The first 199 end at T7, so T8 and T9 are the ones left out.
    EXPECT_EQ(lineas(*v), numeros.mid(0, 199));
}

TEST_F(LineasHistorico, DeletingEveryLineEmptiesTheGrid) {
    auto v = abre();
    clave(*v, "3", "1", "1");
    // The payslip has a single line, so marking row 1 marks everything there is to delete.
    pulsa(*v, 1);
    QTest::keyClick(v->get<forms::FlexGrid>("Grid1").viewport(), Qt::Key_Delete);
    EXPECT_EQ(lineas(*v), QStringList());
    EXPECT_TRUE(suyas("00001").empty());
}

// A part-time worker's line declares days times daily hours; hours it cannot declare store nothing.
TEST_F(LineasHistorico, APartTimeLineNeedsDaysThatMakeNoMoreThan999Hours) {
    auto v = abre();
    clave(*v, "3", "2", "1");
    // Luis works 4 hours a day, so 300 days would make 1200 hours, above the limit of 999. Empty
    // days are refused with a different message.
    const struct {
        const char* dias;
        const char* mensaje;
    } casos[] = {{"300", "Debe introducir un número menor de días"},
                 {"", "Es preciso introducir el Nº de Días"}};
    for (const auto& c : casos) {
        // A new object on each turn starts with no prompts, so each case is compared with its own
        // message alone.
        forms::ScriptedMessages propios;
        guarda(*v, "2", c.dias, "1000");
        EXPECT_EQ(propios.prompts(), QStringList{c.mensaje});
        EXPECT_EQ(testkit::boxText(*v, 28), "");
        EXPECT_EQ(v->ActiveControl(), &v->control("Text1", 28));
        EXPECT_EQ(testkit::boxText(*v, 30), "1000") << "the other boxes stay";
        EXPECT_EQ(suyas("00002").size(), 1u);
    }
    guarda(*v, "2", "20", "1000");
    EXPECT_EQ(suyas("00002").at(1), (QStringList{"02", "20", "1000", "80"}));
}

TEST_F(LineasHistorico, ArrearsOfExtraPayKeepNoLines) {
    pago("50", "03", "00001", "5000");
    auto v = abre();
    // The kind is chosen before the key is typed, because the key loads the payslip of the kind
    // selected. Box 20 then shows the 5000 of the row added above.
    v->get<forms::OptionButton>("tipo", 4).SetValue(true);
    clave(*v, "3", "1", "1");
    EXPECT_EQ(testkit::boxText(*v, 20), "5000");
    EXPECT_EQ(lineas(*v), QStringList()) << "the normal payslip's lines are not this kind's";
    guarda(*v, "1", "30", "1000");
    // The one row counted is the normal payslip's line, so the attempted save has stored nothing.
    EXPECT_EQ(suyas("00001").size(), 1u);
    EXPECT_EQ(lineas(*v), QStringList());
}

TEST_F(LineasHistorico, LeavingTheLineNumberBringsItsLine) {
    auto v = abre();
    clave(*v, "3", "1", "1");
    testkit::setBox(*v, 26, "1");
    testkit::enterBox(*v, 28);
    EXPECT_EQ(testkit::boxText(*v, 30), "132000");
    EXPECT_EQ(marcadas(*v), QStringList{"01"});
    const struct {
        const char* epigrafe;
        const char* dias;
    } casos[] = {{"127", "30"}, {"", ""}};
    for (const auto& c : casos) {
        // Number 9 has no line, so the epigraph decides: with 127 the days read 30, and without
        // one they end up empty. The number is typed last because leaving its box triggers this.
        testkit::setBox(*v, 27, c.epigrafe);
        testkit::setBox(*v, 28, "30");
        testkit::setBox(*v, 26, "9");
        testkit::enterBox(*v, 28);
        EXPECT_EQ(testkit::boxText(*v, 28), c.dias) << "a new number with epigraph '" << c.epigrafe << "'";
    }
    // Six digits typed without separators are given their slashes when the box is left.
    testkit::setBox(*v, 36, "010299");
    testkit::enterBox(*v, 35);
    EXPECT_EQ(testkit::boxText(*v, 36), "01/02/99");
    EXPECT_EQ(v->ActiveControl(), &v->control("Command1")) << "the date goes on to the line's save";
}

TEST_F(LineasHistorico, TheLookupsFillTheirBoxes) {
    auto v = abre();
    // The same index serves the lookup's button and the box it fills. In the first four cases the
    // code itself is picked; in the last two the entry is picked by its description and the box
    // receives the code, as INDEFINIDO FOMENTO leaves 109.
    const struct {
        int caja;
        const char* elegida;
        const char* titulo;
        const char* queda;
    } casos[] = {
        {12, "11", "Consulta de Consulta Grupo de Tarifa", "11"},
        {29, "07", "Consulta de Consulta Claves Bases", "07"},
        {31, "6", "Consulta de Consulta Situaciones Especiales", "6"},
        {34, "14", "Consulta de Consulta Claves Deducciones/Compensaciones", "14"},
        {27, "TRABAJOS FORESTALES", "Consulta de Epigrafes", "002"},
        {32, "INDEFINIDO FOMENTO", "Consulta de Contratos", "109"},
    };
    for (const auto& c : casos) {
        // The button's page has to be showing before the click that opens the lookup.
        testkit::showPages(v->control("Image1", c.caja));
        const testkit::LookupList lista = testkit::pickFromLookup(
            [&] { v->control("Image1", c.caja).fire(forms::Evento::Click); }, c.elegida);
        // Stops the test at a lookup that did not open, since its title and box would then tell
        // nothing.
        ASSERT_TRUE(lista.opened) << c.caja;
        EXPECT_EQ(lista.title, c.titulo);
        EXPECT_EQ(testkit::boxText(*v, c.caja), c.queda);
    }
    EXPECT_EQ(testkit::pickFromLookup([&] { v->control("Image1", 12).fire(forms::Evento::Click); }, "11")
                  .trimmedLines()
                  .last(),
              "11 - Trabajadores Menores de 18 años");

    // The worker lookup gives the code and the name; the situation lookup then loads the payslip.
    testkit::setBox(*v, 1, "3");
    testkit::enterBox(*v, 2);
    // The surname is enough to pick the worker. The box takes his code, and the caption joins
    // surnames and first name with a comma.
    testkit::pickFromLookup([&] { v->control("Image1", 2).fire(forms::Evento::Click); }, "SANCHEZ");
    EXPECT_EQ(testkit::boxText(*v, 2), "00002");
    EXPECT_EQ(v->control("Nomtrab").prop("Caption").toString(), "SANCHEZ RUIZ, LUIS");
    const testkit::LookupList situaciones =
        testkit::pickFromLookup([&] { v->control("Image1", 3).fire(forms::Evento::Click); }, "01/01/00");
    EXPECT_EQ(situaciones.order, 0);
    EXPECT_EQ(testkit::boxText(*v, 3), "001");
    EXPECT_EQ(testkit::boxText(*v, 20), "113000");
    EXPECT_EQ(lineas(*v), QStringList{"01"});
}

} // namespace
} // namespace firmex::prueba
