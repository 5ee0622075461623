// The accident-rate headings: rates kept as typed, and a lookup that makes the heading chosen current.
#include "entorno_basteo.h"

#include "testkit/lookup_pick.h"
#include "testkit/printers.h"

#include "platform/forms/data_grid.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/modal.h"

#include <QTest>

namespace basteo::prueba {
namespace {

using testkit::boxText;

class MEpigrafesTest : public EntornoBasteo {
protected:
    // The gaps between the codes let a new heading 007 fall between 001 and 012.
    MEpigrafesTest() {
        tabla(ranuras::Epigrafes, {{"001", "Agricultura", "1,50", "1,20"},
                                   {"012", "Construcción", "3,35", "3,10"},
                                   {"126", "Oficinas", "0,65", "0,35"}});
    }
};

TEST_F(MEpigrafesTest, TheRatesAreStoredAsTypedWithTheirDecimalComma) {
    auto v = abre(FichaEpigrafes());
    EXPECT_EQ(v->windowTitle(), "Fichero de Epígrafes");
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    testkit::typeInto(*v, 1, "12");
    // Moving to box 2 leaves the code box, and that is what pads 12 to 012 and loads its row.
    testkit::enterBox(*v, 2);
    EXPECT_EQ(cajas(*v, 4), (QStringList{"012", "Construcción", "3,35", "3,10"}));
    testkit::typeInto(*v, 1, "7");
    testkit::enterBox(*v, 2);
    EXPECT_EQ(cajas(*v, 4), (QStringList{"007", "", "", ""})) << "a new heading";
    testkit::typeInto(*v, 2, "Pintura");
    // The point types a comma, a second comma and letters are refused, and so are a sign and a third
    // decimal: what the boxes took is asked about as they are left, and kept.
    const QString admite = QStringLiteral("una cifra sin signo, con dos decimales como mucho, de 0 a 100");
    // Each answer is queued before its question can arise: the one for box 3 comes when typing
    // moves on to box 4, the one for box 4 when Grabar is pressed.
    mensajes.answer(forms::vbYes);
    // The boxes keep what is valid as it is typed. Here 1 , 5 and 0 go in, while the second comma
    // and the x are refused, leaving 1,50.
    testkit::typeInto(*v, 3, "1.5,0x");
    mensajes.answer(forms::vbYes);
    // The sign is refused and so is the last 5, a third decimal, which is dropped and not rounded:
    // 0,65.
    testkit::typeInto(*v, 4, "-0,655");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(), QStringList({"No se ha admitido todo lo tecleado: la casilla admite " +
                                                   admite + ", y se ha quedado en «1,50». ¿La deja así?",
                                               "No se ha admitido todo lo tecleado: la casilla admite " +
                                                   admite + ", y se ha quedado en «0,65». ¿La deja así?"}));
    // In code order the rows are now 001, 007, 012 and 126, so the new heading is at position 1.
    EXPECT_EQ(filas(ranuras::Epigrafes, 4)[1], (QStringList{"007", "Pintura", "1,50", "0,65"}));
    EXPECT_EQ(cajas(*v, 4), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(enfocada(*v, 1));
}

TEST_F(MEpigrafesTest, TheLookupShowsTheHeadingChosenAndBrowsingGoesOnFromIt) {
    auto v = abre(FichaEpigrafes());
    testkit::setBox(*v, 2, "a medio escribir");
    testkit::pickFromLookup([&] { QTest::mouseClick(v->control("Image1", 1).widget(), Qt::LeftButton); },
                            QString());
    EXPECT_EQ(boxText(*v, 2), "a medio escribir") << "no choice changes no box";

    // F2 acts on the box that has the focus, so the code box is entered first.
    testkit::enterBox(*v, 1);
    const testkit::LookupList lista =
        testkit::pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "Construcción");
    EXPECT_EQ(lista.title, "Consulta de Epigrafes");
    EXPECT_EQ(lista.lines.first(), QString("Agricultura").leftJustified(50) + "  001");
    EXPECT_EQ(cajas(*v, 4), (QStringList{"012", "Construcción", "3,35", "3,10"}));
    // Reaching 126 shows that the lookup moved the window's current record to 012 and did not
    // merely copy its fields into the boxes.
    testkit::press(*v, "Siguiente");
    EXPECT_EQ(cajas(*v, 4), (QStringList{"126", "Oficinas", "0,65", "0,35"}));

    QStringList columnas;
    // The interceptor must exist before Pendientes is pressed, and it reads the captions while the
    // listing is open; columnas is captured by reference, so they outlast that window.
    forms::InterceptModal rejilla([&](forms::Ventana& listado) {
        auto& grid = listado.get<forms::DataGrid>("DBGrid1");
        for (int c = 0; c < 4; ++c) columnas << grid.ColumnCaption(c);
    });
    testkit::press(*v, "Pendientes");
    EXPECT_EQ(columnas, (QStringList{"Descripción", "Nº de Epígrafe", "I.L.T.", "I.M.S."}));
    // A listing row puts the description before the code, the reverse of the headings table.
    EXPECT_EQ(filas(ranuras::ListadosNOM, 4).front(), (QStringList{"Agricultura", "001", "1,50", "1,20"}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

} // namespace
} // namespace basteo::prueba
