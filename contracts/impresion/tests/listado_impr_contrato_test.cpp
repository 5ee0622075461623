/*
 * Runs the listing printer on a recording printer and compares what was printed, and where, with
 * the table each test hands in. A test sets the paper or the font in `estado`, calls one of the
 * three procedures with rows of X, Y, text and alignment factor, and then reads the texts back
 * through `donde` or `impresos`. Both of these end the job first, as a page in progress is not yet
 * among the device's documents. Texts of earlier calls stay recorded until the device is cleared,
 * so loops that print the same text again clear it in each round.
 */
#include "modelo_prueba.h"

#include "contracts/impresion/listado_impr_contrato.h"

#include "testkit/raised_error.h"

#include <cmath>

namespace modelo_prueba {
namespace {

using mudral::CeldaListado;

constexpr double Ajuste = mudral::AjusteVerticalContratos;

class ListadoContratos : public ImpresionContratos {
protected:
    // The listing is called here without the page set-up of the contract printers, so the fixture
    // itself puts the printer in millimetres, the unit of the cells and of the expected places.
    ListadoContratos() { prn.setScaleMode(printer::ScaleMillimetres); }

    // The place a text was printed at, with the vertical adjustment added back.
    QPointF donde(const QString& texto) {
        prn.EndDoc();
        for (const printer::RecordedDocument& d : dispositivo->documents())
            for (const printer::RecordedPage& p : d.pages)
                for (const printer::RecordedText& t : p.texts)
                    if (t.text == texto) return {t.xMm(), t.yMm() + Ajuste};
        // A fatal assertion cannot be used in a function that returns a value. The failure is
        // noted and the test goes on with (0, 0), so a missing text also fails the comparisons of
        // its place.
        ADD_FAILURE() << "not printed: " << texto.toStdString();
        return {};
    }
    QStringList impresos() {
        prn.EndDoc();
        QStringList textos;
        for (const printer::RecordedDocument& d : dispositivo->documents())
            for (const printer::RecordedPage& p : d.pages) textos << p.textList();
        return textos;
    }

    // Declared before `listado`, which is built on it and writes the size back into it: an empty
    // field reads "9" after a call.
    QString tamano = QStringLiteral("9");
    mudral::ListadoImprContrato listado{impresora, tamano};
    const mudral::EmpresaListado empresa{"Alfa, S.L.", "00001", "B12345678"};
};

TEST_F(ListadoContratos, TheFontIsTheDialogsAtTheSizeOfItsFieldNineWhenItReadsNoNumber) {
    // A field that reads no number or zero is replaced by "9", while one that gives a size stays
    // as typed: "10,5" sets 10.5 points and keeps its comma.
    const struct {
        const char* campo;
        float tamano;
        const char* queda;
    } casos[] = {{"", 9, "9"}, {"0", 9, "9"}, {"x", 9, "9"}, {"12", 12, "12"}, {"10,5", 10.5, "10,5"}};
    estado.indiceFuente = 4;
    for (const auto& c : casos) {
        tamano = c.campo;
        listado.ImprimeCab("190", {{"10", "20", "pie", ""}}, "");
        EXPECT_EQ(prn.Font(), (printer::Font{prn.Fonts(4), c.tamano})) << c.campo;
        EXPECT_EQ(tamano, c.queda) << c.campo;
    }
    EXPECT_EQ(impresos(), QStringList()) << "a page of one row is its footer alone";
}

// On continuous paper each procedure moves what it prints by the listing code (case counts); on loose sheets
// nothing moves. The header text prints at the top right where the code has no offsets of its own.
TEST_F(ListadoContratos, ContinuousPaperMovesThePageByTheListingCode) {
    enum Procedimiento { Cab, CabPie, Cuerpo };
    // A case gives how far the cell at (50, 100) moves and whether the header text prints. The
    // same code can move differently by procedure: "347" puts the cell at (52, 100) in ImprimeCab,
    // but at (50, 103) in ImprimeCabPie.
    const struct {
        Procedimiento procedimiento;
        const char* codigo;
        bool continuo;
        QPointF movido;
        bool cabecera;
    } casos[] = {
        {Cab, "347", true, {2, 0}, false},      {Cab, "347_1", true, {0, 3}, true},
        {Cab, "190", true, {0, 7}, false},      {Cab, "190", false, {0, 0}, false},
        {CabPie, "347_1", true, {1, 8}, false}, {CabPie, "347_2", true, {1, 7}, false},
        {CabPie, "349_4", true, {2, 0}, false}, {CabPie, "180", true, {0, 4}, false},
        {CabPie, "347", true, {0, 3}, true},    {Cuerpo, "347_2", true, {1, 7}, false},
        {Cuerpo, "349_1", true, {2, 0}, false}, {Cuerpo, "190", true, {0, 6}, false},
        {Cuerpo, "180", true, {0, 4}, false},   {Cuerpo, "a2", true, {0, 3}, false},
        {Cuerpo, "190", false, {0, 0}, false},
    };
    for (const auto& c : casos) {
        dispositivo->clear();
        estado.papelContinuo = c.continuo;
        // The last row is the footer for the two header procedures: ImprimeCab leaves it out and
        // ImprimeCabPie prints it. ImprimeCuerpo prints both rows as cells of its line.
        QList<CeldaListado> tabla{{"50", "100", "celda", ""}, {"60", "200", "pie", ""}};
        if (c.procedimiento == Cab) listado.ImprimeCab(c.codigo, tabla, "Hoja 1");
        if (c.procedimiento == CabPie) listado.ImprimeCabPie(c.codigo, tabla, "Hoja 1");
        if (c.procedimiento == Cuerpo) listado.ImprimeCuerpo(1, 0, c.codigo, tabla, empresa);
        const std::string nombre = std::to_string(c.procedimiento) + " " + c.codigo;
        const QPointF celda = donde("celda");
        EXPECT_NEAR(celda.x(), 50 + c.movido.x(), 1e-4) << nombre;
        EXPECT_NEAR(celda.y(), 100 + c.movido.y(), 1e-4) << nombre;
        EXPECT_EQ(impresos().contains("Hoja 1"), c.cabecera) << nombre;
        if (c.cabecera) {
            EXPECT_NEAR(donde("Hoja 1").x(), 193, 1e-4) << nombre;
            EXPECT_NEAR(donde("Hoja 1").y(), 28, 1e-4) << nombre;
        }
        EXPECT_EQ(impresos().contains("pie"), c.procedimiento != Cab) << nombre;
    }
    EXPECT_TRUE(errores.isEmpty());
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(ListadoContratos, APageWithItsFooterEndsTheSheetAndAnEmptyHeaderPrintsNothing) {
    estado.papelContinuo = true;
    // The two calls share one job, so the second page can only come from ImprimeCabPie ending its
    // sheet after the footer.
    listado.ImprimeCabPie("x", {{"10", "20", "uno", ""}, {"10", "290", "pie", ""}}, "");
    listado.ImprimeCab("x", {{"10", "20", "dos", ""}, {"10", "290", "pie", ""}}, "");
    prn.EndDoc();
    ASSERT_EQ(dispositivo->documents().size(), 1);
    ASSERT_EQ(dispositivo->documents()[0].pages.size(), 2);
    EXPECT_EQ(dispositivo->documents()[0].pages[0].textList(), QStringList({"uno", "pie"}));
    EXPECT_EQ(dispositivo->documents()[0].pages[1].textList(), QStringList({"dos"}));
}

// The alignment factor is the number at the front of the text, read with a decimal point.
TEST_F(ListadoContratos, TheAlignmentFactorPutsTheShareOfTheWidthLeftOfX) {
    const struct {
        // The comma ends the number here, so "0,5" counts as 0 and the text starts at X, unlike
        // the font size field, where a comma is the decimal sign.
        const char* factor;
        double parte;
    } casos[] = {{"1", 1}, {"0.5", 0.5}, {"0,5", 0}, {"", 0}};
    // On loose sheets the code moves nothing, so the distance from X is the alignment's alone.
    estado.papelContinuo = false;
    for (const auto& c : casos) {
        dispositivo->clear();
        QList<CeldaListado> linea{{"100", "50", "Importe total", c.factor}};
        listado.ImprimeCuerpo(3, 4, "x", linea, empresa);
        // The width is cut to whole millimetres before the factor is applied: a text 21.7 mm wide
        // counts as 21, and a factor of 0.5 starts it 10.5 mm left of X.
        const double ancho =
            std::floor(printer::textWidthTwips(prn.Font(), "Importe total") / printer::TwipsPerMillimetre);
        const QPointF p = donde("Importe total");
        EXPECT_NEAR(p.x(), 100 - ancho * c.parte, 1e-4) << c.factor;
        EXPECT_NEAR(p.y(), 50 + 3 * 4, 1e-4) << c.factor;
    }
}

// Loose sheets ask for a new sheet before a page's first line; three codes number their lines from 1.
TEST_F(ListadoContratos, ABodyLineAsksForANewSheetAndNumbersItsLine) {
    estado.papelContinuo = false;
    QList<CeldaListado> linea{{"20", "50", "n", ""}, {"40", "50", "dato", ""}};
    listado.ImprimeCuerpo(0, 4.5, "A2", linea, empresa);
    EXPECT_EQ(avisos, QStringList({"Introduzca Nueva Hoja\nAlfa, S.L.\n00001 NIF: B12345678"}));
    EXPECT_EQ(linea[0].texto, "1");
    listado.ImprimeCuerpo(2, 4.5, "194A2", linea, empresa);
    EXPECT_EQ(avisos.size(), 1) << "only a page's first line asks";
    EXPECT_EQ(linea[0].texto, "3");
    EXPECT_NEAR(donde("3").y(), 50 + 2 * 4.5, 1e-4);

    estado.papelContinuo = true;
    listado.ImprimeCuerpo(0, 4.5, "C2", linea, empresa);
    EXPECT_EQ(avisos.size(), 1) << "continuous paper never asks";
    listado.ImprimeCuerpo(32767, 4.5, "A2", linea, empresa);
    EXPECT_EQ(linea[0].texto, "32768") << "no overflow past the 16-bit line number";
    // Puts back the text that the numbering replaced, to show that "a2" leaves it alone: the codes
    // that number their lines are told apart by case.
    linea[0].texto = "n";
    listado.ImprimeCuerpo(5, 4.5, "a2", linea, empresa);
    EXPECT_EQ(linea[0].texto, "n");
    EXPECT_TRUE(errores.isEmpty());
}

// A position that is no number: the page procedures raise it to their caller; a body line shows it in the
// error box and prints nothing after the failing cell.
TEST_F(ListadoContratos, APositionThatIsNoNumberEndsTheProcedure) {
    // The X of the second row ends in a capital letter O, not in a zero, so it reads as no number.
    QList<CeldaListado> tabla{
        {"20", "50", "antes", ""}, {"2O", "50", "mala", ""}, {"40", "50", "despues", ""}};
    EXPECT_RAISES(listado.ImprimeCabPie("x", tabla, ""), 13);
    // Throws away the page on which ImprimeCabPie had already printed "antes"; otherwise the list
    // at the end would hold it twice.
    prn.KillDoc();
    listado.ImprimeCuerpo(1, 4, "x", tabla, empresa);
    ASSERT_EQ(errores.size(), 1);
    EXPECT_EQ(errores[0].number(), 13);
    EXPECT_EQ(impresos(), QStringList({"antes"}));
}

} // namespace
} // namespace modelo_prueba
