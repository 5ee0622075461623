/*
 * Prints pages built in memory on a recording printer and compares the texts and their millimetre
 * positions with hand-worked ones. The fixture's print helper runs one page, keeps the error it
 * may raise and hands back what was recorded. A table of tag cases goes through that helper on
 * both kinds of paper; the remaining tests cover the company number, the two repeated boxes of one
 * model, and a tag that cannot be read. Expected y values are the tag's y less 12.7, plus the
 * displacement in force.
 */
#include "pagina_prueba.h"

#include "formprint/paginas/etiquetas_buscadas.h"

#include "platform/runtime/error.h"

#include <cmath>

namespace pagina_prueba {
namespace {

class EtiquetasBuscadas : public ::testing::Test {
protected:
    EtiquetasBuscadas() {
        prn.setScaleMode(printer::ScaleMillimetres);
        prn.setFont({QStringLiteral("Arial"), 9});
    }

    // One page printed; the texts it printed, or the error it raised.
    QList<Impreso> imprime(const PaginaPrueba& pagina, const tipral::LecturaPagina& lectura) {
        // The recorder and the error outlive a call, so both are emptied first; otherwise an
        // earlier page would be counted in this one.
        dispositivo->clear();
        error.reset();
        // The error is kept and not passed on, so that the document is still ended and the texts
        // printed before the fault can be compared. A test that expects success has to look at the
        // error member itself.
        try {
            tipral::ImprimeEtiquetas(prn, pagina, lectura);
        } catch (const rt::Error& e) {
            error = e;
        }
        prn.EndDoc();
        return impresos(*dispositivo);
    }

    std::shared_ptr<printer::RecordingPrinter> dispositivo = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn{dispositivo};
    std::optional<rt::Error> error;
};

// The tag cases of one page window, on loose sheets and on continuous paper. Y is taken 12.7 mm up.
TEST_F(EtiquetasBuscadas, EachTagPlacesItsTextOnBothPapers) {
    // This second printer needs the font and scale of the fixture's printer, since the centred
    // cases work out their x from the width it measures.
    printer::Printer medidor{dispositivo};
    medidor.setScaleMode(printer::ScaleMillimetres);
    medidor.setFont({QStringLiteral("Arial"), 9});
    const QString importe = QStringLiteral("12345,67");
    const double ancho = medidor.TextWidth(importe);
    // The right-aligned case expects x 177, which is 190 - 13, so the whole part of the width has
    // to be 13.
    ASSERT_GE(ancho, 13);
    ASSERT_LT(ancho, 14) << "a 13.x mm amount, as the right-alignment case needs";

    // Text groups take characters in turn: over ABCDEFG, T02[000] prints AB at x 20, T03[NAD]
    // passes over CDE, and T02[010] prints FG at 20 + 10 = 30. In captions the same groups run
    // over padded text, so XYZ gives XY and then Z with a blank. A blank caption prints nothing,
    // and R does not split a caption's 2001 as it does a box's.
    const struct {
        const char* caso;
        PaginaPrueba pagina;
        // On loose sheets the first pair gives the place, and D and C groups have no effect:
        // N1[058,025] prints at x 58, y 25 - 12.7 = 12.3.
        QList<Impreso> sueltas;
        // On continuous paper D1[000,004] lowers its own box and the following ones by 4 mm, so b
        // at y 34 prints at 34 + 4 - 12.7 = 25.3. A C group prints at its own pair, C1[045,290] at
        // (45, 277.3), and sets the displacement back to 0. It also leaves the reading column 12
        // characters further on, so the next box takes its second pair, x1[110,120], although x1
        // is no group.
        QList<Impreso> continuo;
    } casos[] = {
        {"a D group shifts its box and the boxes after it, on continuous paper only",
         PaginaPrueba("M110Pa02").caja("1,N1[058,025] D1[000,004]", "a").caja("1,N1[040,034] ", "b"),
         {{"a", 58, 12.3}, {"b", 40, 21.3}},
         {{"a", 58, 16.3}, {"b", 40, 25.3}}},
        {"a C group takes its own pair and ends a displacement",
         PaginaPrueba("M110Pa02")
             .caja("1,N1[058,025] D1[000,004]", "a")
             .caja("3,N1[040,285] C1[045,290]", "b")
             .caja("1,N1[100,100] x1[110,120]", "c"),
         {{"a", 58, 12.3}, {"b", 40, 272.3}, {"c", 100, 87.3}},
         {{"a", 58, 16.3}, {"b", 45, 277.3}, {"c", 110, 107.3}}},
        {"on continuous paper a box without a group keeps the column offset of the C before it",
         PaginaPrueba("M110Pa02")
             .caja("3,N1[040,285] C1[045,290]", "b")
             .caja("1,N1[010,020] x1[030,040]", "c"),
         {{"b", 40, 272.3}, {"c", 10, 7.3}},
         {{"b", 45, 277.3}, {"c", 30, 27.3}}},
        {"character groups over the text padded to MaxLength",
         PaginaPrueba("M110Pa02").caja("1,N1[148,050] T01[000] T01[004] T01[008] T01[012]", "20", 0, 4),
         {{"2", 148, 37.3}, {"0", 152, 37.3}, {" ", 156, 37.3}, {" ", 160, 37.3}},
         {{"2", 148, 37.3}, {"0", 152, 37.3}, {" ", 156, 37.3}, {" ", 160, 37.3}}},
        {"NAD skips characters, and is no D group on continuous paper",
         PaginaPrueba("M110Pa02").caja("1,N1[020,050] T02[000] T03[NAD] T02[010]", "ABCDEFG"),
         {{"AB", 20, 37.3}, {"FG", 30, 37.3}},
         {{"AB", 20, 37.3}, {"FG", 30, 37.3}}},
        {"R prints a year's two last digits three blanks apart",
         PaginaPrueba("M110Pa02").caja("1,N1[150,050] R", "2001"),
         {{"0   1", 150, 37.3}},
         {{"0   1", 150, 37.3}}},
        {"right alignment ends at x less the whole millimetres of the width; centred is centred on x",
         PaginaPrueba("M110Pa02").caja("1,N1[190,100] ", importe, 1).caja("1,N1[190,110] ", importe, 2),
         {{importe, 177, 87.3}, {importe, 190 - ancho / 2, 97.3}},
         {{importe, 177, 87.3}, {importe, 190 - ancho / 2, 97.3}}},
        {"tags of three characters or fewer print nothing",
         PaginaPrueba("M110Pa02").caja(" 1,N ", "a").caja("", "b").caja("1,N1[010,020] ", "c"),
         {{"c", 10, 7.3}},
         {{"c", 10, 7.3}}},
        {"member 4 of page 1 is the company number, left out while the flag is not S",
         PaginaPrueba("M110Pa01")
             .caja("1,N1[010,020] ", "1")
             .caja("1,N1[010,030] ", "2")
             .caja("1,N1[010,040] ", "3")
             .caja("1,N1[010,050] ", "00042")
             .caja("1,N1[010,060] ", "5"),
         {{"1", 10, 7.3}, {"2", 10, 17.3}, {"3", 10, 27.3}, {"5", 10, 47.3}},
         {{"1", 10, 7.3}, {"2", 10, 17.3}, {"3", 10, 27.3}, {"5", 10, 47.3}}},
        {"captions of a later page: column offset 0 again, the displacement carried, 50 blanks for their "
         "groups",
         PaginaPrueba("M110Pa02")
             .caja("1,N1[058,025] D1[000,004]", "a")
             .cabecera("2,N1[050,100] ", "cab")
             .cabecera("2,N1[010,200] T02[000] T02[010]", "XYZ")
             .cabecera("2,N1[010,210] ", "   ")
             .cabecera("2,N1[010,220] R", "2001")
             .cabecera("3,N1[040,285] C1[040,285]", "c2"),
         {{"a", 58, 12.3},
          {"cab", 50, 87.3},
          {"XY", 10, 187.3},
          {"Z ", 20, 187.3},
          {"2001", 10, 207.3},
          {"c2", 40, 272.3}},
         {{"a", 58, 16.3},
          {"cab", 50, 91.3},
          {"XY", 10, 191.3},
          {"Z ", 20, 191.3},
          {"2001", 10, 211.3},
          {"c2", 40, 272.3}}},
        {"no captions on page 1",
         PaginaPrueba("M110Pa01").caja("1,N1[010,020] ", "a").cabecera("3,N1[040,285] C1[040,285]", "c"),
         {{"a", 10, 7.3}},
         {{"a", 10, 7.3}}},
    };
    // The same page is printed on both papers in succession, so a displacement or column offset
    // surviving from one run would show up as a wrong position in a later one.
    for (const auto& c : casos) {
        esperaImpresos(imprime(c.pagina, {.continuo = false}), c.sueltas, c.caso);
        esperaImpresos(imprime(c.pagina, {.continuo = true}), c.continuo, c.caso);
        EXPECT_FALSE(error) << c.caso;
    }
}

TEST_F(EtiquetasBuscadas, TheCompanyNumberPrintsWithTheFlagOrOnLaterPages) {
    PaginaPrueba primera("M110Pa01");
    // The three filler boxes bring the number to member 4, the one that the flag governs on page
    // 1. They print nothing themselves, as the expected list shows.
    primera.cajas(3).caja("1,N1[010,050] ", "00042");
    esperaImpresos(imprime(primera, {.imprimeNumEmpresa = true}), {{"00042", 10, 37.3}}, "flag S");
    PaginaPrueba segunda("M110Pa02");
    segunda.cajas(3).caja("1,N1[010,050] ", "00042");
    esperaImpresos(imprime(segunda, {}), {{"00042", 10, 37.3}}, "page 2");
}

// MCAAPA03 prints boxes 5 and 20 again 14 mm lower when box 5 holds a number, on the print window's pages.
TEST_F(EtiquetasBuscadas, Mcaapa03RepeatsTwoBoxesLower) {
    PaginaPrueba pagina("MCAAPA03");
    pagina.cajas(20);
    // The D group moves box 5 from x 30 to 32 and stays in force up to box 20, which goes from 60
    // to 62. The second print keeps those x values and adds 14 to y: 87.3 + 14 = 101.3.
    pagina.control(Matriz::Text1, 5) = {"1,N1[030,100] D1[002,000]", "7,5", {}};
    pagina.control(Matriz::Text1, 20) = {"1,N1[060,100] T02[000]", "AB", {}};
    esperaImpresos(imprime(pagina, {.continuo = true, .repiteCasillas = true}),
                   {{"7,5", 32, 87.3}, {"AB", 62, 87.3}, {"7,5", 32, 101.3}, {"AB", 62, 101.3}}, "repeated");
    esperaImpresos(imprime(pagina, {.continuo = true}), {{"7,5", 32, 87.3}, {"AB", 62, 87.3}}, "no repeat");
    // The value decides, not just its being numeric: with 0 the second print is left out although
    // the flag is set.
    pagina.control(Matriz::Text1, 5).texto = QStringLiteral("0");
    esperaImpresos(imprime(pagina, {.continuo = true, .repiteCasillas = true}),
                   {{"0", 32, 87.3}, {"AB", 62, 87.3}}, "box 5 at 0");
}

TEST_F(EtiquetasBuscadas, AMalformedTagOrAGapStopsThePageNamingTheControl) {
    PaginaPrueba pagina("M110Pa01");
    // 0x0 stands where the digits of x belong, so box 2 raises 13 when box 1 is already on the
    // page. The description has to end with the control's name, which tells the user which tag to
    // look at.
    pagina.caja("1,N1[010,020] ", "a").caja("1,N1[0x0,020] ", "b");
    esperaImpresos(imprime(pagina, {}), {{"a", 10, 7.3}}, "printed before the fault");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), 13);
    EXPECT_TRUE(error->description().endsWith(QStringLiteral("Text1(2)")))
        << error->description().toStdString();

    error.reset();
    PaginaPrueba sinCabe("M110Pa02");
    sinCabe.caja("1,N1[010,020] ", "a");
    EXPECT_TRUE(imprime(sinCabe, {}).size() == 1);
    EXPECT_FALSE(error) << "no Cabe array is a page with no captions";
}

} // namespace
} // namespace pagina_prueba
