// The master-file window, on the entities (browsing from the table's current record, a lookup that copies the
// line), the sections, centres and payment methods (browsing from the record last reached, a lookup that
// shows the stored record), and what all six windows share as they open.
#include "masters/copia_consulta.h"

#include "entorno_basteo.h"

#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"
#include "testkit/printers.h"

#include "platform/dao/dao.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"

#include <QTest>
#include <functional>

namespace basteo::prueba {
namespace {

using testkit::boxText;
using testkit::pickFromLookup;

// Each test starts with entities, sections and headings already filled in. The centres and the
// payment methods are not filled here, so a test that browses them brings its own rows.
class VentanaMaestraTest : public EntornoBasteo {
protected:
    VentanaMaestraTest() { llena(); }

    // Kept apart from the constructor so that a test can go back to these rows midway, as the loop
    // over the save cases does. Filling a table replaces what it held.
    void llena() {
        tabla(ranuras::EntidadesACC, {{"0003", "ASEPEYO"}, {"0012", "FREMAP"}, {"0020", "MUTUA NAVARRA"}});
        // The gaps between the codes matter: tests type 5, 30 or 99 as sections that are not on
        // file, and 20 must stay the highest code for 030 to be read back as the last row.
        tabla(
            ranuras::Secciones,
            {{"001", "Taller"}, {"003", "Oficinas"}, {"007", "Almacén"}, {"010", "Tienda"}, {"020", "Obra"}});
        tabla(ranuras::Epigrafes,
              {{"001", "Agricultura", "1,50", "1,20"}, {"126", "Oficinas", "0,65", "0,35"}});
    }

    // The mouse button used decides the order of the lookup: the left one gives order 1, the right
    // one order 0.
    static void clic(forms::Ventana& v, Qt::MouseButton raton = Qt::LeftButton) {
        QTest::mouseClick(v.control("Image1", 1).widget(), raton);
    }
};

// What is typed first goes into the key box; the exit button stands before it in the tab order.
TEST_F(VentanaMaestraTest, EveryMasterFileWindowOpensOnItsKeyBoxWithTheExitButtonBeforeIt) {
    // Functions instead of open windows, so that each window is opened, checked and destroyed
    // before the next one opens.
    const std::function<std::unique_ptr<VentanaMaestra>()> ventanas[] = {
        [&] { return abre(FichaEntidades()); },
        [&] { return abre(FichaSecciones()); },
        [&] { return abre(FichaEpigrafes()); },
        [&] { return std::unique_ptr<VentanaMaestra>(abre<MFPago>()); },
        [&] { return std::unique_ptr<VentanaMaestra>(abre<MCentros>()); },
        [&] { return std::unique_ptr<VentanaMaestra>(abre<Clausulas>()); },
    };
    for (const auto& abreVentana : ventanas) {
        auto v = abreVentana();
        // If the focus is elsewhere the keys typed next prove nothing, so the test stops here
        // instead of going on.
        ASSERT_TRUE(enfocada(*v, 1)) << v->Name().toStdString();
        testkit::typeKeys(*v, "7");
        // Still a bare 7: the leading zeros come only when the box is left.
        EXPECT_EQ(testkit::boxText(*v, 1), "7") << v->Name().toStdString();
        testkit::pressKey(*v, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(v->ActiveControl()->Name(), "Salir") << v->Name().toStdString();
    }
}

TEST_F(VentanaMaestraTest, TheKeyTakesItsPictureAndASaveNeedsAKeyAndADescription) {
    // Each case types a key, sets a description and saves. Entity keys are filled to four digits
    // and the others to three, so 7 becomes 0007 or 007. A key of 0 ends as an empty box and
    // counts as missing, and so does a description made only of blanks.
    const struct {
        const FichaMaestra& ficha;
        const char* tecleado;
        const char* clave; // as the key box shows it once left
        const char* descripcion;
        // For a key typed with a minus this is only the quoted figure, which is set into the
        // longer question below; for the other refusals it is the whole message.
        const char* aviso; // none: saved
        // The box that must have the focus after the attempt: 1 after a save or a faulty key, 2
        // when the description is missing.
        int foco;
    } casos[] = {
        {FichaEntidades(), "7", "0007", "MAPFRE", "", 1},
        {FichaEntidades(), "0", "", "MAPFRE", "Es preciso introducir la Clave de la Entidad", 1},
        // A code takes no sign: the minus is refused, the user told as the code is left and asked each time
        // the focus would leave it, and nothing is saved.
        {FichaEntidades(), "-12", "12", "MAPFRE", "«12»", 1},
        {FichaEntidades(), "30", "0030", "   ", "Es preciso introducir el Nombre de la Entidad", 2},
        {FichaSecciones(), "7", "007", "Almacén", "", 1},
        {FichaSecciones(), "", "", "Pintura", "Es preciso introducir el Nº de Sección", 1},
        {FichaSecciones(), "-5", "5", "Pintura", "«5»", 1},
        {FichaSecciones(), "5", "005", "", "Es preciso introducir la Descripción", 2},
        {FichaEpigrafes(), "12", "012", "Oficinas", "", 1},
        {FichaEpigrafes(), "-5", "5", "Oficinas", "«5»", 1},
        {FichaEpigrafes(), "5", "005", " ", "Es preciso introducir la Descripción", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ficha.nombre.toStdString() + " " + c.tecleado);
        // An earlier case may have saved, as the first one adds entity 0007, so the rows are put
        // back before each case.
        llena();
        // Made anew for each case, so the prompts checked below are this case's alone.
        forms::ScriptedMessages avisos;
        const ranuras::Ranura ranura = c.ficha.ranura;
        const auto antes = filas(ranura);
        auto v = abre(c.ficha);
        // The key goes in before the description because leaving the key box with a code on file,
        // such as section 7, reads its record into box 2 and would replace a description set
        // earlier.
        testkit::typeInto(*v, 1, QString::fromUtf8(c.tecleado));
        testkit::setBox(*v, 2, QString::fromUtf8(c.descripcion));
        EXPECT_EQ(boxText(*v, 1), c.clave);
        testkit::press(*v, "Grabar");
        EXPECT_TRUE(enfocada(*v, c.foco));
        if (QString(c.aviso).isEmpty()) {
            EXPECT_TRUE(avisos.prompts().isEmpty()) << avisos.prompts().join(" | ").toStdString();
            EXPECT_TRUE(codigos(ranura).contains(c.clave));
            EXPECT_EQ(cajas(*v, 2), (QStringList{"", ""})) << "a save empties the window";
        } else if (QString(c.tecleado).startsWith(u'-')) {
            const QString rehusado =
                QStringLiteral("No se ha admitido todo lo tecleado: la casilla admite una cifra "
                               "entera sin signo, y se ha quedado en %1. ¿La deja así?")
                    .arg(QString::fromUtf8(c.aviso));
            // The question may come more than once, so the number is left open; without this check
            // the loop below would also pass with no prompt at all.
            EXPECT_FALSE(avisos.prompts().isEmpty());
            for (const QString& dicho : avisos.prompts()) EXPECT_EQ(dicho, rehusado);
            // Whole rows are compared, not just codes: with -12 the box shows 12, and a save under
            // 0012 would change FREMAP to MAPFRE while the list of codes stayed the same.
            EXPECT_EQ(filas(ranura), antes);
        } else {
            EXPECT_EQ(avisos.prompts(), QStringList{QString::fromUtf8(c.aviso)});
            EXPECT_EQ(filas(ranura), antes);
        }
    }
}

TEST_F(VentanaMaestraTest, ACodeOnFileShowsItsRecordWhichASaveOverwritesWithoutAsking) {
    auto v = abre(FichaEntidades());
    EXPECT_EQ(v->windowTitle(), "Entidades Accidente de Trabajo");
    EXPECT_EQ(v->control("Titulo", 2).prop("Text").toString(), "Talleres Zubiri, S.L.");
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());

    testkit::typeInto(*v, 1, "12");
    testkit::enterBox(*v, 2);
    EXPECT_EQ(cajas(*v, 2), (QStringList{"0012", "FREMAP"}));
    // The name is changed and the key box entered and left again with the same code. If that read
    // the record once more, the change would be lost before the save.
    testkit::setBox(*v, 2, "FREMAP NAVARRA");
    testkit::enterBox(*v, 1);
    testkit::enterBox(*v, 2);
    EXPECT_EQ(boxText(*v, 2), "FREMAP NAVARRA") << "the same code left again reads nothing";
    testkit::press(*v, "Grabar");
    EXPECT_TRUE(mensajes.prompts().isEmpty());
    EXPECT_EQ(filas(ranuras::EntidadesACC),
              (std::vector<QStringList>{
                  {"0003", "ASEPEYO"}, {"0012", "FREMAP NAVARRA"}, {"0020", "MUTUA NAVARRA"}}));

    // A code not on file keeps the code and empties the rest for a new entity.
    testkit::typeInto(*v, 1, "3");
    // Entity 3 is read first so that the name box holds ASEPEYO; only then does an empty box after
    // typing 40 show that it was emptied.
    testkit::enterBox(*v, 2);
    testkit::typeInto(*v, 1, "40");
    testkit::enterBox(*v, 2);
    EXPECT_EQ(cajas(*v, 2), (QStringList{"0040", ""}));
    testkit::typeInto(*v, 2, QString(21, u'x'));
    EXPECT_EQ(boxText(*v, 2), QString(20, u'x')) << "the box takes as many characters as the field";
}

TEST_F(VentanaMaestraTest, DeleteRemovesTheRecordAtOnceOrSaysThereIsNone) {
    auto v = abre(FichaSecciones());
    // The button is pressed straight after typing, without entering box 2; the code is still
    // filled to 099, and it stays in its box when there is nothing to delete.
    testkit::typeInto(*v, 1, "99");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.prompts(), QStringList{"No existe el Registro que se pretende borrar"});
    EXPECT_EQ(boxText(*v, 1), "099");
    testkit::typeInto(*v, 1, "3");
    testkit::press(*v, "Borrar");
    // The one prompt is still that of section 99, so deleting 003 has added none.
    EXPECT_EQ(mensajes.prompts().size(), 1) << "no question";
    EXPECT_EQ(codigos(ranuras::Secciones), (QStringList{"001", "007", "010", "020"}));
    EXPECT_EQ(cajas(*v, 2), (QStringList{"", ""}));
    EXPECT_TRUE(enfocada(*v, 1));
}

TEST_F(VentanaMaestraTest, TheLookupCopiesTheEntityLineOrShowsTheStoredSection) {
    auto e = abre(FichaEntidades());
    // The helper runs the function that opens the lookup, picks the line with the given text and
    // returns what the list showed. A null string stands for closing it without a choice.
    testkit::LookupList lista = pickFromLookup([&] { clic(*e); }, "FREMAP");
    EXPECT_EQ(lista.title, "Consulta de EntidadesACC");
    EXPECT_EQ(lista.order, 1) << "a left click lists them sorted, by name";
    EXPECT_EQ(lista.lines.first(), QString("ASEPEYO").leftJustified(20) + "  0003");
    // The name keeps the blanks that pad it to 20 characters in the list, which shows that it is
    // taken from the line and not read from the record.
    EXPECT_EQ(cajas(*e, 2), (QStringList{"0012", QString("FREMAP").leftJustified(20)}));
    EXPECT_EQ(pickFromLookup([&] { clic(*e, Qt::RightButton); }, QString()).order, 0);
    EXPECT_EQ(cajas(*e, 2), (QStringList{"", ""})) << "no choice empties code and name";
    // The entities window is closed before the sections window opens.
    e.reset();

    auto s = abre(FichaSecciones());
    testkit::setBox(*s, 2, "a medio escribir");
    pickFromLookup([&] { clic(*s); }, QString());
    EXPECT_EQ(boxText(*s, 2), "a medio escribir") << "no choice changes no box";
    testkit::enterBox(*s, 1);
    // F2 pressed in the key box opens the same lookup as the click. The description comes back as
    // plain Tienda, without padding, because it is read from the stored record.
    pickFromLookup([&] { testkit::pressKey(*s, Qt::Key_F2); }, "Tienda");
    EXPECT_EQ(cajas(*s, 2), (QStringList{"010", "Tienda"}));

    // A heading's line carries its code after a 50-character description.
    dao::Recordset& secciones = *estado().tabla(ranuras::Secciones);
    // The description part is all blanks, so the record can only be found by the code: after 50
    // blanks and two more comes 003, which in the sections table is Oficinas. An empty line finds
    // nothing and gives false.
    EXPECT_TRUE(CargaEpigrafe(secciones, QString(50, u' ') + "  003"));
    EXPECT_EQ(secciones.value(1).toString(), "Oficinas");
    EXPECT_FALSE(CargaEpigrafe(secciones, QString()));

    // The rows are deleted while the window stays open, so the next click meets an empty table and
    // the boxes must keep what they showed.
    estado().MiBD = dao::DBEngine::OpenDatabase(programa.dataFolder() + "NOM00001.MDB");
    estado().MiBD->Execute("DELETE * FROM Secciones");
    EXPECT_FALSE(pickFromLookup([&] { clic(*s); }, "Tienda").opened) << "an empty table lists nothing";
    EXPECT_EQ(cajas(*s, 2), (QStringList{"010", "Tienda"}));
}

TEST_F(VentanaMaestraTest, TheEntitiesAreBrowsedFromTheTablesCurrentRecord) {
    auto v = abre(FichaEntidades());
    const auto muestra = [&](const char* boton) {
        testkit::press(*v, boton);
        return boxText(*v, 1);
    };
    EXPECT_EQ(muestra("Siguiente"), "0012") << "the table stood on its first entity";
    testkit::typeInto(*v, 1, "20");
    testkit::enterBox(*v, 2);
    EXPECT_EQ(muestra("Anterior"), "0012") << "the code sought is where browsing goes on";
    // Code 5 lies between 0003 and 0012. The failed search still leaves a place to go on from, so
    // the next entity is 0012, not 0020 and not the first.
    testkit::typeInto(*v, 1, "5");
    testkit::enterBox(*v, 2);
    EXPECT_EQ(muestra("Siguiente"), "0012") << "a code not on file: the entity after it";
    EXPECT_EQ(muestra("Fin"), "0020");
    // At either end the button stays on the last or first entity, with no message.
    EXPECT_EQ(muestra("Siguiente"), "0020");
    EXPECT_EQ(muestra("Inicio"), "0003");
    EXPECT_EQ(muestra("Anterior"), "0003");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(VentanaMaestraTest, TheSectionsAreBrowsedFromTheSectionTheButtonsReachedLast) {
    auto v = abre(FichaSecciones());
    const auto muestra = [&](const char* boton) {
        testkit::press(*v, boton);
        return cajas(*v, 2);
    };
    EXPECT_EQ(muestra("Siguiente"), (QStringList{"003", "Oficinas"}));
    // Typing 10 shows Tienda but does not move the place from which the buttons go on, which is
    // still 003; the lookup's choice of Obra does not move it either. That is why the next section
    // is 007.
    testkit::typeInto(*v, 1, "10");
    testkit::enterBox(*v, 2);
    EXPECT_EQ(boxText(*v, 2), "Tienda");
    pickFromLookup([&] { clic(*v); }, "Obra");
    EXPECT_EQ(muestra("Siguiente"), (QStringList{"007", "Almacén"})) << "not the section after 010 or 020";

    // The section the buttons reached is deleted: they start again from the first.
    testkit::press(*v, "Borrar");
    EXPECT_EQ(muestra("Siguiente"), (QStringList{"001", "Taller"}));
    EXPECT_EQ(muestra("Siguiente"), (QStringList{"003", "Oficinas"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// The centres and the payment methods go on from the record the buttons reached last, as the sections do.
// Before the buttons have reached one, going back from the first centre shows the last centre; the first
// payment method stays.
TEST_F(VentanaMaestraTest, CentresAndPaymentMethodsAreBrowsedFromTheRecordTheButtonsReachedLast) {
    // The fixture leaves these two tables alone, so they are filled before any window opens. Three
    // records each are enough to tell the first, the middle and the last apart.
    tabla(ranuras::Centros, {{"001", "Taller"}, {"002", "Oficinas"}, {"003", "Almacén"}});
    tabla(ranuras::FPago, {{"01", "Caja Navarra"}, {"03", "Banco del Norte"}, {"05", "Caja Rural"}});
    const struct {
        std::function<std::unique_ptr<VentanaMaestra>()> abre;
        QStringList codigos;
        // An index into the codes above: 2 gives centre 003, 0 gives payment method 01.
        int anteriorAlAbrir; // the code Anterior shows before any other move
    } casos[] = {
        {[&] { return std::unique_ptr<VentanaMaestra>(abre<MCentros>()); }, {"001", "002", "003"}, 2},
        {[&] { return std::unique_ptr<VentanaMaestra>(abre<MFPago>()); }, {"01", "03", "05"}, 0},
    };
    for (const auto& c : casos) {
        auto v = c.abre();
        const auto muestra = [&](const char* boton) {
            testkit::press(*v, boton);
            return boxText(*v, 1);
        };
        const std::string nombre = v->Name().toStdString();
        // This has to be the first press, since any button that reaches a record ends the state
        // being checked.
        EXPECT_EQ(muestra("Anterior"), c.codigos[c.anteriorAlAbrir]) << nombre;
        EXPECT_EQ(muestra("Inicio"), c.codigos[0]) << nombre;
        EXPECT_EQ(muestra("Anterior"), c.codigos[0]) << nombre;
        EXPECT_EQ(muestra("Siguiente"), c.codigos[1]) << nombre;
        // The buttons stand on the second record when the first code is typed. Going on from the
        // typed code would show the second again; going on from the place reached shows the third.
        testkit::typeInto(*v, 1, c.codigos[0]);
        testkit::enterBox(*v, 2);
        EXPECT_EQ(muestra("Siguiente"), c.codigos[2]) << nombre << ": not the record after the code typed";

        // The record the buttons reached is deleted: they start again from the first.
        testkit::press(*v, "Borrar");
        // The third record has just been deleted and two remain, so the first press shows the
        // first of them and the next press the second.
        EXPECT_EQ(muestra("Siguiente"), c.codigos[0]) << nombre;
        EXPECT_EQ(muestra("Siguiente"), c.codigos[1]) << nombre;
    }
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(VentanaMaestraTest, AFieldWithoutValueShowsAsAnEmptyBox) {
    // The first section has a null description; the box must show it as empty text and the read
    // must raise no message.
    tabla(ranuras::Secciones, {{"001", rt::Null}, {"002", "Taller"}});
    auto v = abre(FichaSecciones());
    testkit::press(*v, "Inicio");
    EXPECT_EQ(cajas(*v, 2), (QStringList{"001", ""}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(VentanaMaestraTest, EscapeSavesWhileKeyAndDescriptionAreThereAndClosesOtherwise) {
    auto v = abre(FichaSecciones());
    testkit::typeInto(*v, 1, "30");
    testkit::setBox(*v, 2, "Pintura");
    // With both boxes filled Escape saves, empties them and leaves the window open.
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_TRUE(v->isLoaded());
    EXPECT_EQ(filas(ranuras::Secciones).back(), (QStringList{"030", "Pintura"}));
    EXPECT_EQ(cajas(*v, 2), (QStringList{"", ""}));
    testkit::typeInto(*v, 1, "31");
    // Only the code is there now, so Escape closes the window and 031 is not stored: the six codes
    // counted below are the five filled in at the start and 030.
    testkit::pressKey(*v, Qt::Key_Escape);
    EXPECT_FALSE(v->isLoaded());
    EXPECT_EQ(codigos(ranuras::Secciones).size(), 6);
}

TEST_F(VentanaMaestraTest, TheListingWritesTheCompanysListingTableAndShowsItInTheGrid) {
    namespace L = campos::ListadosNOM;
    // A row from another listing, which must be gone once the new one is written.
    tabla(ranuras::ListadosNOM, {{"resto de otro listado", "999"}});
    auto v = abre(FichaSecciones());
    QString titulo;
    QStringList columnas;
    // The function runs on the modal window that the button opens, so title and column captions
    // are read there and kept for the checks after it has closed.
    forms::InterceptModal intercepta([&](forms::Ventana& ventana) {
        titulo = ventana.get<forms::Panel>("Titulo").Caption();
        auto& grid = ventana.get<forms::DataGrid>("DBGrid1");
        for (int c = 0; c < 2; ++c) columnas << grid.ColumnCaption(c);
    });
    testkit::press(*v, "Pendientes");
    ASSERT_EQ(intercepta.count(), 1);
    EXPECT_EQ(titulo, "Listados de Secciones     " + rt::dateText(rt::Today()));
    // The listing puts the description before the code, the reverse of the sections table.
    EXPECT_EQ(columnas, (QStringList{"Descripción", "Nº de Sección"}));
    const auto listado = filas(ranuras::ListadosNOM, 3);
    ASSERT_EQ(listado.size(), 5u) << "the rows of a former listing went first";
    EXPECT_EQ(listado[0], (QStringList{"Taller", "001", ""}));

    tabla(ranuras::Secciones, {});
    testkit::press(*v, "Pendientes");
    // The count is still the one from the first press. The five rows written then are cleared all
    // the same, even though no window is shown.
    EXPECT_EQ(intercepta.count(), 1) << "no grid for an empty table";
    EXPECT_TRUE(filas(ranuras::ListadosNOM).empty());
}

TEST_F(VentanaMaestraTest, AListingThatFailsHalfWayLeavesTheFormerListing) {
    // A listing table whose code column is too narrow for a section's number: the first row fails.
    auto base = dao::DBEngine::OpenDatabase(programa.dataFolder() + "NOM00001.MDB");
    // The program's own hold on the table is released first, since a table that is open cannot be
    // dropped.
    estado().tabla(ranuras::ListadosNOM).reset();
    base->Execute("DROP TABLE ListadosNOM");
    // Two characters cannot take a section code such as 001, so writing the very first row fails.
    base->Execute("CREATE TABLE ListadosNOM (campo0 TEXT(53), campo1 TEXT(2))");
    base->Execute("CREATE INDEX ICampo0_1 ON ListadosNOM (campo0, campo1)");
    base->Execute("INSERT INTO ListadosNOM VALUES ('resto', '99')");
    auto v = abre(FichaSecciones());
    forms::InterceptModal intercepta([](forms::Ventana&) {});
    testkit::press(*v, "Pendientes");
    EXPECT_EQ(intercepta.count(), 0);
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("3163")) << mensajes.prompts()[0].toStdString();
    auto listado = base->OpenRecordset("ListadosNOM", dao::dbOpenTable);
    // A listing clears the former rows before writing its own, so finding this row again means
    // that the clearing was undone along with the failed write.
    EXPECT_EQ(testkit::rowsOf(*listado, 2), (std::vector<QStringList>{{"resto", "99"}}));
}

} // namespace
} // namespace basteo::prueba
