/*
 * Drives the catalogue window through its boxes, buttons and keys, and checks the outcome in the
 * boxes, the recorded prompts and the stored tables. The fixture writes five concepts before it
 * opens the window, so a test that needs another catalogue closes that window, rewrites the table
 * and opens a new one. Where a test runs a list of cases, they share one window and one table:
 * each case starts from what those before it left, so their order is part of the test.
 */
#include "agreements/m_conceptos_nom.h"

#include "entorno_pactor.h"

#include "testkit/lookup_pick.h"

#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/modal.h"

#include <QTest>

namespace pactor::prueba {
namespace {

const QString SinNumero = "Es preciso introducir el Número del Concepto";
const QString Mayor250 = "No se puede dar de alta un concepto con codigo mayor a 250";
const QString Reservado = "Los conceptos a partir de 150 estan reservados no pueden ser borrados";
const QString NoExiste = "No existe el Registro que se pretende borrar";

// The catalogue with concepts 001, 012, 149, 150 and 251.
class MConceptosNomTest : public EntornoPactor {
protected:
    MConceptosNomTest() {
        // 251 is above the highest number the window saves, so only a row written straight to the
        // table lets the tests load it, browse to it and have it refused.
        tabla(ranuras::ConceptosNOM, {{"001", "SALARIO BASE", "S.BASE"},
                                      {"012", "PLUS TRANSPORTE", "TRANSP."},
                                      {"149", "PRIMA", "PRIMA"},
                                      {"150", "PAGA EXTRA", "P.EXTRA"},
                                      {"251", "FUERA DE LIMITE", "FUERA"}});
        v = abre<MConceptosNom>();
    }
    // Reads the first column alone, in table order, so comparing the list tells which concepts
    // exist but not whether their texts changed.
    QStringList numeros() {
        QStringList lista;
        for (const QStringList& fila : filas(ranuras::ConceptosNOM, 1)) lista << fila[0];
        return lista;
    }
    // The number typed and left, and the texts typed after it.
    void concepto(const QString& numero, const QString& normal = {}, const QString& reducido = {}) {
        testkit::typeInto(*v, 1, numero);
        // Tab leaves the number box, and that is what loads the concept. The texts must be typed
        // afterwards, or the loaded ones would replace them.
        testkit::pressKey(*v, Qt::Key_Tab);
        // An empty argument leaves the box as the number filled it, so this helper cannot blank a
        // text.
        if (!normal.isEmpty()) testkit::typeInto(*v, 2, normal);
        if (!reducido.isEmpty()) testkit::typeInto(*v, 3, reducido);
    }

    std::unique_ptr<MConceptosNom> v;
};

TEST_F(MConceptosNomTest, TheNumberLeftShowsItsConceptOrStartsANewOne) {
    EXPECT_TRUE(enfocada(*v, "Text1", 1)) << "the window opens on the number";
    EXPECT_EQ(cajas(*v, 3), QStringList({"", "", ""}));
    const struct {
        const char* tecleado;
        QStringList muestra;
    } casos[] = {
        {"12", {"012", "PLUS TRANSPORTE", "TRANSP."}},
        {"7", {"007", "", ""}},
        {"1.5", {"015", "", ""}}, // the point is no digit: refused, and the rest kept once the user says so
        {"-3", {"-003", "", ""}},
        {"251", {"251", "FUERA DE LIMITE", "FUERA"}},
        {"a0", {"", "", ""}}, // zero: a blank, which no concept has
    };
    for (const auto& c : casos) {
        // Set before the typing, because a question about refused characters comes up inside
        // concepto().
        mensajes.answer(forms::vbYes);
        concepto(c.tecleado);
        // The digits are padded to three and a sign stays in front: 12 gives 012 and -3 gives
        // -003. A number without a concept, such as 007, empties both texts.
        EXPECT_EQ(cajas(*v, 3), c.muestra) << c.tecleado;
    }
    // A number left as it was keeps what the texts hold.
    concepto("12");
    // Had the second Tab loaded 012 again, this box would be back to PLUS TRANSPORTE.
    testkit::typeInto(*v, 2, "CAMBIADO");
    testkit::enterBox(*v, 1);
    testkit::pressKey(*v, Qt::Key_Tab);
    EXPECT_EQ(testkit::boxText(*v, 2), "CAMBIADO");
}

TEST_F(MConceptosNomTest, ANumberLeftOnAnEmptyCatalogueIsOnlyFormatted) {
    v.reset();
    tabla(ranuras::ConceptosNOM, {});
    v = abre<MConceptosNom>();
    // Typed before the number is left, to show that leaving it does not clear the texts here, as
    // an unknown number does on a filled catalogue.
    testkit::typeInto(*v, 2, "TEXTO");
    testkit::enterBox(*v, 1);
    testkit::pressKey(*v, Qt::Key_Tab);
    // The number box was never typed in; leaving it turns the empty text into a single blank.
    EXPECT_EQ(cajas(*v, 3), QStringList({" ", "TEXTO", ""}));
}

TEST_F(MConceptosNomTest, SavesNumbersUpTo250AndClearsTheWindow) {
    const struct {
        const char* numero;
        const char* normal;
        QString aviso;
        QStringList numeros;
        QString queda; // the number box after a refusal
    } casos[] = {
        {"250", "NUEVO", {}, {"001", "012", "149", "150", "250", "251"}, ""},
        {"12", "PLUS DISTANCIA", {}, {"001", "012", "149", "150", "250", "251"}, ""},
        {"251", "OTRO", Mayor250, {"001", "012", "149", "150", "250", "251"}, ""},
        {"300", "OTRO", Mayor250, {"001", "012", "149", "150", "250", "251"}, ""},
        {"-3", "NEGATIVO", SinNumero, {"001", "012", "149", "150", "250", "251"}, "-003"},
        {"", "SIN NUMERO", SinNumero, {"001", "012", "149", "150", "250", "251"}, ""},
    };
    for (const auto& c : casos) {
        // Prompts pile up over the whole test, so each case looks only at those added after this
        // count.
        const qsizetype antes = mensajes.prompts().size();
        concepto(c.numero, c.normal, "RED");
        testkit::press(*v, "Grabar");
        EXPECT_EQ(mensajes.prompts().mid(antes), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso})
            << c.numero;
        EXPECT_EQ(numeros(), c.numeros) << c.numero;
        if (c.aviso.isEmpty()) {
            EXPECT_EQ(cajas(*v, 3), QStringList({"", "", ""})) << c.numero;
        } else {
            // A refusal keeps both texts. The number is emptied when it is over 250, even for the
            // stored 251, but -003 stays in its box.
            EXPECT_EQ(cajas(*v, 3), QStringList({c.queda, c.normal, "RED"})) << c.numero;
        }
        EXPECT_TRUE(enfocada(*v, "Text1", 1)) << c.numero;
    }
    // Saving 12 rewrote the stored row instead of adding a second one; 250 went in before 251, at
    // index 4.
    EXPECT_EQ(filas(ranuras::ConceptosNOM, 3)[1], QStringList({"012", "PLUS DISTANCIA", "RED"}));
    EXPECT_EQ(filas(ranuras::ConceptosNOM, 3)[4], QStringList({"250", "NUEVO", "RED"}));
}

TEST_F(MConceptosNomTest, DeletesWithoutAQuestionBelow150Only) {
    const struct {
        const char* numero;
        QString aviso;
        QStringList numeros;
    } casos[] = {
        {"149", {}, {"001", "012", "150", "251"}},
        {"150", Reservado, {"001", "012", "150", "251"}},
        {"251", Reservado, {"001", "012", "150", "251"}},
        {"13", NoExiste, {"001", "012", "150", "251"}},
        {"12", {}, {"001", "150", "251"}},
    };
    for (const auto& c : casos) {
        const qsizetype antes = mensajes.prompts().size();
        concepto(c.numero);
        testkit::press(*v, "Borrar");
        // An empty notice demands no prompt at all, so a confirmation question would fail the case
        // too.
        EXPECT_EQ(mensajes.prompts().mid(antes), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso})
            << c.numero;
        EXPECT_EQ(numeros(), c.numeros) << c.numero;
    }
    // Holds because the last case, 12, is a delete that succeeds.
    EXPECT_EQ(cajas(*v, 3), QStringList({"", "", ""})) << "a delete clears the window";
}

TEST_F(MConceptosNomTest, EscapeSavesAKeyWithItsTextAndClosesAnEmptyWindow) {
    concepto("20", "VEINTE");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_EQ(numeros(), QStringList({"001", "012", "020", "149", "150", "251"}));
    EXPECT_TRUE(v->isLoaded()) << "the catalogue stays open after a save";
    EXPECT_EQ(cajas(*v, 3), QStringList({"", "", ""}));

    concepto("251", "OTRO");
    testkit::pressKey(*v, Qt::Key_Escape);
    // This is the full list of prompts, so it also proves that the first Escape saved 020 without
    // any message.
    EXPECT_EQ(mensajes.prompts(), QStringList({Mayor250}));
    EXPECT_TRUE(v->isLoaded());

    // Emptied directly, since concepto() skips empty texts.
    testkit::typeInto(*v, 2, "");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_FALSE(v->isLoaded()) << "no number: Escape closes";
}

TEST_F(MConceptosNomTest, BrowsesInNumberOrderHoldingAtTheEnds) {
    const struct {
        const char* boton;
        const char* numero;
    } pasos[] = {{"Inicio", "001"}, {"Anterior", "001"},  {"Siguiente", "012"},
                 {"Fin", "251"},    {"Siguiente", "251"}, {"Anterior", "150"}};
    // Each button moves from where the one before stopped: Anterior from 251 gives 150.
    for (const auto& p : pasos) {
        testkit::press(*v, p.boton);
        EXPECT_EQ(testkit::boxText(*v, 1), p.numero) << p.boton;
    }
    // From a number that names no concept, the concepts beside it.
    concepto("13");
    testkit::press(*v, "Siguiente");
    // 013 falls between 012 and 149, so the next concept is 149.
    EXPECT_EQ(cajas(*v, 3), QStringList({"149", "PRIMA", "PRIMA"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(MConceptosNomTest, TheLookupShowsTheConceptChosen) {
    const testkit::LookupList lista =
        testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 1); }, "PRIMA");
    EXPECT_EQ(lista.title, "Consulta de ConceptosNOM");
    // Stops the test here on a wrong count, since the next check indexes the list.
    ASSERT_EQ(lista.lines.size(), 5);
    // The text is padded to 30 characters and two blanks precede the number, so SALARIO BASE, with
    // 12 characters, is followed by 20 blanks.
    EXPECT_EQ(lista.lines[0], QString("SALARIO BASE").leftJustified(30) + "  001");
    EXPECT_EQ(cajas(*v, 3), QStringList({"149", "PRIMA", "PRIMA"}));

    testkit::pickFromLookup([&] { testkit::press(*v, "Image1", 1); }, {});
    EXPECT_EQ(cajas(*v, 3), QStringList({"149", "PRIMA", "PRIMA"})) << "no choice changes nothing";
}

TEST_F(MConceptosNomTest, ListsTheWholeCatalogue) {
    QStringList vistas;
    {
        // The checks run inside this callback while the grid is open. The enclosing block ends
        // this interceptor before the second one is set up.
        forms::InterceptModal grid([&](forms::Ventana& w) {
            vistas << w.Name();
            auto& rejilla = w.get<forms::DataGrid>("DBGrid1");
            EXPECT_EQ(rejilla.RowCount(), 5);
            EXPECT_EQ(rejilla.ColumnCaption(0), "Número de Concepto");
            EXPECT_EQ(rejilla.ColumnAlignment(0), 1);
            EXPECT_EQ(rejilla.ColumnCaption(2), "Texto Reducido");
            EXPECT_TRUE(w.get<forms::Panel>("Titulo").Caption().startsWith("Listados de Conceptos     "));
            EXPECT_FALSE(w.control("Nombre").Visible()) << "no order options";
        });
        testkit::press(*v, "Pendientes");
    }
    // Proves that the callback ran, exactly once; without a grid its checks would have been
    // skipped unnoticed.
    EXPECT_EQ(vistas, QStringList({"DbGridListaPen"}));
    EXPECT_EQ(listado(schema::DatabaseKind::General)[4], QStringList({"251", "FUERA DE LIMITE", "FUERA"}));

    // An empty catalogue empties the listing table and shows no grid.
    v.reset();
    tabla(ranuras::ConceptosNOM, {});
    v = abre<MConceptosNom>();
    forms::InterceptModal ninguna([&](forms::Ventana& w) { vistas << w.Name(); });
    testkit::press(*v, "Pendientes");
    // The second interceptor adds to the same list, so a size still at 1 means that no window
    // opened.
    EXPECT_EQ(vistas.size(), 1);
    // The first listing had left five rows in this table.
    EXPECT_TRUE(listado(schema::DatabaseKind::General).empty());
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

} // namespace
} // namespace pactor::prueba
