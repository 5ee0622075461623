#include "contracts/impr_contrato/impr_contrato.h"
#include "contracts/medorn/mconanexo.h"

#include "entorno_medorn.h"

#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include "platform/forms/modal.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "platform/runtime/dates.h"

#include <QTest>

namespace medorn::prueba {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;

constexpr int N = 18;

// Workers 00123, with situations 001 and 003, and 00012, without any.
class AnexoTest : public EntornoMedorn {
protected:
    AnexoTest() {
        tabla(ranuras::TrabajadoresFijo,
              {testkit::rowWith({{F::campo0, "00123"}, {F::campo1, "ROS"}, {F::campo3, "EVA"}}),
               testkit::rowWith({{F::campo0, "00012"}, {F::campo1, "PEREZ"}, {F::campo3, "JUAN"}})});
        tabla(ranuras::TrabajadoresVar, {testkit::rowWith({{V::campo0, "00123"}, {V::campo1, "003"}}),
                                         testkit::rowWith({{V::campo0, "00123"}, {V::campo1, "001"}})});
    }

    std::unique_ptr<mudral::VentanaContrato> abre() { return EntornoMedorn::abre(MCONANEXO()); }
    std::vector<QStringList> anexos() { return guardados(MCONANEXO()); }
};

// The worker leaves as five digits, and a number that differs from the last one proposes the worker's latest
// situation over what the box held; no number is refused, nothing is said and no other box is emptied.
TEST_F(AnexoTest, LeavingTheWorkerProposesHisLatestSituationAndTakesAnyNumber) {
    const struct {
        const char* tecleado;
        const char* trabajador;
        const char* situacion;
    } casos[] = {
        {"123", "00123", "003"}, {"0", " ", "009"}, {"12", "00012", ""}, {"99999", "99999", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        auto v = abre();
        testkit::setBox(*v, 2, "009");
        testkit::setBox(*v, 4, "40");
        tecleaYDeja(*v, 1, c.tecleado);
        EXPECT_EQ(cajas(*v, 1, 2), QStringList({c.trabajador, c.situacion}));
        EXPECT_EQ(testkit::boxText(*v, 4), "40");
        EXPECT_TRUE(enfocada(*v, 2));
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());

    // The same number left again proposes nothing.
    auto v = abre();
    tecleaYDeja(*v, 1, "123");
    testkit::setBox(*v, 2, "001");
    tecleaYDeja(*v, 1, "00123");
    EXPECT_EQ(testkit::boxText(*v, 2), "001");
}

// The situation leaves as three digits and fills nothing.
TEST_F(AnexoTest, LeavingTheSituationOnlyFormatsIt) {
    auto v = abre();
    tecleaYDeja(*v, 1, "123");
    testkit::setBox(*v, 4, "40");
    for (const auto& [tecleada, queda] :
         {std::pair{"7", "007"}, std::pair{"0", " "}}) {
        tecleaYDeja(*v, 2, tecleada);
        EXPECT_EQ(testkit::boxText(*v, 2), queda) << tecleada;
        EXPECT_EQ(testkit::boxText(*v, 4), "40");
    }
}

// An annex saved whole, for a worker on file or for a number that no employee has, is shown again when its
// key is typed; saving empties the window.
TEST_F(AnexoTest, ASavedAnnexIsShownAgainByItsKey) {
    auto v = abre();
    for (const char* trabajador : {"123", "99999"}) {
        SCOPED_TRACE(trabajador);
        tecleaYDeja(*v, 1, trabajador);
        tecleaYDeja(*v, 2, "3");
        tecleaYDeja(*v, 3, "010203");
        QStringList enPantalla = cajas(*v, 1, 3);
        for (int i = 4; i <= N; ++i) {
            testkit::setBox(*v, i, QStringLiteral("%1").arg(i));
            enPantalla << testkit::boxText(*v, i);
        }
        testkit::press(*v, "Grabar");
        EXPECT_EQ(cajas(*v, 1, N), QStringList(N));
        ASSERT_FALSE(anexos().empty());
        const std::vector<QStringList> filas = anexos();
        EXPECT_NE(std::find(filas.begin(), filas.end(), enPantalla), filas.end());

        tecleaYDeja(*v, 1, trabajador);
        tecleaYDeja(*v, 2, "3");
        tecleaYDeja(*v, 3, "010203");
        EXPECT_EQ(cajas(*v, 1, N), enPantalla);
    }
    EXPECT_EQ(anexos().size(), 2u);
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// Deleting a key that keeps no annex, on an empty table or not, does nothing and says nothing; a kept one
// goes at once and empties the window.
TEST_F(AnexoTest, DeletingAKeyNotKeptSaysNothing) {
    auto v = abre();
    const auto clave = [&](const char* fecha) {
        tecleaYDeja(*v, 1, "123");
        tecleaYDeja(*v, 2, "3");
        tecleaYDeja(*v, 3, fecha);
        testkit::setBox(*v, 4, "40");
    };
    clave("010203");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(testkit::boxText(*v, 4), "40");
    testkit::press(*v, "Grabar");

    clave("020203");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(cajas(*v, 1, 4), QStringList({"00123", "003", "02/02/03", "40"}));
    EXPECT_EQ(anexos().size(), 1u);
    EXPECT_EQ(mensajes.prompts(), QStringList());

    clave("010203");
    testkit::press(*v, "Borrar");
    EXPECT_TRUE(anexos().empty());
    EXPECT_EQ(cajas(*v, 1, N), QStringList(N));
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// Escape saves once the worker, a situation of any text and a start date are there, and otherwise closes; a
// situation left blank by its format goes to the save, which asks for it.
TEST_F(AnexoTest, EscapeWithABlankSituationAsksForIt) {
    auto v = abre();
    tecleaYDeja(*v, 1, "123");
    tecleaYDeja(*v, 2, "0");
    tecleaYDeja(*v, 3, "010203");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso introducir la situación"});
    EXPECT_TRUE(v->isLoaded());
    EXPECT_TRUE(enfocada(*v, 2));
    EXPECT_TRUE(anexos().empty());

    testkit::setBox(*v, 1, "");
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_FALSE(v->isLoaded());
}

// The worker picked from the list goes into the worker box alone, the annex having no name box, and the
// focus moves on to the situation; the bar has no clause button.
TEST_F(AnexoTest, AWorkerPickedFromTheListFillsTheWorkerBoxAlone) {
    auto v = abre();
    EXPECT_EQ(v->findControl("cmdClausulas"), nullptr);
    testkit::enterBox(*v, 10);
    const testkit::LookupList lista = testkit::pickFromLookup(
        [&] { QTest::mouseClick(v->control("Image1", 1).widget(), Qt::LeftButton); }, "00012");
    EXPECT_EQ(lista.lines.size(), 2);
    EXPECT_EQ(cajas(*v, 1, N), QStringList({"00012"}) + QStringList(N - 1));
    EXPECT_TRUE(enfocada(*v, 2));
}

// The annex prints on one sheet a copy: its captions and boxes at their tags, the key and its captions
// never, the title underlined, the boxes in the last caption's font.
TEST_F(AnexoTest, ItPrintsOnOneSheetACopy) {
    auto impresora = std::make_shared<printer::RecordingPrinter>();
    const printer::PrintersOverride impresoras({impresora}, 0);
    auto v = abre();
    tecleaYDeja(*v, 1, "123");
    testkit::setBox(*v, 4, "120");
    testkit::setBox(*v, 18, "01");
    forms::InterceptModal dialogo([&](forms::Ventana& d) {
        auto& impr = dynamic_cast<mudral::ImprContrato&>(d);
        testkit::setBox(impr, 1, "2");
        impr.control("Text1", 2).setProp("Text", "N");
        testkit::press(impr, "Impresora");
    });
    testkit::press(*v, "Impresora");
    EXPECT_EQ(dialogo.count(), 1);
    EXPECT_EQ(mensajes.prompts(), QStringList());
    ASSERT_EQ(impresora->documents().size(), 2);
    for (const printer::RecordedDocument& copia : impresora->documents()) {
        ASSERT_EQ(copia.pages.size(), 1);
        const printer::RecordedPage& hoja = copia.pages[0];
        EXPECT_EQ(impresoEn(hoja, "120"), QPoint(25, 74));
        EXPECT_EQ(impresoEn(hoja, "01"), QPoint(167, 240));
        EXPECT_EQ(impresoEn(hoja, "del/de la menor, si procede"), QPoint(130, 252));
        EXPECT_TRUE(fuenteDe(hoja, "HORAS COMPLEMENTARIAS").underline);
        EXPECT_EQ(fuenteDe(hoja, "120"), (printer::Font{.name = "Arial", .size = 9}));
        for (const char* nunca : {"00123", "003", "Nº de Trabajador", "Situación Laboral"})
            EXPECT_EQ(impresoEn(hoja, QString::fromUtf8(nunca)), QPoint(-1, -1)) << nunca;
    }
    EXPECT_TRUE(anexos().empty());
}

} // namespace
} // namespace medorn::prueba
