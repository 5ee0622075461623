/*
 * Checks the look-up lists that the company window opens from its boxes and pictures, and the
 * listing of companies it shows in a grid. A look-up test passes pickFromLookup the key or click
 * that should open a list and the text of the line to choose, then compares the list's title,
 * order or lines and the boxes the choice filled. The listing tests go through the Listados table,
 * which is refilled for a listing, and check that a failure leaves its former rows in place.
 */
#include "company/emp_ma01.h"

#include "entorno_firmex.h"

#include "store/schema/campos.h"
#include "testkit/failing_table.h"
#include "testkit/lookup_pick.h"
#include "testkit/printers.h"

#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"

#include <QTest>

namespace firmex::prueba {
namespace {

namespace L = campos::Listados;
using testkit::LookupList;
using testkit::pickFromLookup;

class EmpMa01ConsultasTest : public EntornoVentana {
protected:
    // The rows are picked to make the filters visible. Two tax offices are delegations (31600 and
    // 20600) and two are plain offices of province 31, while agreement 0000042 has two rows that
    // must show as one line.
    EmpMa01ConsultasTest() {
        tabla(ranuras::Delegaciones,
              {{"31600", "Navarra"}, {"31001", "Pamplona"}, {"20600", "Guipuzcoa"}, {"31002", "Tudela"}});
        tabla(ranuras::Calles, {{"CL", "Calle"}, {"AV", "Avenida"}});
        tabla(ranuras::ConGeneralConceptos, {{"0000042", "Metal de Navarra", "01", "", "001"},
                                             {"0000042", "Metal de Navarra", "02", "", "001"},
                                             {"0000007", "Oficinas", "01", "", "001"}});
    }

    // The pictures beside the boxes answer to either mouse button, and the button decides the
    // order of the list, so it is a parameter with the left one as default.
    static void clic(EmpMa01& v, int imagen, Qt::MouseButton raton = Qt::LeftButton) {
        QTest::mouseClick(v.control("Image1", imagen).widget(), raton);
    }
};

TEST_F(EmpMa01ConsultasTest, TheCompanyLookupLoadsTheCompanyChosen) {
    auto v = abre();
    // F2 acts on the box that holds the focus, which is the code box when the window opens.
    const LookupList lista = pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "Doce");
    EXPECT_EQ(lista.title, "Consulta de Empresas");
    EXPECT_EQ(lista.order, 0) << "F2 takes the order of the last press, none yet";
    EXPECT_EQ(lista.lines.size(), 3);
    EXPECT_EQ(testkit::boxText(*v, 1), "00012");
    EXPECT_EQ(testkit::boxText(*v, 6), "Doce, S.A.");
    // Choosing a company loads the whole record, not just its code: the stored type 6 reaches the
    // list box, and its name reaches the label beside the number.
    EXPECT_EQ(v->control("Combo1").prop("Text").toString(), "6");
    EXPECT_EQ(v->control("Label2").prop("Caption").toString(), "N.I.E.");
    EXPECT_FALSE(moduloFirmex().RegistroNuevo);

    EXPECT_EQ(pickFromLookup([&] { clic(*v, 1, Qt::RightButton); }, "Gamma").order, 0);
    EXPECT_EQ(testkit::boxText(*v, 1), "00003");
    // The empty text chooses no line, so this call checks the order of the list and, below, that
    // the company shown stays.
    EXPECT_EQ(pickFromLookup([&] { clic(*v, 1); }, QString()).order, 1)
        << "any other button: the sorted list";
    EXPECT_EQ(testkit::boxText(*v, 1), "00003") << "a lookup left without a choice changes nothing";
}

TEST_F(EmpMa01ConsultasTest, TaxOfficeStreetAndAgreementLookupsFillTheirBoxes) {
    auto v = abre();
    // Code 9 is free, so the window prepares a new company and the boxes below start without
    // stored data. A code is needed first, because leaving the box without one sends the focus
    // back.
    testkit::setBox(*v, 1, "9");
    v->control("Text1", 2).SetFocus();
    const LookupList delegaciones = pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "Navarra");
    // A line is the name padded to 25 characters, two spaces and the code. Pamplona and Tudela are
    // left out here because they are not delegations.
    EXPECT_EQ(delegaciones.trimmedLines(), (QStringList{QString("Navarra").leftJustified(25) + "  31600",
                                                        QString("Guipuzcoa").leftJustified(25) + "  20600"}))
        << "the delegations alone";
    EXPECT_EQ(testkit::boxText(*v, 2), "Navarra");
    EXPECT_EQ(testkit::boxText(*v, 4), "31600");

    const LookupList administraciones = pickFromLookup([&] { clic(*v, 3, Qt::RightButton); }, "Tudela");
    // Box 4 holds 31600 from the choice above, so its first two digits select 31600, 31001 and
    // 31002 and leave out 20600 of Guipuzcoa.
    EXPECT_EQ(administraciones.lines.size(), 3) << "every office of the province of box 4";
    EXPECT_EQ(testkit::boxText(*v, 3), "Tudela");
    EXPECT_EQ(testkit::boxText(*v, 4), "31002");
    // The province comes from box 4 alone: with that box empty the list does not open, although
    // box 3 still names an office.
    testkit::setBox(*v, 4, "");
    EXPECT_FALSE(pickFromLookup([&] { clic(*v, 3); }, "Tudela").opened) << "no province, no list";

    v->control("Text1", 7).SetFocus();
    pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "Avenida");
    EXPECT_EQ(testkit::boxText(*v, 7), "AV");

    // Box 40 is on the second tab, which must be showing before the box can take the focus.
    v->get<forms::TabControl>("SSTab1").SetTab(1);
    v->control("Text1", 40).SetFocus();
    const LookupList convenios = pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "Metal");
    // The table holds three rows, but the two of 0000042 are one agreement, so the list shows
    // 0000042 and 0000007.
    EXPECT_EQ(convenios.lines.size(), 2) << "one line per agreement";
    EXPECT_EQ(testkit::boxText(*v, 40), "0000042");
    EXPECT_EQ(testkit::boxText(*v, 41), "Metal de Navarra");
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(EmpMa01ConsultasTest, NifAndIdentificationTypeLookups) {
    auto v = abre();
    testkit::setBox(*v, 1, "9");
    v->control("Text1", 5).SetFocus();
    EXPECT_FALSE(pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "Registrada").opened)
        << "F2 in the NIF opens nothing";
    // In the tax number box the look-up is on F3 instead of F2, and its choice fills the name and
    // address boxes as well as the number.
    const LookupList nifs = pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F3); }, "Registrada");
    EXPECT_EQ(nifs.title, "Consulta de NIF / CIF");
    for (const auto& [caja_, texto] : std::vector<std::pair<int, QString>>{{5, "B31000094"},
                                                                           {6, "Registrada, S.L."},
                                                                           {7, "AV"},
                                                                           {8, "Carlos III"},
                                                                           {9, "12"},
                                                                           {13, "31002"},
                                                                           {14, "Pamplona"},
                                                                           {15, "Navarra"}})
        EXPECT_EQ(testkit::boxText(*v, caja_), texto) << caja_;
    v->control("Text1", 4).SetFocus();
    EXPECT_FALSE(pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "x").opened)
        << "box 4 has no lookup";

    // The list box sits on a tab that is not the one showing, so its page is brought up before it
    // takes the focus.
    testkit::showPages(v->control("Combo1"));
    v->control("Combo1").SetFocus();
    const LookupList tipos = pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "4 -");
    EXPECT_EQ(tipos.title, "Consulta de tipo de Identificación");
    EXPECT_EQ(tipos.trimmedLines(), (QStringList{"1 - N.I.F.", "2 - Pasaporte", "3 - Tarjeta Residente",
                                                 "4 - Permiso Residencia", "6 - N.I.E.", "9 - C.I.F."}));
    // Only the number in front of the dash goes into the list box, and the words after it go to
    // the label.
    EXPECT_EQ(v->control("Combo1").prop("Text").toString(), "4");
    EXPECT_EQ(v->control("Label2").prop("Caption").toString(), "Permiso Residencia");
}

TEST_F(EmpMa01ConsultasTest, TheListingShowsEveryCompanyInTheGrid) {
    // A row left by some other listing shows whether the table was emptied: it must stay when the
    // listing is refused and go when the listing is made.
    tabla(ranuras::Listados, {{"resto de otro listado", "99999"}});
    auto v = abre();
    testkit::press(*v, "Pendientes");
    EXPECT_EQ(mensajes.messages().last(),
              (forms::ScriptedMessages::Shown{"Debe haber una empresa Activa", forms::vbInformation,
                                              "No hay Empresa Activa"}));
    EXPECT_EQ(filas(ranuras::Listados, 1).size(), 1u) << "no table is touched";

    activa("00003", "02");
    QString titulo;
    QStringList columnas;
    QStringList codigosVistos;
    // The grid can be read only while its window is open, so the function copies the title,
    // headings and codes into locals that the checks use afterwards.
    forms::InterceptModal intercepta([&](forms::Ventana& ventana) {
        titulo = ventana.get<forms::Panel>("Titulo").Caption();
        auto& grid = ventana.get<forms::DataGrid>("DBGrid1");
        for (int c = 0; c < 10; ++c) columnas << grid.ColumnCaption(c);
        for (int r = 0; r < grid.RowCount(); ++r) codigosVistos << grid.CellText(r, 1);
    });
    testkit::press(*v, "Pendientes");
    ASSERT_EQ(intercepta.count(), 1);
    EXPECT_EQ(titulo, "Listados de Empresas     " + rt::dateText(rt::Today()));
    EXPECT_EQ(columnas, (QStringList{"Apellidos y Nombre o Razón Social", "NºEmp.", "Nº Identif.", "Cl",
                                     "Domicilio", "Num.", "Esc.", "Piso", "Pta.", "Municipio"}));
    // The companies come in the order of their codes, without the row left from before.
    EXPECT_EQ(codigosVistos, (QStringList{"00003", "00012", "00020"}));
    const auto listado = filas(ranuras::Listados, 3);
    ASSERT_EQ(listado.size(), 3u) << "the rows of a former listing went first";
    EXPECT_EQ(listado[0], (QStringList{"Gamma, S.L.", "00003", "B31000003"}));
}

TEST_F(EmpMa01ConsultasTest, AListingThatFailsHalfWayLeavesTheFormerListing) {
    tabla(ranuras::Listados, {{"resto de otro listado", "99999"}});
    activa("00003", "02");
    auto v = abre();
    forms::InterceptModal intercepta([](forms::Ventana&) {});
    {
        // The insert is made to fail at 00012, the second of three companies, when the old rows
        // have been deleted and 00003 has been written. That is the point where a listing made
        // without a transaction would leave a mixture behind. The inner scope lifts the failure
        // before the table is read.
        testkit::FailingTable falla(programa.dataFolder() + "EMPRESAS.MDB", "Listados", "INSERT",
                                    "NEW.campo1 = '00012'");
        testkit::press(*v, "Pendientes");
    }
    // The grid window does not open on a listing that could not be completed.
    EXPECT_EQ(intercepta.count(), 0);
    ASSERT_EQ(mensajes.prompts().size(), 1) << "the failure is told";
    // Both the deletion of the old row and the insert of 00003 have been undone.
    EXPECT_EQ(filas(ranuras::Listados, 2), (std::vector<QStringList>{{"resto de otro listado", "99999"}}));
}

} // namespace
} // namespace firmex::prueba
