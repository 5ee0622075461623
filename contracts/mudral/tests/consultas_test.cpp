#include "contracts/mudral/mcon11aa.h"

#include "entorno_mudral.h"

#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"

#include "platform/runtime/dates.h"

#include <QTest>

namespace mudral::prueba {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;

using testkit::pickFromLookup;

class ConsultasTest : public EntornoMudral {
protected:
    ConsultasTest() {
        tabla(ranuras::TrabajadoresFijo,
              {testkit::rowWith(
                   {{F::campo0, "00012"}, {F::campo1, "PEREZ"}, {F::campo2, "LOPEZ"}, {F::campo3, "JUAN"}}),
               testkit::rowWith({{F::campo0, "00005"},
                                 {F::campo1, "FERNANDEZ DE CORDOBA"},
                                 {F::campo2, "ZUBIRI ETXEBERRIA"},
                                 {F::campo3, "MARIA DEL MAR"}})});
        tabla(ranuras::TrabajadoresVar,
              {situacion("00012", "001", rt::DateSerial(1999, 5, 3), "Peón"),
               situacion("00012", "002", rt::DateSerial(2001, 3, 1), "Oficial de primera"),
               situacion("00012", "003", rt::DateSerial(2000, 1, 10), "Oficial de segunda"),
               situacion("00005", "001", rt::DateSerial(2001, 2, 1), "Encargada")});
    }

    static testkit::Row situacion(const char* trabajador, const char* numero, rt::Date inicio,
                                  const char* descripcion) {
        return testkit::rowWith({{V::campo0, trabajador},
                                 {V::campo1, numero},
                                 {V::campo2, QString::fromUtf8(descripcion)},
                                 {V::campo3, inicio},
                                 {V::campo49, "001"}});
    }
    static void clic(VentanaContrato& v, int imagen, Qt::MouseButton boton = Qt::LeftButton) {
        QTest::mouseClick(v.control("Image1", imagen).widget(), boton);
    }
};

// A left click lists the workers sorted, a right click as the table gives them, F2 as the last lookup left
// the order; the worker picked goes into the worker box and his name, read where the line puts each part of
// it, into the name box, and the focus moves on to the situation.
TEST_F(ConsultasTest, AWorkerPickedFromTheListFillsTheWorkerAndHisName) {
    auto v = abreConTrabajador(MCON11aa());
    testkit::enterBox(*v, 40);
    const struct {
        std::function<void()> abre;
        const char* elegido;
        int orden;
        const char* codigo;
        const char* nombre;
    } casos[] = {
        {[&] { clic(*v, 1); }, "00005", 1, "00005", "FERNANDEZ DE CORDOBA ZUB., M. D."},
        {[&] { clic(*v, 1, Qt::RightButton); }, "00012", 0, "00012", "PEREZ LOPEZ, JUAN"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.elegido);
        testkit::enterBox(*v, 40);
        const testkit::LookupList lista = pickFromLookup(c.abre, c.elegido);
        EXPECT_EQ(lista.title, "Consulta de Trabajadores");
        EXPECT_EQ(lista.order, c.orden);
        EXPECT_EQ(lista.lines.size(), 2);
        EXPECT_EQ(testkit::boxText(*v, 1), c.codigo);
        EXPECT_EQ(testkit::boxText(*v, 22), c.nombre);
        EXPECT_TRUE(enfocada(*v, 2));
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());

    // A list left without a choice changes nothing and leaves the focus where it was.
    testkit::enterBox(*v, 40);
    EXPECT_TRUE(pickFromLookup([&] { clic(*v, 1); }, QString()).opened);
    EXPECT_EQ(testkit::boxText(*v, 1), "00012");
    EXPECT_TRUE(enfocada(*v, 40));
}

// The window opens with the focus in the worker box; picked from there, the worker's check runs as the focus
// leaves the box and fills the window.
TEST_F(ConsultasTest, AWorkerPickedFromHisBoxFillsTheWindow) {
    auto v = abre(MCON11aa());
    ASSERT_TRUE(enfocada(*v, 1));
    pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "00012");
    EXPECT_EQ(testkit::boxText(*v, 2), "003");
    EXPECT_EQ(testkit::boxText(*v, 22), "JUAN PEREZ LOPEZ");
    EXPECT_EQ(testkit::boxText(*v, 10), "Talleres Zubiri, S.L.");
    EXPECT_TRUE(enfocada(*v, 2));
}

// The worker's situations, the latest start first, only once the situation box holds something; the one
// picked goes into the situation box and the focus stays. The worker's list then opens in the order of the
// table.
TEST_F(ConsultasTest, ASituationPickedFromTheWorkersListGoesIntoItsBox) {
    auto v = abreConTrabajador(MCON11aa());
    testkit::enterBox(*v, 40);
    v->control("Text1", 2).setProp("Text", "");
    EXPECT_FALSE(pickFromLookup([&] { clic(*v, 2); }, "").opened) << "no situation yet";

    v->control("Text1", 2).setProp("Text", "002");
    const testkit::LookupList lista = pickFromLookup([&] { clic(*v, 2); }, "03/05/99");
    EXPECT_EQ(lista.title, QString("Consulta de Listados de Situación del Trabajador"));
    EXPECT_EQ(lista.order, 0);
    ASSERT_EQ(lista.lines.size(), 3);
    EXPECT_EQ(lista.lines[0], QString("01/03/01  002  ") + QString("Oficial de primera").rightJustified(30));
    EXPECT_TRUE(lista.lines[1].startsWith("10/01/00  003"));
    EXPECT_TRUE(lista.lines[2].startsWith("03/05/99  001"));
    EXPECT_EQ(testkit::boxText(*v, 2), "001");
    EXPECT_TRUE(enfocada(*v, 40));

    testkit::enterBox(*v, 1);
    EXPECT_EQ(pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "").order, 0);
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The worker's code is a value of the situations' query, never a part of its text: a code that would change
// the query finds nothing, which the lookup says.
TEST_F(ConsultasTest, TheWorkerCodeCannotChangeTheSituationsQuery) {
    auto v = abreConTrabajador(MCON11aa());
    for (const char* codigo : {"'or'1", "0'012"}) {
        testkit::enterBox(*v, 40);
        v->control("Text1", 1).setProp("Text", codigo);
        v->control("Text1", 2).setProp("Text", "001");
        EXPECT_FALSE(pickFromLookup([&] { clic(*v, 2); }, "").opened) << codigo;
        EXPECT_EQ(testkit::boxText(*v, 2), "001");
    }
    EXPECT_EQ(
        mensajes.prompts(),
        QStringList(2, QString("No hay datos para la consulta de Listados de Situación del Trabajador.")));
}

// F2 opens the lookups of the two key boxes and nothing anywhere else; in a model without the press, a button
// leaves the order as it was.
TEST_F(ConsultasTest, F2OpensTheKeyBoxesListsOnlyAndAModelMayIgnoreTheButton) {
    auto v = abreConTrabajador(MCON11aa());
    for (const int caja : {3, 4, 22}) {
        testkit::enterBox(*v, caja);
        EXPECT_FALSE(pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "").opened) << caja;
    }
    ModelSpec otro = MCON11aa();
    otro.ordenConRaton = false;
    auto sinOrden = abreConTrabajador(otro);
    testkit::enterBox(*sinOrden, 40);
    EXPECT_EQ(pickFromLookup([&] { clic(*sinOrden, 1); }, "").order, 0);
}

} // namespace
} // namespace mudral::prueba
