#include "contracts/mudral/mcon11aa.h"

#include "entorno_mudral.h"

#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"

namespace mudral::prueba {
namespace {

namespace C = campos::Clausulas;

class ClausulasTest : public EntornoMudral {
protected:
    ClausulasTest() {
        tabla(ranuras::Clausulas,
              {clausula("001", "Periodo de prueba", {"  Primera línea", "Segunda", "Tercera", "Cuarta"}),
               clausula("002", "Horario", {"Uno", "Dos"}),
               clausula("003", "Dietas", {"L1", "", "L3", "L4", "L5"})});
    }

    static testkit::Row clausula(const char* codigo, const char* titulo, const QStringList& lineas) {
        std::map<int, rt::Variant> valores{{C::campo0.posicion, codigo},
                                           {C::campo1.posicion, QString::fromUtf8(titulo)}};
        for (int i = 0; i < lineas.size(); ++i) valores[C::campo2.posicion + i] = lineas[i];
        return testkit::rowWith(C::campo11.posicion + 1, valores);
    }
};

// The clause picked fills the blank lines after the last one holding text, trimmed; what does not fit is
// dropped once the user agrees, and nothing changes when he does not; with the last line taken the user is
// told there is no room. The focus ends on the last clause line.
TEST_F(ClausulasTest, AClauseFillsTheFreeLinesAfterTheLastOneUsed) {
    const QString Pregunta = QString("No quedan lineas libres suficientes para introducir la totalidad de la "
                                     "claúsula,¿Desea continuar?");
    const QString SinSitio = QString("No quedan ningun espacio libre para introducir la clausula");
    const struct {
        const char* caso;
        QStringList antes; // the ten clause lines
        const char* clausula;
        int respuesta;
        QStringList despues;
        QStringList avisos;
    } casos[] = {
        {"four lines into ten free",
         QStringList(10),
         "001",
         0,
         QStringList({"Primera línea", "Segunda", "Tercera", "Cuarta"}) + QStringList(6),
         {}},
        {"two into three",
         QStringList(7, "x") + QStringList(3),
         "002",
         0,
         QStringList(7, "x") + QStringList({"Uno", "Dos", ""}),
         {}},
        {"five into three, yes",
         QStringList(7, "x") + QStringList(3),
         "003",
         forms::vbYes,
         QStringList(7, "x") + QStringList({"L1", "", "L3"}),
         {Pregunta}},
        {"five into three, no",
         QStringList(7, "x") + QStringList(3),
         "003",
         forms::vbNo,
         QStringList(7, "x") + QStringList(3),
         {Pregunta}},
        {"a gap before the last line used and a line of blanks after it",
         QStringList({"x", "", "x", "", "", "   "}) + QStringList(4),
         "001",
         0,
         QStringList({"x", "", "x", "Primera línea", "Segunda", "Tercera", "Cuarta"}) + QStringList(3),
         {}},
        {"the last line taken",
         QStringList(9) + QStringList{"x"},
         "",
         0,
         QStringList(9) + QStringList{"x"},
         {SinSitio}},
    };
    auto v = abreConTrabajador(MCON11aa());
    const int primera = v->modelo().primeraClausula;
    const int ultima = v->modelo().ultimaClausula;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        forms::ScriptedMessages vistos;
        if (c.respuesta) vistos.answer(c.respuesta);
        for (int i = 0; i < 10; ++i) v->control("Text1", primera + i).setProp("Text", c.antes[i]);
        testkit::enterBox(*v, 40);
        const testkit::LookupList lista = testkit::pickFromLookup([&] { testkit::press(*v, "cmdClausulas"); },
                                                                  QString::fromLatin1(c.clausula));
        EXPECT_EQ(lista.opened, *c.clausula != 0);
        if (lista.opened) {
            EXPECT_EQ(lista.title, QString("Consulta de Claúsulas"));
            EXPECT_EQ(lista.lines.size(), 3);
        }
        EXPECT_EQ(cajas(*v, primera, ultima), c.despues);
        EXPECT_EQ(vistos.prompts(), c.avisos);
        EXPECT_TRUE(enfocada(*v, ultima));
    }
}

// The print button hands the window as it stands to the contract print dialog, which prints its boxes at
// their tags: the worker's name on the first sheet, the clause lines on the second. Nothing is saved.
TEST_F(ClausulasTest, ThePrintButtonPrintsTheWindowAsItStands) {
    auto v = abreConTrabajador(MCON11aa());
    testkit::setBox(*v, 22, "PEREZ LOPEZ, JUAN");
    const int primera = v->modelo().primeraClausula;
    testkit::setBox(*v, primera, "Primera línea");
    testkit::setBox(*v, v->modelo().ultimaClausula, "Décima línea");
    const QList<printer::RecordedPage> hojas = hojasImpresas(*v);
    EXPECT_EQ(mensajes.prompts(), QStringList());
    ASSERT_EQ(hojas.size(), 2);
    const auto etiqueta = [&](int caja) {
        const QString tag = v->control("Text1", caja).Tag();
        return QPointF(tag.mid(5, 3).toInt(), tag.mid(9, 3).toInt());
    };
    const QPointF nombre = impresoEn(hojas[0], "PEREZ LOPEZ, JUAN", ajusteDe(hojas[0], *v));
    EXPECT_NEAR(nombre.x(), etiqueta(22).x(), 0.001);
    EXPECT_NEAR(nombre.y(), etiqueta(22).y(), 0.001);
    EXPECT_NEAR(impresoEn(hojas[1], "Primera línea", AjusteDorso).y(), etiqueta(primera).y(), 0.001);
    EXPECT_NEAR(impresoEn(hojas[1], "Décima línea", AjusteDorso).y(), etiqueta(primera).y() + 36, 0.001);
    EXPECT_TRUE(contratos(MCON11aa()).empty());
    EXPECT_EQ(testkit::boxText(*v, 22), "PEREZ LOPEZ, JUAN");
}

} // namespace
} // namespace mudral::prueba
