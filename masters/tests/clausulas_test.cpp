// The contract clauses: a clause needs its code only and is stored trimmed; the lookup lists the clauses by
// title from the code box; a save refused or failed keeps what was typed.
#include "entorno_basteo.h"

#include "testkit/lookup_pick.h"
#include "testkit/printers.h"

#include "platform/dao/dao.h"
#include "platform/forms/layout_check.h"

#include <QTest>

namespace basteo::prueba {
namespace {

using testkit::boxText;

// A clause's fields: code, title and the lines given, the rest empty.
QStringList clausula(const QString& codigo, const QString& titulo, const QStringList& lineas = {}) {
    QStringList campos{codigo, titulo};
    // value() gives an empty string past the end of the list, so a clause always has twelve
    // fields, two and ten lines, and can be compared whole with a stored row.
    for (int i = 0; i < 10; ++i) campos << lineas.value(i);
    return campos;
}

testkit::Rows clausulas(const std::vector<QStringList>& filas) {
    testkit::Rows rows;
    for (const QStringList& f : filas) rows.emplace_back(f.cbegin(), f.cend());
    return rows;
}

// Each test starts with clauses 003 and 010 stored. Their titles sort the other way round from
// their codes, which lets a test tell an order by title from one by code.
class ClausulasTest : public EntornoBasteo {
protected:
    ClausulasTest() {
        tabla(ranuras::Clausulas,
              clausulas({clausula("003", "Periodo de prueba", {"Se establece un periodo de prueba"}),
                         clausula("010", "Confidencialidad", {"El trabajador guardará secreto"})}));
    }
    // Text, icon and window title are compared together, so a right text under a wrong title also
    // fails.
    const forms::ScriptedMessages::Shown aviso(const char* texto) const {
        return {QString::fromUtf8(texto), forms::vbExclamation, "Basteo"};
    }
};

TEST_F(ClausulasTest, AClauseNeedsItsCodeOnlyAndIsStoredWithoutSurroundingBlanks) {
    auto v = abre<Clausulas>();
    EXPECT_EQ(v->windowTitle(), "Claúsulas");
    EXPECT_EQ(forms::layoutFaults(*v), QStringList());
    // Neither control may exist: one of them present is enough to fail.
    EXPECT_FALSE(v->findControl("Pendientes") || v->findControl("Calculadora"));

    // A code of 0 counts as no code: the save is refused and the focus returns to the code box.
    testkit::typeInto(*v, 1, "0");
    testkit::setBox(*v, 2, "Jornada");
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.messages(), QList{aviso("Es preciso introducir el Código de claúsula")});
    EXPECT_TRUE(enfocada(*v, 1));
    EXPECT_EQ(boxText(*v, 2), "Jornada") << "a refused save keeps what was typed";

    testkit::typeInto(*v, 1, "7");
    // The title left by the refused save has to be emptied to try a clause without one.
    testkit::typeInto(*v, 2, "");
    testkit::setBox(*v, 3, "   La jornada será continua  ");
    // One character more than a line holds: 76 are typed and 75 are expected in the table.
    testkit::typeInto(*v, 4, QString(76, u'x'));
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.messages().size(), 1) << "a clause may have no title";
    // Code 7 is stored as 007, between 003 and 010, and is therefore the second row.
    EXPECT_EQ(filas(ranuras::Clausulas, 12)[1],
              clausula("007", "", {"La jornada será continua", QString(75, u'x')}));
    // A save that succeeds clears the boxes for the next clause, unlike the refused one above.
    EXPECT_EQ(cajas(*v, 3), (QStringList{"", "", ""}));
    EXPECT_TRUE(enfocada(*v, 1));
}

TEST_F(ClausulasTest, ASaveThatFailsOnTheDatabaseKeepsTheClauseTyped) {
    // A table whose title is narrower than the box: the write is refused.
    auto base = dao::DBEngine::OpenDatabase(programa.dataFolder() + "EMPRESAS.MDB");
    // The open recordset is released before its table is dropped, and the state is given a new one
    // on the table created below, with its index set again.
    estado().tabla(ranuras::Clausulas).reset();
    base->Execute("DROP TABLE Clausulas");
    // The title takes 5 characters and "Jornada continua" has 16. The other widths are ample, so
    // the title alone causes the failure.
    QString campos = "campo0 TEXT(3), campo1 TEXT(5)";
    for (int i = 2; i <= 11; ++i) campos += QString(", campo%1 TEXT(75)").arg(i);
    base->Execute("CREATE TABLE Clausulas (" + campos + ")");
    base->Execute("CREATE UNIQUE INDEX Icampo0 ON Clausulas (campo0) WITH PRIMARY");
    estado().tabla(ranuras::Clausulas) = base->OpenRecordset("Clausulas", dao::dbOpenTable);
    estado().tabla(ranuras::Clausulas)->setIndex("Icampo0");

    auto v = abre<Clausulas>();
    testkit::typeInto(*v, 1, "7");
    testkit::setBox(*v, 2, "Jornada continua");
    testkit::setBox(*v, 3, "La jornada será continua");
    testkit::press(*v, "Grabar");
    // An assertion that ends the test, as the next line reads the first prompt and there must be
    // one.
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("3163")) << mensajes.prompts()[0].toStdString();
    // The code stays as 007, the form it took on leaving its box, and the other boxes as typed.
    EXPECT_EQ(cajas(*v, 3), (QStringList{"007", "Jornada continua", "La jornada será continua"}));
    EXPECT_TRUE(codigos(ranuras::Clausulas).isEmpty());
}

TEST_F(ClausulasTest, TheLookupListsTheClausesByTitleFromTheCodeBoxOnly) {
    auto v = abre<Clausulas>();
    // A box of the clause's lines: F2 opens no list from it and the focus does not move.
    testkit::typeInto(*v, 5, "a medio escribir");
    EXPECT_FALSE(testkit::pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "Conf").opened);
    EXPECT_TRUE(enfocada(*v, 5));

    testkit::typeInto(*v, 1, "10");
    // An unsaved change, made so that choosing the same clause again shows whether its stored line
    // comes back.
    testkit::typeInto(*v, 3, "cambiada sin grabar");
    testkit::enterBox(*v, 1);
    const testkit::LookupList lista =
        testkit::pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "010");
    EXPECT_EQ(lista.title, "Consulta de Clausulas");
    // Each line is the code, two blanks and the title filled to 35 characters. By title,
    // Confidencialidad comes before Periodo de prueba, so 010 precedes 003.
    EXPECT_EQ(lista.lines, (QStringList{"010  " + QString("Confidencialidad").leftJustified(35),
                                        "003  " + QString("Periodo de prueba").leftJustified(35)}));
    EXPECT_EQ(cajas(*v, 4), (QStringList{"010", "Confidencialidad", "El trabajador guardará secreto", ""}))
        << "the clause already in the code box is shown as stored";
    EXPECT_TRUE(enfocada(*v, 1));

    // The picture beside the box opens the same list as F2; this time it is closed without a
    // choice.
    testkit::pickFromLookup([&] { QTest::mouseClick(v->control("Image1", 1).widget(), Qt::LeftButton); },
                            QString());
    EXPECT_EQ(boxText(*v, 2), "Confidencialidad") << "no choice changes no box";
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

// Another user deletes the clause while the list is shown: its code and title come from the line, its lines
// are emptied, and leaving the code box keeps the title.
TEST_F(ClausulasTest, AClauseDeletedMeanwhileTakesCodeAndTitleFromTheLookupLine) {
    auto v = abre<Clausulas>();
    // Clause 010 is brought in first, so that a line of it left in the boxes after the choice of
    // 003 would be noticed.
    testkit::typeInto(*v, 1, "10");
    testkit::enterBox(*v, 3);
    testkit::enterBox(*v, 1);
    testkit::pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, "003",
                            [&] {
                                // The deletion goes through the table the window itself uses,
                                // after the list was filled and before the choice is taken.
                                dao::Recordset& t = *estado().tabla(ranuras::Clausulas);
                                t.Seek("=", QString("003"));
                                t.Delete();
                            });
    EXPECT_EQ(cajas(*v, 4), (QStringList{"003", "Periodo de prueba", "", ""}));
    testkit::enterBox(*v, 2);
    EXPECT_EQ(cajas(*v, 4), (QStringList{"003", "Periodo de prueba", "", ""}));
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
}

TEST_F(ClausulasTest, BrowsingLeavesTheFocusInTheFirstLineAndDeleteSaysWhenThereIsNoClause) {
    auto v = abre<Clausulas>();
    // The focus starts in the title, so finding it in box 3 shows that browsing moved it.
    testkit::enterBox(*v, 2);
    testkit::press(*v, "Fin");
    EXPECT_EQ(cajas(*v, 2), (QStringList{"010", "Confidencialidad"}));
    EXPECT_TRUE(enfocada(*v, 3));
    testkit::enterBox(*v, 6);
    // No clause 099 is stored, so deleting it only gives the warning and returns to the code.
    testkit::typeInto(*v, 1, "99");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(mensajes.messages(), QList{aviso("No existe el Registro que se pretende borrar")});
    EXPECT_TRUE(enfocada(*v, 1));
    // Code 3 is found as 003; it is deleted without a question and the boxes are cleared.
    testkit::typeInto(*v, 1, "3");
    testkit::press(*v, "Borrar");
    EXPECT_EQ(codigos(ranuras::Clausulas), QStringList{"010"});
    EXPECT_EQ(cajas(*v, 3), (QStringList{"", "", ""}));

    // Browsing an empty table still moves the focus to the first line and adds no message: the one
    // counted is the earlier warning.
    tabla(ranuras::Clausulas, {});
    testkit::press(*v, "Inicio");
    EXPECT_TRUE(enfocada(*v, 3));
    EXPECT_EQ(mensajes.messages().size(), 1);
}

TEST_F(ClausulasTest, EscapeSavesAClauseWithCodeAndTitleAndCloses) {
    const struct {
        const char* codigo;
        const char* titulo;
        QStringList guardadas; // the codes stored afterwards
        bool cierra;
        const char* aviso;
        int respuesta; // to the question, when asked
    } casos[] = {
        {"7", "Jornada", {"003", "007", "010"}, true, "", 0},
        // No title: no save; the changes are asked about and, the user saying No, closed without.
        {"7", "  ", {"003", "010"}, true, "¿Desea grabar los cambios?", forms::vbNo},
        // A code takes no sign: the minus is refused, the user told as the code is left and asked each time
        // the focus would leave it, and nothing is saved; the window stays with what was typed.
        {"-12",
         "Jornada",
         {"003", "010"},
         false,
         "No se ha admitido todo lo tecleado: la casilla admite una cifra entera sin signo, y se ha quedado "
         "en "
         "«12». ¿La deja así?",
         0},
    };
    // The stored clauses, the messages and the window are made anew for each case, so neither a
    // saved clause nor a prompt passes to the next.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.titulo);
        tabla(ranuras::Clausulas,
              clausulas({clausula("003", "Periodo de prueba"), clausula("010", "Confidencialidad")}));
        // Declared before the window and so destroyed after it: a message shown while the window
        // goes away still finds its script.
        forms::ScriptedMessages avisos;
        auto v = abre<Clausulas>();
        testkit::typeInto(*v, 1, c.codigo);
        testkit::typeInto(*v, 2, c.titulo);
        testkit::setBox(*v, 3, "Línea");
        // Zero means that the case expects no question, so no answer is prepared.
        if (c.respuesta) avisos.answer(c.respuesta);
        testkit::pressKey(*v, Qt::Key_Escape);
        EXPECT_EQ(v->isLoaded(), !c.cierra);
        EXPECT_EQ(codigos(ranuras::Clausulas), c.guardadas);
        const QStringList dichos = avisos.prompts();
        // How many times the user is asked is not fixed, so every prompt must be the expected one.
        // The check for an empty list keeps the loop from passing with no prompt at all.
        if (QString(c.codigo).startsWith(u'-')) {
            EXPECT_FALSE(dichos.isEmpty());
            for (const QString& dicho : dichos) EXPECT_EQ(dicho, QString::fromUtf8(c.aviso));
        } else {
            EXPECT_EQ(dichos,
                      QString(c.aviso).isEmpty() ? QStringList() : QStringList{QString::fromUtf8(c.aviso)});
        }
        if (!c.cierra) {
            EXPECT_TRUE(enfocada(*v, 1));
            EXPECT_EQ(boxText(*v, 3), "Línea");
        }
    }
}

} // namespace
} // namespace basteo::prueba
