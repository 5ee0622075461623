/*
 * Drives the lookup windows of ClsVistor and ClsConsultas through their public calls and checks
 * the text returned, the lines shown and the messages raised. The fixture builds a database file
 * with companies and worker situations, and pick() runs a lookup while a callback plays the user
 * in the intercepted window. What the window showed is kept in the fixture until another window
 * opens, so tests read it right after the call. Messages pile up through a test, which is why
 * later checks count or index them.
 */
#include "lookup/cls_consultas.h"
#include "lookup/cls_vistor.h"

#include "platform/com/create_object.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"
#include "store/schema/ranuras.h"
#include "store/schema/table_schema.h"
#include "testkit/printers.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class LookupDialogTest : public ::testing::Test {
protected:
    LookupDialogTest() {
        testkit::buildTables(registry.dataFolder(), file, schema::DatabaseKind::General,
                             {{"Empresas",
                               {{"00002", "", "", "", "", "Zapatería Bernal"},
                                {"00001", "", "", "", "", "Almacenes Ruiz"},
                                {"00003", "", "", "", "", rt::Null}}}});
        // Goes into the same file as the companies, so one path serves queries on both tables. The
        // nulls matter to the tests: company 00003 has no name and the situation of worker 00008
        // has no date.
        testkit::buildTables(registry.dataFolder(), file, schema::DatabaseKind::Company,
                             {{"TrabajadoresVar",
                               {{"00007", "1", "Alta inicial", rt::DateSerial(2000, 1, 10)},
                                {"00007", "2", "Cambio de categoría", rt::DateSerial(2001, 6, 1)},
                                {"00008", "1", "Alta", rt::Null}}}});
    }

    // Runs `lookup` while a stand-in user sees the list, records its lines and acts with `act`.
    template <class Lookup> QString pick(Lookup lookup, std::function<void(forms::ListBox&)> act) {
        // The callback runs while the window is open, before the lookup returns. It reaches the
        // list through the active control, so the window must open with the focus on its list.
        forms::InterceptModal intercept([&](forms::Ventana& window) {
            caption = window.Caption();
            auto& list = *dynamic_cast<forms::ListBox*>(window.ActiveControl());
            shownList = list.Index();
            lines.clear();
            for (int i = 0; i < list.ListCount(); ++i) lines << list.List(i);
            act(list);
        });
        // A marker that tells a lookup which never writes its result from one that sets it to the
        // empty text.
        QString result = "sin tocar";
        lookup(result);
        // Zero when no window opened; caption, shownList and lines then still describe an earlier
        // window.
        windows = intercept.count();
        return result;
    }

    static void pressEnter(forms::ListBox& list) { QTest::keyClick(&list, Qt::Key_Return); }
    static void pressEscape(forms::ListBox& list) { QTest::keyClick(&list, Qt::Key_Escape); }

    // The first two digits of a code are the field number: "050" reads campo5, the name, and "001"
    // reads campo0. The query runs backwards by code and leaves out the nameless company, so query
    // order gives 00002, 00001 while sorting by name gives 00001, 00002.
    QString companies(std::int16_t order, std::function<void(forms::ListBox&)> act,
                      std::vector<rt::Variant> codes = {"050", "001"}) {
        return pick(
            [&](QString& result) {
                vistor->Carga_Consulta(codes,
                                       "select * from Empresas where campo0 < '00003' order by campo0 desc",
                                       noDatabase, tables, base, "Empresas", order, result);
            },
            act);
    }

    testkit::TempRegistry registry{{"Vistor", "Consultas"}};
    const QString file = "Empresas.mdb";
    // Built from registry and file, which must therefore stay declared above it.
    const QString base = registry.dataFolder() + file;
    std::shared_ptr<lookup::ClsVistor> vistor =
        com::CreateObject<lookup::ClsVistor>(lookup::kClsVistorClassId);
    std::shared_ptr<dao::Database> noDatabase;
    session::RecordsetArray tables = session::RecordsetArray(session::kRecordsetSlots);
    forms::ScriptedMessages messages;
    QString caption;
    int shownList = -1;
    QStringList lines;
    int windows = 0;
};

// The name is padded to 53 characters and two spaces follow, so the five characters of the code
// start at position 55, where mid(55, 5) finds them.
const QString kBernal = QString("Zapatería Bernal").leftJustified(53) + "  00002";
const QString kRuiz = QString("Almacenes Ruiz").leftJustified(53) + "  00001";

TEST_F(LookupDialogTest, ListOrderFollowsTheButtonAndEnterPicksTheHighlightedLine) {
    EXPECT_EQ(companies(0, pressEnter), kBernal);
    EXPECT_EQ(shownList, 0);
    EXPECT_EQ(lines, (QStringList{kBernal, kRuiz})) << "query order";
    EXPECT_EQ(caption, "Consulta de Empresas");

    EXPECT_EQ(companies(1, pressEnter), kRuiz);
    EXPECT_EQ(shownList, 1);
    EXPECT_EQ(lines, (QStringList{kRuiz, kBernal})) << "sorted";
    EXPECT_EQ(companies(1, pressEnter).mid(55, 5), "00001");

    EXPECT_EQ(companies(0,
                        [](forms::ListBox& list) {
                            // Emitting the signal by hand does not move the highlight as a real
                            // click would, so the second line is selected first.
                            list.SetListIndex(1);
                            emit list.itemDoubleClicked(list.item(1));
                        }),
              kRuiz);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The list opens over the middle of the window that asked for it, not in the corner of the screen.
TEST_F(LookupDialogTest, ListOpensCentredOnTheWindowThatAsks) {
    forms::Ventana caller(QStringLiteral("Llamante"));
    caller.Move(1500, 1200, 9600, 7200);
    // Has to be on screen before the lookup starts, as the list takes its position from it.
    caller.Show();
    QPoint centre;
    pick(
        [&](QString& result) {
            vistor->Carga_Consulta({"050", "001"}, "select * from Empresas", noDatabase, tables, base,
                                   "Empresas", 0, result);
        },
        [&](forms::ListBox& list) { centre = list.window()->frameGeometry().center(); });
    EXPECT_EQ(windows, 1);
    // Halving an odd width or height may shift a centre by one pixel.
    EXPECT_LE((centre - caller.frameGeometry().center()).manhattanLength(), 1);
}

TEST_F(LookupDialogTest, LeavingWithoutAChoiceGivesTheEmptyText) {
    EXPECT_EQ(companies(0, pressEscape), "");
    EXPECT_EQ(companies(0, [](forms::ListBox& list) { list.window()->close(); }), "");
    EXPECT_EQ(companies(0, [](forms::ListBox&) {}), "") << "closed by the caller's side";
}

// A query without rows opens no window and says that there is nothing to show; a fault shows its error.
TEST_F(LookupDialogTest, NothingToListOrAFaultOpensNoWindow) {
    const auto noWindow = [](forms::ListBox&) { ADD_FAILURE() << "no window expected"; };
    EXPECT_EQ(pick(
                  [&](QString& result) {
                      vistor->Carga_Consulta({"050"}, "select * from Empresas where campo0 = 'nada'",
                                             noDatabase, tables, base, "Empresas", 0, result);
                  },
                  noWindow),
              "");
    EXPECT_EQ(messages.prompts(), QStringList{"No hay datos para la consulta de Empresas."});

    EXPECT_EQ(companies(0, noWindow, {"990", "001"}), ""); // no field campo99
    EXPECT_EQ(pick(
                  [&](QString& result) {
                      vistor->Carga_Consulta({"050"}, "select * from Empresas", noDatabase, tables,
                                             registry.dataFolder() + "NoExiste.mdb", "Empresas", 0, result);
                  },
                  noWindow),
              "");
    // In order: no data, the missing field, the missing file. 3265 is the DAO error for an item
    // not found in a collection.
    ASSERT_EQ(messages.messages().size(), 3);
    EXPECT_TRUE(messages.messages()[1].prompt.startsWith("3265  "))
        << messages.messages()[1].prompt.toStdString();
    EXPECT_EQ(windows, 0);
}

TEST_F(LookupDialogTest, UserValuesAreBoundAsParameters) {
    const auto situations = [&](const QString& worker) {
        return pick(
            [&](QString& result) {
                vistor->Carga_Consulta({"032", "011", "020"},
                                       "select campo3, campo1, campo2 from TrabajadoresVar where campo0 = ? "
                                       "order by campo3 desc",
                                       noDatabase, tables, base, "Situaciones", 0, result, {worker});
            },
            pressEnter);
    };
    // The query runs from the newest date back, so Enter on the first line picks the change of
    // 2001, its date shown as day, month and two-digit year.
    EXPECT_EQ(situations("00007"), "01/06/01    2  " + QString("Cambio de categoría").leftJustified(30));
    EXPECT_EQ(lines.size(), 2) << "newest first";
    EXPECT_TRUE(lines[1].startsWith("10/01/00    1  "));
    EXPECT_EQ(situations("00008"), QString(8, ' ') + "    1  " + QString("Alta").leftJustified(30))
        << "a row without a date keeps its columns in place and shows no earlier date";
    // Pasted into the query text, this value would make the condition true for every row. Bound to
    // the ? it is just a worker code that matches none, so no window opens.
    EXPECT_EQ(situations("x' or '1'='1"), "") << "quotes in a value stay inside the value";
    EXPECT_EQ(windows, 0);
}

TEST_F(LookupDialogTest, ReadyMadeLines) {
    const auto months = [&](std::vector<rt::Variant> items, std::int16_t order,
                            std::function<void(forms::ListBox&)> act) {
        return pick([&](QString& result) { vistor->Carga_ConsultaMatriz(items, "Mes", order, result); }, act);
    };
    EXPECT_EQ(months({"02   - Febrero", "01   - Enero"}, 0, pressEnter), "02   - Febrero");
    EXPECT_EQ(months({"02   - Febrero", "01   - Enero"}, 1, pressEnter), "01   - Enero");
    EXPECT_EQ(caption, "Consulta de Mes");
    // A single empty line and no lines at all both return the empty text; the recorded lines and
    // the window count tell them apart.
    EXPECT_EQ(months({""}, 0, pressEnter), "");
    EXPECT_EQ(lines, QStringList{""}) << "one empty line is shown";
    EXPECT_EQ(months({}, 0, pressEnter), "");
    EXPECT_EQ(windows, 1) << "the window opens even without lines";
}

TEST_F(LookupDialogTest, TaxFormsFlavourRefusesAMissingNameAndListsAccountingRows) {
    auto consultas = com::CreateObject<lookup::ClsConsultas>(lookup::kClsConsultasClassId);
    const auto all = [&](std::vector<rt::Variant> codes) {
        return pick(
            [&](QString& result) {
                consultas->Carga_Consulta(codes, "select * from Empresas", noDatabase, tables, base,
                                          "Empresas", 0, result);
            },
            pressEnter);
    };
    // The query takes in the company whose name is null, and error 94 is the invalid use of Null.
    // ClsVistor opens its window for the same query and codes.
    EXPECT_EQ(all({"050", "001"}), "");
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].prompt.startsWith("94  "));
    EXPECT_EQ(all({"001", "013"}), "00002") << "no position layout";

    auto db = dao::DBEngine::OpenDatabase(base);
    // This lookup reads its rows from the recordset the caller puts in the slot, so the codes,
    // query and path passed below are empty. The name is selected twice because the line shows it
    // in two widths: padded to 30 characters, and cut to 12, which leaves "Zapatería Be".
    tables[ranuras::ListaConsulta] = db->OpenRecordset(
        "select campo0, campo5, campo5 from Empresas where campo0 < '00003' order by campo0 desc",
        dao::dbOpenDynaset);
    const QString accounting = pick(
        [&](QString& result) {
            consultas->Carga_Consulta_DazirUroz({}, {}, noDatabase, tables, {}, "Cuentas", 0, result);
        },
        pressEnter);
    EXPECT_EQ(accounting, QString("Zapatería Bernal").leftJustified(30) + " 00 " + QString("Zapatería Be"));
    EXPECT_EQ(lines.size(), 2);
    EXPECT_TRUE(tables[ranuras::ListaConsulta]->Eof()) << "the caller's recordset is left after its last row";

    tables[ranuras::ListaConsulta].reset();
    pick(
        [&](QString& result) {
            consultas->Carga_Consulta_DazirUroz({}, {}, noDatabase, tables, {}, "C", 0, result);
        },
        pressEnter);
    // The first of the two is the error 94 raised at the start of the test.
    EXPECT_EQ(messages.messages().size(), 2) << "no recordset in slot 78";
}

} // namespace
