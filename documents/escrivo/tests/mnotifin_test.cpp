#include "documents/escrivo/mnotifin.h"

#include "entorno_escrivo.h"

#include "testkit/lookup_pick.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "platform/forms/scroll_bar.h"

#include <QTest>

namespace escrivo::prueba {
namespace {

constexpr int N = 20;

// The notice proposed for worker 00012 by the payroll records, box by box from box 4: the company's name as
// the active company's record holds it, padded to its box.
const QStringList Propuesta{QStringLiteral("Talleres Zubiri, S.L.").leftJustified(35),
                            "CL Mayor 12  2 A",
                            "Pamplona",
                            "PEREZ LOPEZ, JUAN",
                            "Estafeta 3",
                            "Pamplona"};
const QStringList ContratoDe002{"402", "Obra o servicio determinado", "01/06/00", "15/03/01"};

class MnotifinTest : public EntornoEscrivo {
protected:
    std::unique_ptr<mudral::VentanaContrato> abre() { return EntornoEscrivo::abre(MNOTIFIN()); }
};

// The worker's latest situation, the company's address and the contract of that situation, whatever order the
// situations are read in; the free boxes keep what they showed.
TEST_F(MnotifinTest, AWorkerProposesTheNoticeOfHisLatestSituation) {
    auto v = abre();
    EXPECT_TRUE(enfocada(*v, 1));
    testkit::setBox(*v, 13, "Burlada");
    tecleaYDeja(*v, 1, "12");
    EXPECT_EQ(cajas(*v, 1, 2), QStringList({"00012", "002"}));
    EXPECT_EQ(cajas(*v, 4, 9), Propuesta);
    EXPECT_EQ(cajas(*v, 10, 16), QStringList({"", "", "", "Burlada", "", "", ""}));
    EXPECT_EQ(cajas(*v, 17, N), ContratoDe002);
    EXPECT_EQ(mensajes.prompts(), QStringList());

    // The situation chosen afterwards shows what is kept for it, and fills nothing.
    tecleaYDeja(*v, 2, "1");
    EXPECT_EQ(cajas(*v, 17, N), ContratoDe002);
}

// A company name longer than its box keeps what the box takes.
TEST_F(MnotifinTest, ValuesFromTheRecordsAreCutToTheirBoxes) {
    testkit::setCompany(estado(), {.codigo = "00001",
                                   .nombre = "Talleres y Construcciones Metálicas Zubiri S.L.",
                                   .anio = "01",
                                   .fecha = "20/03/01",
                                   .imputacion = {},
                                   .cambioEuro = "166,386"});
    auto v = abre();
    tecleaYDeja(*v, 1, "12");
    EXPECT_EQ(testkit::boxText(*v, 4), "Talleres y Construcciones Metálicas");
}

// Saved with today's date, shown again by its situation, saved over and deleted at once.
TEST_F(MnotifinTest, ANoticeIsSavedShownAgainByItsSituationAndDeleted) {
    auto v = abre();
    tecleaYDeja(*v, 1, "12");
    const QStringList escritas{"15", "marzo", "01", "Pamplona", "20", "marzo", "2001"};
    for (int i = 0; i < escritas.size(); ++i) testkit::setBox(*v, 10 + i, escritas[i]);
    testkit::setBox(*v, 19, "");
    testkit::press(*v, "Grabar");
    const QStringList guardada = QStringList({"00012", "002", "20/03/01"}) + Propuesta + escritas +
                                 QStringList({"402", "Obra o servicio determinado", "", "15/03/01"});
    ASSERT_EQ(filas(ranuras::MNOTFINCON), std::vector<QStringList>({guardada}));
    // As the window opened: empty, the focus in the worker box (which dates the hidden box 3).
    QStringList vacia(N);
    vacia[2] = "20/03/01";
    EXPECT_EQ(cajas(*v, 1, N), vacia);

    // The same worker again proposes his situation, and leaving it shows the notice kept for it.
    tecleaYDeja(*v, 1, "12");
    EXPECT_EQ(testkit::boxText(*v, 2), "002");
    tecleaYDeja(*v, 2, "2");
    EXPECT_EQ(cajas(*v, 4, N), guardada.mid(3));

    testkit::setBox(*v, 11, "abril");
    testkit::press(*v, "Grabar");
    QStringList cambiada = guardada;
    cambiada[10] = "abril";
    EXPECT_EQ(filas(ranuras::MNOTFINCON), std::vector<QStringList>({cambiada}));

    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 2, "2");
    testkit::press(*v, "Borrar");
    EXPECT_TRUE(filas(ranuras::MNOTFINCON).empty());
    EXPECT_EQ(cajas(*v, 1, N), QStringList(N));
    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 2, "2");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existe el Registro que se pretende borrar"});
}

// A number no worker has is said and empties every box; a blank worker says nothing.
TEST_F(MnotifinTest, AnUnknownWorkerIsSaidAndEmptiesTheWindow) {
    auto v = abre();
    testkit::setBox(*v, 13, "Burlada");
    tecleaYDeja(*v, 1, "99");
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existe trabajador con ese código"});
    EXPECT_EQ(cajas(*v, 1, N), QStringList(N));
    tecleaYDeja(*v, 1, "");
    EXPECT_EQ(testkit::boxText(*v, 1), " ");
    EXPECT_EQ(mensajes.prompts().size(), 1);
}

// The contract's dates are typed as DDMMAA: entering a date box shows it so, leaving it shows "dd/mm/yy"; a
// wrong one is said, emptied and keeps the focus.
TEST_F(MnotifinTest, TheContractDatesAreTypedAsDayMonthYear) {
    auto v = abre();
    tecleaYDeja(*v, 1, "12");
    testkit::enterBox(*v, 19);
    EXPECT_EQ(testkit::boxText(*v, 19), "010600");
    testkit::leaveBox(*v);
    EXPECT_EQ(testkit::boxText(*v, 19), "01/06/00");
    const struct {
        const char* tecleado;
        const char* queda;
        const char* aviso;
    } casos[] = {
        {"310501", "31/05/01", nullptr},
        // A date refused puts back what the box held.
        {"1505011", "310501", "Formato de fecha Incorrecto, Introducir [DDMMAA]"},
        {"310201", "310501", "  Fecha incorrecta"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        const qsizetype antes = mensajes.prompts().size();
        testkit::setBox(*v, 20, c.tecleado);
        testkit::leaveBox(*v);
        EXPECT_EQ(testkit::boxText(*v, 20), c.queda);
        EXPECT_EQ(enfocada(*v, 20), c.aviso != nullptr);
        EXPECT_EQ(mensajes.prompts().mid(antes), c.aviso ? QStringList{c.aviso} : QStringList());
    }
}

// Escape saves once the worker and the situation are there, and closes the window otherwise.
TEST_F(MnotifinTest, EscapeSavesAKeyedNoticeAndClosesOtherwise) {
    const struct {
        const char* trabajador;
        const char* situacion;
        bool guarda;
    } casos[] = {{"12", nullptr, true}, {"12", "", false}, {"", nullptr, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.trabajador) + "/" + (c.situacion ? c.situacion : "-"));
        tabla(ranuras::MNOTFINCON, {});
        auto v = abre();
        tecleaYDeja(*v, 1, c.trabajador);
        if (c.situacion) tecleaYDeja(*v, 2, c.situacion);
        testkit::enterBox(*v, 13);
        testkit::pressKey(*v, Qt::Key_Escape);
        EXPECT_EQ(filas(ranuras::MNOTFINCON).size(), c.guarda ? 1U : 0U);
        EXPECT_EQ(v->isLoaded(), c.guarda);
    }
}

// The worker picked from the list goes into the worker box, and the focus moving on to the situation fills
// the notice.
TEST_F(MnotifinTest, AWorkerPickedFromTheListProposesTheNotice) {
    auto v = abre();
    const testkit::LookupList lista = testkit::pickFromLookup(
        [&] { QTest::mouseClick(v->control("Image1", 1).widget(), Qt::LeftButton); }, "00012");
    EXPECT_EQ(lista.title, "Consulta de Trabajadores");
    EXPECT_EQ(lista.order, 1);
    EXPECT_TRUE(enfocada(*v, 2));
    EXPECT_EQ(cajas(*v, 1, 2), QStringList({"00012", "002"}));
    EXPECT_EQ(cajas(*v, 4, 9), Propuesta);
}

// A fill that fails is shown in the standard error box; nothing is kept and the window goes on working.
TEST_F(MnotifinTest, AFillThatFailsIsShownAndTheWindowGoesOn) {
    auto v = abre();
    estado().tabla(ranuras::Empresas).reset();
    tecleaYDeja(*v, 1, "12");
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("91  ")) << mensajes.prompts()[0].toStdString();
    EXPECT_EQ(testkit::boxText(*v, 7), "PEREZ LOPEZ, JUAN");
    EXPECT_TRUE(filas(ranuras::MNOTFINCON).empty());
    testkit::typeInto(*v, 13, "Pamplona");
    EXPECT_EQ(testkit::boxText(*v, 13), "Pamplona");
    mensajes.answer(forms::vbNo); // ¿Desea grabar los cambios?
    testkit::press(*v, "Salir");
    EXPECT_FALSE(v->isLoaded());
}

} // namespace
} // namespace escrivo::prueba
