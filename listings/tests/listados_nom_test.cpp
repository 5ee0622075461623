// The payroll listing window over company 00001, its two workers and two centres: how it opens for each
// kind, its boxes as they are left, its lookups, and the checks and filters that stop a print.
#include "entorno_relavo.h"

#include "listings/listados_nom.h"
#include "listings/listados_nom_controles.h"
#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"

#include <QTest>

namespace relavo::prueba {
namespace {

using namespace listados_nom;
using testkit::enterBox;
using testkit::typeInto;

namespace F = campos::TrabajadoresFijo;

// Gives the listing windows the session tables and the fixed day from which they take their
// opening values, and opens a window for the kind asked for.
class ListadosNomTest : public EntornoRelavo {
protected:
    // The tables of the lookups, in the session as the main program opens them.
    ListadosNomTest() {
        // Put in the session before a window is opened, because the ranges start from these rows:
        // the first centre, 001, and the last, 002, each with its name.
        testkit::putTable(sesion(), ranuras::Centros, {{"001", "TALLER"}, {"002", "OFICINA"}});
        // Left without rows on purpose: the section boxes then open as 001 to 999 with no names.
        testkit::putTable(sesion(), ranuras::Secciones, {});
        // The name is kept in three fields after the code: two surnames and the given name, which
        // the window joins into one text.
        testkit::putTable(
            sesion(), ranuras::TrabajadoresFijo,
            {testkit::rowWith(
                 {{F::campo0, "00001"}, {F::campo1, "GARCIA"}, {F::campo2, "RUIZ"}, {F::campo3, "ANA"}}),
             testkit::rowWith(
                 {{F::campo0, "00002"}, {F::campo1, "PEREZ"}, {F::campo2, "RUIZ"}, {F::campo3, "LUIS"}})});
        // The clock is fixed so that the month and year proposed for the end of contract are the
        // same on whatever day the tests run.
        rt::setClock([] { return QDateTime(QDate(2001, 3, 15), QTime(9, 0)); });
    }
    // The clock belongs to the runtime and not to this object. An empty function takes the
    // replacement away; without it the fixed day would remain for tests run later in the same
    // process.
    ~ListadosNomTest() override { rt::setClock({}); }

    // The window is shown before it is returned, so its defaults and focus can be checked at once.
    // The caller owns it, and it closes with the caller's scope.
    std::unique_ptr<ListadosNom> abreListado(TipoListado tipo) {
        auto v = std::make_unique<ListadosNom>(moduloRelavo(), ventanas, tipo);
        v->Show();
        return v;
    }
    static void pon(forms::Ventana& v, int i, const QString& texto) {
        v.control("Text1", i).setProp("Text", texto);
    }
    static bool visible(const forms::Ventana& v, const char* nombre, int indice = -1) {
        return v.control(nombre, indice).Visible();
    }
};

// Four kinds show the options and the ranges; the end of contract shows a single month and year.
// The table's two flags say which frames each kind must have.
TEST_F(ListadosNomTest, OpensForEachKindWithItsTitleOptionsAndDefaults) {
    const struct {
        TipoListado tipo;
        const char* titulo;
        bool tipoNomina;
        bool opciones;
        const char* mesDesde;
        const char* mesHasta;
    } casos[] = {
        {TipoListado::BasesSS, "Listado Bases Seguridad Social", false, true, "01", "12"},
        {TipoListado::IT, "Listado de I.T. mensual", false, true, "01", "12"},
        {TipoListado::IRPF, "Listado de I.R.P.F. mensual", true, true, "01", "12"},
        // The month and year, first in the tab order, is edited without its slash; no workers are chosen.
        {TipoListado::FinContrato, "Listado de Fin de contrato", false, false, "0301", ""},
        {TipoListado::Costes, "Listado de Costes", true, true, "01", "12"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        auto v = abreListado(c.tipo);
        EXPECT_EQ(v->windowTitle(), c.titulo);
        EXPECT_EQ(visible(*v, "FrameTipo"), c.tipoNomina);
        EXPECT_EQ(visible(*v, "Frame1"), c.opciones);
        EXPECT_EQ(visible(*v, "Frame3"), c.opciones);
        EXPECT_EQ(visible(*v, "Text1", MesHasta), c.opciones);
        EXPECT_EQ(visible(*v, "Text1", TrabajadorDesde), c.opciones);
        if (c.opciones) {
            EXPECT_EQ(v->ActiveControl(), &v->control("Text1", Empresa));
        }
        EXPECT_EQ(v->control("Label1", EtiquetaMesDesde).prop("Caption").toString(),
                  c.opciones ? "De Mes:" : "Mes y Año:");
        QStringList cajas;
        // Codes and names alternate by index, so one list of 16 texts covers the company, centres,
        // sections, months and workers, UltimaCaja included.
        for (int i = Empresa; i <= UltimaCaja; ++i) cajas << caja(*v, i);
        QStringList esperadas{"00001",    "Talleres Zubiri, S.L.",
                              "001",      "TALLER",
                              "002",      "OFICINA",
                              "001",      "",
                              "999",      "",
                              c.mesDesde, c.mesHasta,
                              "00001",    "GARCIA RUIZ ANA",
                              "00002",    "PEREZ RUIZ LUIS"};
        // Without options the first 12 texts stay and the four worker boxes are blank;
        // QStringList(4) is a list of four empty strings.
        if (!c.opciones) esperadas = esperadas.mid(0, 12) + QStringList(4);
        EXPECT_EQ(cajas, esperadas);
        for (int opcion : {SubtipoNormal, OrdenCentros, PorTrabajador})
            EXPECT_TRUE(v->get<forms::OptionButton>("Option1", opcion).Value());
        // The payroll type is chosen at opening just for the kinds that show its frame.
        EXPECT_EQ(v->get<forms::OptionButton>("Option1", TipoNormal).Value(), c.tipoNomina);
        EXPECT_TRUE(mensajes.messages().isEmpty()) << mensajes.prompts().join(u'|').toStdString();
    }
}

// Goes on with one window throughout, so each part starts from the ranges left by the part before.
TEST_F(ListadosNomTest, BoxesAreFilledAndCheckedAsTheyAreLeft) {
    auto v = abreListado(TipoListado::BasesSS);
    const struct {
        int caja;
        const char* tecleado;
        const char* queda;
        const char* aviso;
    } casos[] = {
        {CentroDesde, "2", "002", ""},
        {MesDesde, "3", "03", ""},
        {MesDesde, "13", "13", "El valor introducido tiene que estar entre 1 y 12"},
        {MesHasta, "ab", "",
         "No se ha admitido todo lo tecleado: la casilla admite una cifra entera sin signo, y se ha quedado "
         "vacía. "
         "¿La deja así?"},
        {MesHasta, "0", "00", "El valor introducido tiene que estar entre 1 y 12"},
        {TrabajadorHasta, "1", "00001", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tecleado) + " in " + std::to_string(c.caja));
        forms::ScriptedMessages avisos;
        typeInto(*v, c.caja, c.tecleado);
        // No row types into SeccionHasta, so entering it leaves the box under test and runs its
        // check.
        enterBox(*v, SeccionHasta);
        // A month out of range stays in the box, padded: "0" becomes "00" and is then refused.
        // Letters are not admitted and leave it empty.
        EXPECT_EQ(caja(*v, c.caja), c.queda);
        EXPECT_EQ(avisos.prompts(), QString(c.aviso).isEmpty() ? QStringList() : QStringList{c.aviso});
        if (!QString(c.aviso).isEmpty()) {
            // A refused value brings the focus back to its box, although SeccionHasta was being
            // entered.
            EXPECT_EQ(v->ActiveControl(), &v->control("Text1", c.caja));
        }
        // A refused 13 or 00 is replaced by 12, since it would be told again when the next row
        // leaves the box; other texts are put back unchanged.
        pon(*v, c.caja,
            c.queda == QString("13") || c.queda == QString("ab") || c.queda == QString("00") ? "12"
                                                                                             : c.queda);
    }
    EXPECT_EQ(caja(*v, CentroDesde + 1), "OFICINA");
    EXPECT_EQ(caja(*v, TrabajadorHasta + 1), "GARCIA RUIZ ANA");

    // Passing through the company box keeps the ranges; another company gives its defaults afresh.
    enterBox(*v, Empresa);
    enterBox(*v, SeccionHasta);
    EXPECT_EQ(caja(*v, CentroDesde), "002");
    // "1" becomes 00001, the company already chosen, so the centre 002 typed earlier must not be
    // replaced by the default 001.
    typeInto(*v, Empresa, "1");
    enterBox(*v, CentroDesde);
    EXPECT_EQ(caja(*v, Empresa), "00001");
    EXPECT_EQ(caja(*v, CentroDesde), "002");

    // A company without data of the year says so and gets no defaults.
    forms::ScriptedMessages avisos;
    // A different company empties the ranges at once, before its data are found to be missing.
    typeInto(*v, Empresa, "2");
    enterBox(*v, CentroDesde);
    EXPECT_EQ(caja(*v, Empresa), "00002");
    EXPECT_EQ(caja(*v, CentroDesde), "");
    EXPECT_EQ(avisos.prompts(), QStringList{"No existen datos para la empresa indicada"});
    const testkit::LookupList centros = testkit::pickFromLookup(
        [&] { QTest::mouseClick(v->control("Image1", CentroDesde).widget(), Qt::LeftButton); }, "002");
    // The lookup of centres depends on the company's data too: it tells its own message and opens
    // no list.
    EXPECT_FALSE(centros.opened);
    EXPECT_EQ(avisos.prompts().last(), "La empresa seleccionada no tiene datos registrados");

    // Now the company does change, from 00002, so the typed centre 002 gives way to 001 and the
    // last worker 00001 to 00002.
    typeInto(*v, Empresa, "1");
    enterBox(*v, CentroDesde);
    QStringList rangos;
    for (int i : {CentroDesde, CentroHasta, MesDesde, MesHasta, TrabajadorDesde, TrabajadorHasta})
        rangos << caja(*v, i);
    EXPECT_EQ(rangos, (QStringList{"001", "002", "01", "12", "00001", "00002"}));
}

// Here the box MesDesde holds a month with its year. "301" gets its missing zero and becomes
// 03/01, while month 13 empties the box instead of staying in it as in the other kinds.
TEST_F(ListadosNomTest, TheEndOfContractTakesAMonthAndYear) {
    auto v = abreListado(TipoListado::FinContrato);
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", MesDesde)) << "first in the tab order";
    for (const auto& [tecleado, queda, aviso] :
         {std::tuple{"0399", "03/99", ""}, std::tuple{"301", "03/01", ""},
          std::tuple{"1399", "", "La fecha introducida no es valida"}}) {
        SCOPED_TRACE(tecleado);
        forms::ScriptedMessages avisos;
        typeInto(*v, MesDesde, tecleado);
        enterBox(*v, CentroDesde);
        EXPECT_EQ(caja(*v, MesDesde), queda);
        EXPECT_EQ(avisos.prompts(), QString(aviso).isEmpty() ? QStringList() : QStringList{aviso});
        if (QString(aviso).isEmpty()) {
            // Entered again just after an accepted value: 03/99 turns back into 0399.
            enterBox(*v, MesDesde);
            EXPECT_EQ(caja(*v, MesDesde), QString(queda).remove(u'/')) << "edited without its slash";
        }
    }
}

TEST_F(ListadosNomTest, TheLookupsFillCodeAndName) {
    auto v = abreListado(TipoListado::IRPF);
    const auto clic = [&](int imagen) {
        QTest::mouseClick(v->control("Image1", imagen).widget(), Qt::LeftButton);
    };
    const testkit::LookupList trabajadores = testkit::pickFromLookup([&] { clic(TrabajadorDesde); }, "00002");
    EXPECT_EQ(trabajadores.title, "Consulta de Trabajadores");
    EXPECT_EQ(caja(*v, TrabajadorDesde), "00002");
    // A name picked from the lookup puts the given name first, while the name filled in at opening
    // puts the surnames first.
    EXPECT_EQ(caja(*v, TrabajadorDesde + 1), "LUIS PEREZ RUIZ");
    const testkit::LookupList centros = testkit::pickFromLookup([&] { clic(CentroHasta); }, "001");
    EXPECT_EQ(centros.title, "Consulta de Centros");
    EXPECT_EQ(caja(*v, CentroHasta), "001");
    EXPECT_EQ(caja(*v, CentroHasta + 1), "TALLER");
    // After a pick the focus moves on to the box that follows the one filled, from the last centre
    // to the first section.
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", SeccionDesde));
}

TEST_F(ListadosNomTest, APrintFillsOnlyTheBlankBoxes) {
    auto v = abreListado(TipoListado::BasesSS);
    // The first pair is written with its type so that the list's type can be deduced; the others
    // can then be plain braces. The centre's name is blanked together with its code.
    for (const auto& [i, valor] : {std::pair<int, const char*>{MesDesde, "03"},
                                   {MesHasta, "04"},
                                   {CentroDesde, ""},
                                   {CentroDesde + 1, ""}})
        pon(*v, i, valor);
    // Blank boxes are filled before the ranges are checked: the first centre becomes 001 again,
    // while 03 and 04 are not widened to 01 and 12.
    EXPECT_TRUE(v->ValidaRangos());
    EXPECT_EQ(caja(*v, CentroDesde), "001");
    EXPECT_EQ(caja(*v, CentroDesde + 1), "TALLER");
    EXPECT_EQ(caja(*v, MesDesde), "03") << "the months chosen stay";
    EXPECT_EQ(caja(*v, MesHasta), "04");
}

// Each row overwrites some of the defaults with which its window opened, and Imprime must stop
// with one message. A foco of -1 is for the filter's failure, which points to no box.
TEST_F(ListadosNomTest, ChecksAndFailedFiltersStopThePrint) {
    const struct {
        TipoListado tipo;
        std::vector<std::pair<int, const char*>> cajas;
        const char* aviso;
        int foco;
    } casos[] = {
        {TipoListado::BasesSS,
         {{CentroHasta, "000"}},
         "El código de Centro inicial no puede ser mayor que el final",
         CentroDesde},
        {TipoListado::IT,
         {{SeccionDesde, "998"}, {SeccionHasta, "997"}},
         "El código de Sección inicial no puede ser mayor que el final",
         SeccionDesde},
        {TipoListado::IRPF,
         {{MesDesde, "12"}, {MesHasta, "11"}},
         "El mes inicial no puede ser mayor que el final",
         MesDesde},
        {TipoListado::Costes,
         {{TrabajadorHasta, ""}},
         "El código de trabajador inicial no puede ser mayor que el final",
         TrabajadorDesde},
        // The filter finds no date in the month and year: the listing does not run.
        {TipoListado::FinContrato, {{MesDesde, "13/99"}}, "13  ", -1},
    };
    // Stands ready to catch a modal window, so that a listing opened by mistake is counted at the
    // end instead of waiting for someone to close it.
    forms::InterceptModal rejilla([](forms::Ventana&) {});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        auto v = abreListado(c.tipo);
        // Set directly, so the check made on leaving a box does not intervene: 13/99 reaches the
        // filter, and the centre 000 is compared with the default 001.
        for (const auto& [i, valor] : c.cajas) pon(*v, i, valor);
        forms::ScriptedMessages avisos;
        v->Imprime();
        ASSERT_EQ(avisos.prompts().size(), 1);
        // Compared by its beginning, which is enough to tell which check or filter stopped the
        // print.
        EXPECT_TRUE(avisos.prompts().front().startsWith(c.aviso)) << avisos.prompts().front().toStdString();
        if (c.foco >= 0) {
            EXPECT_EQ(v->ActiveControl(), &v->control("Text1", c.foco));
        }
    }
    // Counts over the five rounds together: none may have reached the listing.
    EXPECT_EQ(rejilla.count(), 0);
}

} // namespace
} // namespace relavo::prueba
