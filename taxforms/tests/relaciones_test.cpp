/*
 * Drives the range window Relaciones as a user would: it is opened from the DbGridPendientes grid,
 * given two ends by code or by name, and printed on a printer that keeps its documents. The
 * fixture fills the work table with five companies, and each test hands abre a lambda that acts on
 * the range window while it is open. Messages, sounds and printed documents accumulate in the
 * fixture during a test. Boxes Text1(1) and Text1(2) hold the code and name of the "De" end,
 * Text1(3) and Text1(4) those of the "A" end.
 */
#include "taxforms/db_grid_pendientes.h"
#include "taxforms/relaciones.h"

#include "entorno_fiscarn.h"

#include "lookup/core/listing_grid.h"
#include "store/schema/ranuras.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/data_control.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

#include <QTest>

namespace fiscarn::prueba {
namespace {

// Set as the grid window's title and expected again as the first text of the printed page.
const QString kTitulo = "Relación de empresas,  Modelo 190     05/03/2001";

class RelacionesTest : public EntornoFiscarn {
protected:
    // The rows carry the edge cases: the codes have gaps (no 00011 between 00010 and 00012), and
    // Almacenes Ruiz stands under both 00005 and 00020, so a search by name has to settle on one
    // of them. The tests count on exactly these rows, the lookup's five lines among them.
    RelacionesTest() {
        testkit::addRows(*pendientes, "PendientesMensual",
                         {{"Almacenes Ruiz", "00005", "EXISTE"},
                          {"Bodegas Sur", "00010", "IMPRESO"},
                          {"Carpintería Vidal", "00012", "EXISTE"},
                          {"Almacenes Ruiz", "00020", "EXISTE"},
                          {"Zapatería Bernal", "00030", "IMPRESO"}});
    }

    // The grid window over the work table in name or code order, and its print button pressed: `usuario` acts
    // on the range window it opens.
    void abre(bool porNombre, const std::function<void(Relaciones&)>& usuario) {
        // The clone has a current row of its own, so moving through the list leaves the recordset
        // kept in MiT where it was.
        modulo().RsPendientes = modulo().sesion.MiT[ranuras::PendientesMensual]->Clone();
        modulo().RsPendientes->setIndex(porNombre ? "ICampo0_1" : "ICampo1");
        DbGridPendientes lista(modulo());
        lista.Load();
        lista.setTitulo(kTitulo);
        lista.data().SetRecordset(modulo().RsPendientes);
        // The fourth column has neither heading nor width, and the printed page is expected to
        // show only the other three.
        lookup::setGridColumns(
            lista.grid(),
            {{"NOMBRE O RAZON SOCIAL", 3600, 0}, {"CODIGO", 750, 0}, {"ANUAL", 1050, 0}, {"", 0, 0}});
        // The interceptor is entered twice, the second time from inside the first: showModal
        // brings the grid window, pressing its Impresora opens Relaciones, and that one goes to
        // usuario. The count of 2 matters because a range window that never opened would leave
        // usuario, with its expectations, unrun and unnoticed.
        int abiertas = 0;
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            ++abiertas;
            if (auto* relaciones = dynamic_cast<Relaciones*>(&v)) return usuario(*relaciones);
            v.get<forms::OptionButton>(porNombre ? "Nombre" : "Codigo").SetValue(true);
            testkit::press(v, "Impresora");
        });
        forms::showModal(lista);
        EXPECT_EQ(abiertas, 2);
    }

    // Types into a range box (pastes a text the keyboard cannot type) and leaves it for the other end's box.
    static void teclea(Relaciones& v, int caja, const QString& texto) {
        // The two encodings agree only for plain ASCII: the í of Carpintería is one byte in
        // Latin-1 and two in UTF-8. Any text with such a letter goes in through setBox instead of
        // key by key.
        if (texto.toLatin1() == texto.toUtf8())
            testkit::typeInto(v, caja, texto);
        else
            testkit::setBox(v, caja, texto);
        // Leaving the box is what makes the window look the company up. The focus goes to the box
        // of the same kind at the other end (1 to 3, 2 to 4 and back), because the names are
        // disabled in code order and the codes in name order.
        v.control("Text1", caja <= 2 ? caja + 2 : caja - 2).SetFocus();
    }

    // codigo is the index of the code box, 1 or 3; the name is in the box after it.
    static QStringList extremo(const Relaciones& v, int codigo) {
        return {testkit::boxText(v, codigo), testkit::boxText(v, codigo + 1)};
    }

    // The rows printed: the names on every page after the header.
    QStringList impresas() const {
        // Keeping only the fixture's names drops titles, headings, codes and page numbers without
        // counting positions. The accented names are matched by their first letters, short of the
        // accent. A company added to the table is not reported until it is listed here.
        QStringList nombres;
        for (const QStringList& pagina : paginas())
            for (const QString& t : pagina)
                if (t == "Almacenes Ruiz" || t == "Bodegas Sur" || t.startsWith("Carpinter") ||
                    t.startsWith("Zapat"))
                    nombres << t;
        return nombres;
    }
};

// A typed 12 is filled out to 00012. 11 has no row, so De moves up to 00012, while an empty A and
// a 0 both end on 00030, the last row.
TEST_F(RelacionesTest, ByCodeEachEndTakesACompanyOfTheList) {
    abre(false, [&](Relaciones& v) {
        EXPECT_EQ(v.get<forms::ListBox>("List1", 0).Text(), "Impresora de pruebas")
            << "the configured printer";
        EXPECT_TRUE(v.get<forms::OptionButton>("Papel", 1).Value());
        EXPECT_FALSE(v.control("Text1", 2).Enabled()) << "by code the names only show";
        teclea(v, 1, "12");
        EXPECT_EQ(extremo(v, 1), (QStringList{"00012", "Carpintería Vidal"}));
        teclea(v, 1, "11");
        EXPECT_EQ(extremo(v, 1), (QStringList{"00012", "Carpintería Vidal"})) << "the next code of the list";
        teclea(v, 3, "");
        EXPECT_EQ(extremo(v, 3), (QStringList{"00030", "Zapatería Bernal"})) << "an empty A is the last";
        teclea(v, 3, "0");
        EXPECT_EQ(extremo(v, 3), (QStringList{"00030", "Zapatería Bernal"}));
        // Here the box is not left beforehand, so the press itself sets off the search. 99 lies
        // past 00030: the end is emptied with the first message, and the print then stops at the
        // missing end with the second.
        testkit::typeInto(v, 1, "99");
        testkit::press(v, "Impresora");
        EXPECT_EQ(extremo(v, 1), (QStringList{"", ""})) << "beyond the last code";
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1)) << "the focus stays on the box";
    });
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{"No hay empresas en la lista a partir de ese valor.",
                           "Faltan Datos. Es preciso especificar:\nDe Empresa:\nA Empresa:"}));
    EXPECT_TRUE(paginas().empty()) << "a missing end prints nothing";
}

// A company's code of the list is a figure of digits: what is typed over the one shown is what is sought,
// and a sign, an exponent or a thousands point is refused with a sound, told as the box is left, which
// keeps the focus.
TEST_F(RelacionesTest, ACompanyCodeTakesAFigureOfDigitsOnly) {
    abre(false, [&](Relaciones& v) {
        teclea(v, 1, "12");
        ASSERT_EQ(extremo(v, 1), (QStringList{"00012", "Carpintería Vidal"}));
        // Entering the box first lets the 5 replace 00012 as a whole instead of being added to it.
        testkit::enterBox(v, 1);
        testkit::typeKeys(v, "5");
        v.control("Text1", 3).SetFocus();
        EXPECT_EQ(extremo(v, 1), (QStringList{"00005", "Almacenes Ruiz"})) << "typed over the code shown";
        for (const char* tecleado : {"-8", "1e1", "1.000"}) {
            SCOPED_TRACE(tecleado);
            // Sounds and messages accumulate over the three rounds, so each round is measured from
            // the counts at its start.
            const int pitidos = mensajes.beeps();
            const qsizetype dichos = mensajes.prompts().size();
            auto& caja = v.get<forms::TextBox>("Text1", 1);
            testkit::enterBox(v, 1);
            testkit::typeKeys(v, tecleado);
            EXPECT_GT(mensajes.beeps(), pitidos);
            testkit::pressKey(v, Qt::Key_Tab);
            const QStringList nuevos = mensajes.prompts().mid(dichos);
            ASSERT_EQ(nuevos.size(), 1) << nuevos.join(u'|').toStdString();
            EXPECT_TRUE(nuevos.first().startsWith("No se ha admitido todo lo tecleado")) << nuevos.first().toStdString();
            EXPECT_EQ(v.ActiveControl(), &caja);
        }
    });
}

// Down and Enter need only take the focus away from box 1; the test does not fix which control
// comes next. Up must bring it back to that box.
TEST_F(RelacionesTest, EnterAndTheArrowsMoveAndEscapeCloses) {
    abre(false, [&](Relaciones& v) {
        ASSERT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        testkit::pressKey(v, Qt::Key_Down);
        EXPECT_NE(v.ActiveControl(), &v.control("Text1", 1));
        testkit::pressKey(v, Qt::Key_Up);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        testkit::pressKey(v, Qt::Key_Return);
        EXPECT_NE(v.ActiveControl(), &v.control("Text1", 1));
        testkit::pressKey(v, Qt::Key_Escape);
        EXPECT_FALSE(v.isLoaded());
    });
}

// De 00020 and A 00010 take in 00010, 00012 and 00020, so the Almacenes Ruiz printed last is the
// one with code 00020; its other row, 00005, stays out.
TEST_F(RelacionesTest, AReversedCodeRangePrintsInAscendingOrder) {
    abre(false, [&](Relaciones& v) {
        teclea(v, 1, "20");
        teclea(v, 3, "10");
        testkit::press(v, "Impresora");
    });
    EXPECT_EQ(impresas(), (QStringList{"Bodegas Sur", "Carpintería Vidal", "Almacenes Ruiz"}));
}

// By name the name boxes are typed into; "De" after "A" prints backwards, from "De" down to "A".
TEST_F(RelacionesTest, AReversedNameRangePrintsBackwards) {
    abre(true, [&](Relaciones& v) {
        EXPECT_FALSE(v.control("Text1", 1).Enabled());
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 2));
        teclea(v, 2, "Carpintería Vidal");
        EXPECT_EQ(extremo(v, 1), (QStringList{"00012", "Carpintería Vidal"}));
        // typeInto leaves the focus in the box, so the emptied code can be seen before the search
        // runs. A takes the last name not after the text: Almacenes sorts before Almacenes Ruiz,
        // the first name of the list, so nothing is found.
        testkit::typeInto(v, 4, "Almacenes");
        EXPECT_EQ(testkit::boxText(v, 3), "") << "typing a name empties its code";
        v.control("Text1", 2).SetFocus();
        EXPECT_EQ(extremo(v, 3), (QStringList{"", ""})) << "no name sorts before the prefix";
        EXPECT_EQ(mensajes.prompts(), QStringList{"No hay empresas en la lista hasta ese valor."});
        teclea(v, 4, "Almacenes Ruiz");
        EXPECT_EQ(extremo(v, 3), (QStringList{"00020", "Almacenes Ruiz"})) << "the last of the name";
        testkit::press(v, "Impresora");
    });
    // Both rows of Almacenes Ruiz come out although A shows code 00020, so in name order the range
    // is bounded by the name and not by the code. Zapatería Bernal lies above De and stays out.
    EXPECT_EQ(impresas(),
              (QStringList{"Carpintería Vidal", "Bodegas Sur", "Almacenes Ruiz", "Almacenes Ruiz"}));
    const auto& documento = impresora->documents().back();
    ASSERT_EQ(documento.pages.size(), 1);
    const auto& pagina = documento.pages.front();
    EXPECT_EQ(pagina.setup.paperHeight, 15822);
    EXPECT_EQ(pagina.setup.paperWidth, 11512);
    // The texts are kept in printing order: title, headings, the cells row by row, and the page
    // number last.
    const QStringList textos = pagina.textList();
    EXPECT_EQ(textos.mid(0, 4), (QStringList{kTitulo, "NOMBRE O RAZON SOCIAL", "CODIGO", "ANUAL"}));
    EXPECT_EQ(textos.mid(4, 3), (QStringList{"Carpintería Vidal", "00012", "EXISTE"}));
    EXPECT_EQ(textos.last(), "Página 1");
}

// Loose sheets, and the database lost while the second sheet goes in: the first page goes out, then the
// error is told.
TEST_F(RelacionesTest, AnErrorEndsTheDocumentWithThePagesPrintedAndIsTold) {
    // Sixty rows, more than one page takes. 000 followed by 40 to 99 gives the codes 00040 to
    // 00099, beyond those of the fixture.
    testkit::Rows filas;
    for (int i = 40; i < 100; ++i) filas.push_back({QString("Empresa %1").arg(i), QString("000%1").arg(i)});
    testkit::addRows(*pendientes, "PendientesMensual", filas);
    // Stays -1 if the third message never comes, which the last expectation tells apart from a
    // message shown before any document was out.
    int documentosAlAviso = -1;
    // Each hook serves one message and sets up the next. The first sheet prompt only arms the
    // second; the second closes the database, when the first page is already done; the third
    // message is the error, and the documents are counted while it shows.
    mensajes.whileNextShown([&] {
        mensajes.whileNextShown([&] {
            pendientes->Close();
            mensajes.whileNextShown([&] { documentosAlAviso = int(impresora->documents().size()); });
        });
    });
    abre(false, [&](Relaciones& v) {
        // Option 0 asks for each sheet. The window opens with option 1, and without the sheet
        // prompts the hooks above would not meet the messages they are meant for.
        v.get<forms::OptionButton>("Papel", 0).SetValue(true);
        teclea(v, 1, "40");
        teclea(v, 3, "99");
        testkit::press(v, "Impresora");
    });
    ASSERT_EQ(impresora->documents().size(), 1);
    const auto& primera = impresora->documents().back().pages.front();
    // Empresa 96 is the fifty-seventh row of the range, so at most three rows were left for the
    // second sheet.
    EXPECT_TRUE(primera.textList().contains("Empresa 96"));
    EXPECT_EQ(primera.textList().last(), "Página 1");
    const QStringList avisos = mensajes.prompts();
    ASSERT_EQ(avisos.size(), 3);
    EXPECT_EQ(avisos.mid(0, 2), QStringList(2, "Introduzca nueva hoja"));
    // 3420 is DAO's error for an object that is no longer valid, here after the database was
    // closed under the listing.
    EXPECT_EQ(avisos[2], "3420: " + rt::errorText(3420));
    EXPECT_EQ(documentosAlAviso, 1) << "the pages went out before the error was told";
}

// The mouse button decides the order, and the Click fired here carries none, so each lookup needs
// a mousePress before it: the right button gives order 0, the left one order 1.
TEST_F(RelacionesTest, TheLookupListsTheWorkTableSortedOrInQueryOrder) {
    abre(false, [&](Relaciones& v) {
        auto& imagen = v.control("Image1", 1);
        QTest::mousePress(imagen.widget(), Qt::RightButton);
        const auto enOrden = testkit::pickFromLookup([&] { imagen.fire(forms::Evento::Click); }, {});
        EXPECT_EQ(enOrden.order, 0) << "a right click lists them as read";
        EXPECT_EQ(extremo(v, 1), (QStringList{"", ""})) << "a lookup left without a choice changes nothing";
        QTest::mousePress(imagen.widget(), Qt::LeftButton);
        const auto vista = testkit::pickFromLookup([&] { imagen.fire(forms::Evento::Click); }, "Bodegas");
        EXPECT_EQ(vista.title, "Consulta de Empresas");
        EXPECT_EQ(vista.order, 1);
        EXPECT_EQ(vista.lines.size(), 5);
        EXPECT_EQ(extremo(v, 1), (QStringList{"00010", "Bodegas Sur"}));
    });
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

} // namespace
} // namespace fiscarn::prueba
