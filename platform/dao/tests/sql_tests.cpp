/*
 * Runs the SQL dialect of the engine against a small payroll-like database and compares rows,
 * counts and error numbers. SetUp fills three tables before each test with values picked to tell
 * cases apart: Null against empty text, capitals against small letters, a decimal comma, open and
 * ended dates. The tests then send statements through Execute or through rows(), which turns a
 * result into comparable text. They cover translated functions and operators, bound parameters,
 * statements run again after a change of definition, stored queries, tables in other files, and
 * nesting deep enough to be refused.
 */
#include "fixture.h"

#include "platform/dao/field_errors.h"

#include <sqlite3.h>

namespace {

using namespace dao_test;

// Worker tables as the payroll keeps them: TrabajadoresVar has 53 fields, dates in campo3 to campo6.
class JetSql : public DaoTest {
protected:
    // GoogleTest builds a new fixture for each test, so these rows are the starting point every
    // time and a test may change them freely.
    void SetUp() override {
        db = create("NOM00001.MDB");
        // The third field holds one of each kind the tests need: Null, a number with a decimal
        // comma, empty text, and a number with blanks around it. The widths 6, 20 and 10 matter to
        // the tests that write a text too long.
        buildTable(*db, "Delegaciones", {"6", "20", "10"});
        auto d = db->OpenRecordset("Delegaciones");
        addRow(*d, {"28600", "MADRID", rt::Null});
        addRow(*d, {"08600", "Barcelona", "28,5"});
        addRow(*d, {"41001", "Sevilla", ""});
        addRow(*d, {"28601", "MADRID SUR", " 1,5 "});
        d->Close();

        buildTable(*db, "TrabajadoresFijo", {"5", "20", "20", "20"});
        auto f = db->OpenRecordset("TrabajadoresFijo");
        addRow(*f, {"00001", "ANA", "PEREZ", "GIL"});
        addRow(*f, {"00002", "LUIS", "GOMEZ", "SANZ"});
        f->Close();

        // Seven codes give campo0 to campo6, the last four as dates. The loop fills up to campo51
        // with texts of 3, and campo52 is then widened to 30, because "seccion" would not fit in
        // 3.
        QStringList codes{"5", "3", "10", "F08", "F08", "F08", "F08"};
        while (codes.size() < 53) codes << "3";
        codes[52] = "30";
        buildTable(*db, "TrabajadoresVar", codes);
        auto v = db->OpenRecordset("TrabajadoresVar");
        // Adds one row by position and sets just the columns the tests read; the others, campo2
        // among them, are left unset. Dates are day numbers: 38353 is 01/01/2005, and 38443 is 90
        // days later, 01/04/2005.
        auto situation = [&](const char* worker, const char* number, double start, rt::Variant end,
                             const char* centre, rt::Variant section) {
            v->AddNew();
            v->setValue(0, worker);
            v->setValue(1, number);
            v->setValue(3, rt::Variant(rt::Date{start}));
            v->setValue(4, end);
            v->setValue(49, centre);
            // The three rows get "a", "" and Null here, so a comparison with campo51 shows how it
            // treats each of them.
            v->setValue(51, section);
            v->setValue(52, "seccion");
            v->Update();
        };
        situation("00001", "001", 38353, rt::Null, "001", "a");       // 01/01/2005, still active
        situation("00002", "001", 38353, rt::Date{38383}, "001", ""); // ended 31/01/2005
        situation("00002", "002", 38443, rt::Null, "002", rt::Null);  // 01/04/2005
        v->Close();
    }

    // Gives one string per row with the cells joined by a bar, in the order the engine returns
    // them. Null becomes <null>, so it stays apart from empty text: a row of 41001, Sevilla and ""
    // reads "41001|Sevilla|". The parameters are handed over as values for the question marks in
    // the SQL.
    QStringList rows(const QString& sql, const std::vector<rt::Variant>& parameters = {}) {
        auto rs = db->OpenRecordset(sql, dao::dbOpenSnapshot, parameters);
        QStringList out;
        while (!rs->Eof()) {
            QStringList cells;
            for (int i = 0; i < rs->Fields().Count(); ++i) {
                const rt::Variant v = rs->value(i);
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            out << cells.join('|');
            rs->MoveNext();
        }
        return out;
    }

    std::shared_ptr<dao::Database> db;
};

// Each case is one construct of the dialect with the rows it must give. Text compares without
// regard to case in =, Like and In alike, and date literals are read month first or year first, so
// #03/31/05# takes in the situation begun on 01/01/2005 and leaves out the one begun on
// 01/04/2005.
TEST_F(JetSql, TranslatedConstructsGiveTheEnginesResults) {
    struct Case {
        const char* construct;
        const char* sql;
        QStringList expected;
    };
    // Null needs the most care. "= null" finds the rows that hold Null, while "<> NULL" finds
    // none, so "<> NULL OR <> 'a'" over the values 'a', "" and Null leaves just the "" of worker
    // 00002. IIf takes its second branch when campo2 is Null, since Null = '' is not true. Val
    // reads "28,5" as 28, whereas CDbl takes the comma as decimal and reads " 1,5 " as 1,5. Mid$
    // gives the text "600", which still equals the number 600.
    const Case cases[] = {
        {"Like *",
         "SELECT campo0 FROM Delegaciones WHERE campo1 Like 'mad*' ORDER BY campo0",
         {"28600", "28601"}},
        {"Like ?", "SELECT campo0 FROM Delegaciones WHERE campo1 LIKE 'B?rcelona'", {"08600"}},
        {"Not Like", "SELECT campo0 FROM Delegaciones WHERE campo1 NOT LIKE '*a*'", {}},
        {"= without regard to case", "select campo0 from delegaciones where CAMPO1 = 'madrid'", {"28600"}},
        {"date mm/dd/yy",
         "SELECT campo1 FROM TrabajadoresVar WHERE campo0 = '00002' AND campo3 <= #03/31/05#",
         {"001"}},
        {"date yyyy/mm/dd", "SELECT campo1 FROM TrabajadoresVar WHERE campo3 >= #2005/04/01#", {"002"}},
        {"&", "SELECT campo1 & '-' & campo2 FROM Delegaciones WHERE campo0 = '28600'", {"MADRID-"}},
        {"+ on texts", "SELECT campo1 + '/' FROM Delegaciones WHERE campo0 = '08600'", {"Barcelona/"}},
        {"= Null", "SELECT campo1 FROM TrabajadoresVar WHERE (campo4) =null ORDER BY campo0", {"001", "002"}},
        {"<> NULL", "SELECT campo1 FROM TrabajadoresVar WHERE campo51 <> NULL", {}},
        {"<> NULL or <> 'a'",
         "SELECT campo0 FROM TrabajadoresVar WHERE campo51 <> NULL OR campo51 <> 'a'",
         {"00002"}},
        {"Val stops at the comma", "SELECT Val(campo2) FROM Delegaciones WHERE campo0 = '08600'", {"28"}},
        {"CDbl reads the decimal comma",
         "SELECT CDbl(campo2) FROM Delegaciones WHERE campo0 = '28601'",
         {"1,5"}},
        {"Mid$ against a number",
         "Select campo0 from Delegaciones where mid$(campo0,3,3)= 600 ",
         {"28600", "08600"}},
        {"Right$", "Select campo1 from Delegaciones where Right$(campo0,3) = '601'", {"MADRID SUR"}},
        {"Left$", "SELECT Left$(campo1, 3) FROM Delegaciones WHERE campo0 = '41001'", {"Sev"}},
        {"Trim", "SELECT '[' & Trim(campo2) & ']' FROM Delegaciones WHERE campo0 = '28601'", {"[1,5]"}},
        {"IIf",
         "SELECT IIf(campo2 = '', 'vacio', 'lleno') FROM Delegaciones ORDER BY campo0",
         {"lleno", "lleno", "lleno", "vacio"}},
        {"Nz", "SELECT Nz(campo2, 'nada') FROM Delegaciones WHERE campo0 = '28600'", {"nada"}},
        {"Format of a date field",
         "SELECT Format(campo3, 'dd/mm/yyyy') FROM TrabajadoresVar WHERE campo1 = '002'",
         {"01/04/2005"}},
        {"Format of a number",
         "SELECT Format(Val(campo0), '000000') FROM Delegaciones WHERE campo0 = '08600'",
         {"008600"}},
        {"MIN of text, empty excluded",
         "SELECT MIN(CAMPO51) FROM TRABAJADORESVAR WHERE (((campo51) <> ''))",
         {"a"}},
        {"GROUP BY",
         "select campo0 ,campo1 from trabajadoresvar group by campo0,campo1 order by campo0, campo1",
         {"00001|001", "00002|001", "00002|002"}},
        {"mixed case and brackets",
         "SELECT [delegaciones].[CAMPO0] FROM DELEGACIONES ORDER BY [Campo0] DESC",
         {"41001", "28601", "28600", "08600"}},
        {"Between",
         "SELECT campo0 FROM Delegaciones WHERE campo0 BETWEEN '28000' AND '28999'",
         {"28600", "28601"}},
        {"In list", "SELECT campo0 FROM Delegaciones WHERE campo0 IN ('41001', '00000')", {"41001"}},
        {"doubled quote",
         "SELECT campo0 FROM Delegaciones WHERE campo1 = 'O''Donnell' OR campo0 = \"41001\"",
         {"41001"}},
        {"join",
         "SELECT TrabajadoresFijo.campo1, TrabajadoresVar.campo1 FROM TrabajadoresFijo INNER JOIN "
         "TrabajadoresVar ON TrabajadoresFijo.campo0 = TrabajadoresVar.campo0 ORDER BY "
         "TrabajadoresVar.campo1, "
         "TrabajadoresFijo.campo1",
         {"ANA|001", "LUIS|001", "LUIS|002"}},
    };
    // Cases without ORDER BY expect the rows in the order SetUp added them, as in the Mid$ case
    // with 28600 before 08600.
    for (const auto& c : cases) {
        // An error is caught for each case, so one construct that fails is reported by name and
        // the remaining ones still run.
        try {
            EXPECT_EQ(rows(c.sql), c.expected) << c.construct;
        } catch (const rt::Error& e) {
            ADD_FAILURE() << c.construct << ": " << e.number() << " " << e.description().toStdString();
        }
    }
}

// The statements build on each other. Deleting the two MADRID rows leaves 08600 and 41001; one
// INSERT adds 99999 and the next copies that row from the table into itself, which no key forbids.
// That makes the 4 rows that are counted and then deleted.
TEST_F(JetSql, StatementsChangeRowsAndCountThem) {
    db->Execute("DELETE * FROM Delegaciones WHERE campo1 Like 'MADRID*'");
    EXPECT_EQ(db->RecordsAffected(), 2);
    db->Execute("UPDATE Delegaciones SET campo2 = Null, campo1 = campo1 & '!' WHERE campo0 = '41001'");
    EXPECT_EQ(rows("SELECT campo1, campo2 FROM Delegaciones WHERE campo0 = '41001'"),
              QStringList{"Sevilla!|<null>"});
    db->Execute("INSERT INTO Delegaciones (campo0, campo1) VALUES ('99999', 'Nueva')");
    db->Execute("INSERT INTO Delegaciones SELECT * FROM Delegaciones WHERE campo0 = '99999'");
    EXPECT_EQ(rows("SELECT count(*) FROM Delegaciones"), QStringList{"4"});
    db->Execute("Delete * from Delegaciones");
    EXPECT_EQ(db->RecordsAffected(), 4);
    EXPECT_EQ(
        testkit::raisedError([&] { db->Execute("INSERT INTO Delegaciones (campo0) VALUES ('1234567')"); }),
        3163);
    // The rest are refusals: Execute will not run a SELECT (3065), an unknown first word is 3129,
    // an unclosed quote 3075 and an unknown function 3085.
    EXPECT_EQ(testkit::raisedError([&] { db->Execute("SELECT * FROM Delegaciones"); }), 3065);
    EXPECT_EQ(testkit::raisedError([&] { db->Execute("FETCH everything"); }), 3129);
    EXPECT_EQ(testkit::raisedError([&] { db->Execute("DELETE * FROM Delegaciones WHERE campo0 = 'x"); }),
              3075);
    EXPECT_EQ(testkit::raisedError([&] { db->OpenRecordset("SELECT Bogus(campo0) FROM Delegaciones"); }),
              3085);
    // An unknown name in a query is taken for a parameter that has no value, so it raises the same
    // 3061 as a question mark left unbound.
    EXPECT_EQ(testkit::raisedError([&] { db->OpenRecordset("SELECT nocampo FROM Delegaciones"); }), 3061);
}

// The mend: the engine's own width check told no field, so that every table but the one that checked the
// widths itself gave a 3163 naming nothing.
TEST_F(JetSql, ATextTooLongForItsFieldNamesTheField) {
    // Each text is one letter over its field: seven for campo0, which holds 6, and eleven for
    // campo2, which holds 10. The second statement shows that UPDATE is checked as INSERT is.
    const std::vector<std::pair<QString, QString>> casos = {
        {"INSERT INTO Delegaciones (campo0, campo1) VALUES ('1234567', 'Nueva')", "campo0"},
        {"UPDATE Delegaciones SET campo2 = '12345678901' WHERE campo0 = '41001'", "campo2"},
    };
    for (const auto& [sql, campo] : casos) {
        try {
            db->Execute(sql);
            ADD_FAILURE() << sql.toStdString() << " was written";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), 3163) << sql.toStdString();
            EXPECT_EQ(e.description(), "El campo '" + campo +
                                           "' es demasiado pequeño para aceptar la cantidad de datos que "
                                           "intentó agregar. Intente insertar o pegar menos datos.");
            EXPECT_EQ(dao::fieldTooSmall(e), campo);
        }
    }
    // fieldTooSmall answers with a name only when the error is a 3163 that carries one. The next
    // line gives it a quoted field name under another number, and it still answers with empty
    // text.
    EXPECT_EQ(dao::fieldTooSmall(rt::Error(3163)), "") << "an unnamed 3163 names no field";
    EXPECT_EQ(dao::fieldTooSmall(rt::Error(3315, "El campo 'campo1' no puede ser ...")), "");
}

// A bound value stays one value whatever quotes it contains: as a criterion it matches no row, and
// written by UPDATE it reads back letter for letter.
TEST_F(JetSql, UserValuesAreBoundNeverSpliced) {
    const QString hostile = "x' OR '1'='1";
    EXPECT_TRUE(rows("SELECT campo0 FROM Delegaciones WHERE campo1 = ?", {hostile}).isEmpty());
    // Bound texts compare like written ones: "madrid" finds MADRID.
    EXPECT_EQ(rows("SELECT campo0 FROM Delegaciones WHERE campo1 = ? AND campo0 <> ?", {"madrid", "1"}),
              QStringList{"28600"});
    db->Execute("UPDATE Delegaciones SET campo1 = ? WHERE campo0 = ?", {hostile, "41001"});
    EXPECT_EQ(rows("SELECT campo1 FROM Delegaciones WHERE campo0 = '41001'"), QStringList{hostile});
    // The single question mark gets no value, and that is an error rather than a comparison with
    // Null.
    EXPECT_EQ(testkit::raisedError([&] { rows("SELECT campo0 FROM Delegaciones WHERE campo1 = ?"); }), 3061);
}

// A statement run again reads the tables as they stand then: values bound afresh, a field added since, a
// table made again after a rollback, another process's change of definition.
TEST_F(JetSql, ARepeatedStatementReadsTheDefinitionsOfItsRun) {
    // The same text is run with different values, so nothing bound in one run may show in the
    // next.
    const QString byCode = "SELECT * FROM Delegaciones WHERE campo0 = ?";
    EXPECT_EQ(rows(byCode, {"28600"}), QStringList{"28600|MADRID|<null>"});
    EXPECT_EQ(rows(byCode, {"08600"}), QStringList{"08600|Barcelona|28,5"});
    // Leaving the value out after two good runs must still raise 3061; a value kept from the run
    // before would return a row.
    EXPECT_EQ(testkit::raisedError([&] { rows(byCode); }), 3061);

    db->Execute("ALTER TABLE Delegaciones ADD COLUMN campo3 TEXT(4)");
    // SELECT * now takes in the added column. The empty cell is the "" of campo2, and <null> is
    // campo3, which the old row has no value for.
    EXPECT_EQ(rows(byCode, {"41001"}), QStringList{"41001|Sevilla||<null>"});

    auto& ws = dao::DBEngine::Workspaces(0);
    const QString all = "SELECT * FROM Nueva";
    // The table is made inside the transaction, so Rollback removes its definition along with its
    // row. The second Nueva has two columns under the same name, and the unchanged SELECT must
    // give "b|c" and not the shape of the first.
    ws.BeginTrans();
    buildTable(*db, "Nueva", {"5"});
    db->Execute("INSERT INTO Nueva (campo0) VALUES ('a')");
    EXPECT_EQ(rows(all), QStringList{"a"});
    ws.Rollback();
    ws.BeginTrans();
    buildTable(*db, "Nueva", {"5", "5"});
    db->Execute("INSERT INTO Nueva (campo0, campo1) VALUES ('b', 'c')");
    EXPECT_EQ(rows(all), QStringList{"b|c"});
    ws.CommitTrans();

    // A plain SQLite connection stands in for the other process. It comes after CommitTrans, since
    // a change from another connection has to wait for an open write transaction to end.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("NOM00001.MDB").toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "ALTER TABLE Nueva RENAME COLUMN campo1 TO campo9", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(rows(all), QStringList{"b|c"});
    // The rows alone would look the same after the rename; the field name is what shows that the
    // new definition was read.
    EXPECT_EQ(db->OpenRecordset(all, dao::dbOpenSnapshot)->Fields()(1).Name(), "campo9");
}

// Columns that both tables supply, campo0 to campo3, are named with their table, and those that
// come once keep their plain name. Later queries reach them through the stored query as
// table.field, or as query.table.field with Consulta in front.
TEST_F(JetSql, StoredQueryWithRepeatedColumnsNamesThemByTable) {
    db->CreateQueryDef(
        "Consulta",
        "SELECT  [TrabajadoresFijo].[campo0], [TrabajadoresFijo].[campo1], [TrabajadoresFijo].[campo2], "
        "[TrabajadoresFijo].[campo3], "
        "[TrabajadoresVar].[campo0],[TrabajadoresVar].[campo1],[TrabajadoresVar].[campo2],"
        "[TrabajadoresVar].[campo3],[TrabajadoresVar].[campo4],[TrabajadoresVar].[campo5],[TrabajadoresVar].["
        "campo6], "
        "[TrabajadoresVar].[campo49], [TrabajadoresVar].[campo51], [TrabajadoresVar].[campo52] FROM "
        "TrabajadoresFijo "
        "INNER JOIN TrabajadoresVar ON [TrabajadoresFijo].[campo0] =[TrabajadoresVar].[campo0]  order by "
        "[trabajadoresvar].[campo49],[trabajadoresvar].[campo51],[trabajadoresfijo].[campo0],["
        "trabajadoresvar].[campo3]");
    // The select list puts four columns of TrabajadoresFijo first, so position 5 is the second
    // column of TrabajadoresVar and position 8 its campo4.
    auto all = db->OpenRecordset("Consulta");
    EXPECT_EQ(all->Fields()(0).Name(), "TrabajadoresFijo.campo0");
    EXPECT_EQ(all->Fields()(5).Name(), "TrabajadoresVar.campo1");
    EXPECT_EQ(all->Fields()(8).Name(), "campo4");
    // Both situations of centre 001 come before that of centre 002, and within it "" sorts before
    // "a", so worker 00002 leads although 00001 was added first.
    EXPECT_EQ(all->value("trabajadoresvar.campo0").toString(), "00002") << "the empty section sorts first";

    // The dated selection of a payroll run for March 2005.
    EXPECT_EQ(
        rows("SELECT TrabajadoresVar.campo0, TrabajadoresVar.campo1 From Consulta WHERE  "
             "(Consulta.TrabajadoresVar.campo3) <= #03/31/05#   And ((Consulta.campo4) >= #03/01/05# or "
             "(Consulta.campo4) =null)"),
        QStringList{"00001|001"});
    EXPECT_EQ(
        rows("select min(trabajadoresvar.campo0) from consulta where (((trabajadoresvar.campo0) <> ''))"),
        QStringList{"00001"});
    // The Null and the 'a' both drop out, which leaves one group, the row with empty campo51. Its
    // first cell is empty, hence the leading bar.
    EXPECT_EQ(
        rows("SELECT consulta.Campo51, consulta.campo52 from consulta WHERE consulta.CAMPO51 <> NULL OR "
             "consulta.CAMPO51 <> 'a' GROUP BY consulta.CAMPO51,consulta.CAMPO52"),
        QStringList{"|seccion"});
    // Worker 00002 appears twice in the join, once for each situation, and the grouping folds the
    // two into one row.
    EXPECT_EQ(
        rows(
            "SELECT consulta.trabajadoresfijo.Campo0,consulta.trabajadoresfijo.Campo3 FROM consulta group by "
            "consulta.trabajadoresfijo.Campo0,consulta.trabajadoresfijo.Campo3"),
        QStringList({"00001|GIL", "00002|SANZ"}));

    auto query = db->QueryDefs()("CONSULTA");
    // Setting the SQL takes effect at once: the next query by that name runs the new text, and a
    // definition looked up afresh returns it as it was written.
    query->setSQL("SELECT campo0 FROM TrabajadoresFijo WHERE campo0 > '00001'");
    EXPECT_EQ(rows("SELECT * FROM Consulta"), QStringList{"00002"});
    EXPECT_EQ(db->QueryDefs()("consulta")->SQL(),
              "SELECT campo0 FROM TrabajadoresFijo WHERE campo0 > '00001'");
}

TEST_F(JetSql, TablesAndStoredQueriesOfAnotherFileByIn) {
    {
        // The block lets go of the handle that made the other file before that file is reached
        // through IN.
        auto other = create("N0000105.MDB");
        buildTable(*other, "HistoricoTc", {"2", "5"});
        auto h = other->OpenRecordset("HistoricoTc");
        // The trailing blank is part of the value and has to survive storage, the comparison with
        // '1 ' and the join below.
        addRow(*h, {"1 ", "00001"});
        addRow(*h, {"2 ", "00002"});
        h->Close();
        other->CreateQueryDef("Normales", "SELECT campo1 FROM HistoricoTc WHERE campo0 = '1 '");
    }
    // The file named in any case, the path quoted with its apostrophes doubled.
    const QString file = path("n0000105.mdb").replace("'", "''");
    // The IN clause lives inside the stored query, so a statement that names CHistoricoTC can join
    // the other file's table to a local one without mentioning the file.
    db->CreateQueryDef("CHistoricoTC", "SELECT * FROM HistoricoTc IN '" + file + "'");
    EXPECT_EQ(rows("SELECT TrabajadoresFijo.campo1, CHistoricoTC.campo0 FROM CHistoricoTC INNER JOIN "
                   "TrabajadoresFijo "
                   "ON CHistoricoTC.campo1 = TrabajadoresFijo.campo0 ORDER BY CHistoricoTC.campo1"),
              QStringList({"ANA|1 ", "LUIS|2 "}));
    // Normales is stored in the other file and names HistoricoTc without a path. This database has
    // no such table, so the name must be resolved in the file where the query lives.
    EXPECT_EQ(rows("SELECT * FROM Normales IN '" + file + "'"), QStringList{"00001"});
    // The IN clause stands before WHERE and the rows go from the other file, as the count through
    // the local stored query then shows.
    db->Execute("DELETE * FROM HistoricoTc IN '" + file + "' WHERE campo1 = '00002'");
    EXPECT_EQ(rows("SELECT count(*) FROM CHistoricoTC"), QStringList{"1"});
    // Removes the local stored query, not the table in the other file.
    db->Execute("DROP TABLE ChistoricoTC");
    EXPECT_EQ(testkit::raisedError([&] { rows("SELECT * FROM HistoricoTc IN '" + path("NADA.MDB") + "'"); }),
              3024);
}

// SQLite attaches ten databases to a connection by default, and this test reads twelve. The files
// are N00001001.MDB to N00001012.MDB, and each holds its own number, so a row read from the wrong
// file is noticed.
TEST_F(JetSql, MoreFilesByInThanSQLiteAttachesAtOnce) {
    for (int year = 1; year <= 12; ++year) {
        const QString name = QString("N000010%1.MDB").arg(year, 2, 10, QChar('0'));
        auto other = create(name);
        buildTable(*other, "Historico", {"5"});
        other->Execute(QString("INSERT INTO Historico (campo0) VALUES ('%1')").arg(year));
    }
    // The second round goes back to files read early in the first, which may have been let go to
    // make room for later ones and must then be reached again.
    for (int round = 0; round < 2; ++round) {
        for (int year = 1; year <= 12; ++year) {
            const QString file = path(QString("N000010%1.MDB").arg(year, 2, 10, QChar('0')));
            EXPECT_EQ(rows("SELECT campo0 FROM Historico IN '" + file + "'"),
                      QStringList{QString::number(year)});
        }
    }
}

// ORDER BY 1 sorts the whole union by its first column. The comparison with '10000' is one of
// texts, so 08600 is the only code below it. In the last query 'A' matches the stored "a" inside a
// subquery that refers to the outer row.
TEST_F(JetSql, UnionAndSubqueries) {
    EXPECT_EQ(rows("SELECT campo0 FROM TrabajadoresFijo UNION SELECT campo0 FROM Delegaciones WHERE campo0 < "
                   "'10000' "
                   "ORDER BY 1"),
              QStringList({"00001", "00002", "08600"}));
    EXPECT_EQ(
        rows("SELECT campo1 FROM TrabajadoresFijo WHERE campo0 IN (SELECT campo0 FROM TrabajadoresVar WHERE "
             "campo1 = '002')"),
        QStringList{"LUIS"});
    EXPECT_EQ(
        rows("SELECT f.campo1 FROM TrabajadoresFijo AS f WHERE EXISTS (SELECT * FROM TrabajadoresVar v WHERE "
             "v.campo0 = f.campo0 AND v.campo51 = 'A')"),
        QStringList{"ANA"});
}

// Criteria nested `depth` times in each way the dialect nests expressions, every one meaning
// campo0 = '28600'.
QStringList nestedCriteria(int depth) {
    // The meaning must not depend on the depth. An odd number of NOTs reverses the test, so the
    // inner comparison is then turned to <>. The minus signs come in pairs, which leave the
    // number's sign as it was, with a blank between them because two dashes together open an SQL
    // comment.
    auto times = [&](const QString& text) { return text.repeated(depth); };
    return {
        times("(") + "campo0 = '28600'" + times(")"),
        times("NOT ") + (depth % 2 ? "campo0 <> '28600'" : "campo0 = '28600'"),
        "campo0 = " + times("- -") + "28600",
        "campo0 = " + times("Trim(") + "'28600'" + times(")"),
        times("campo0 IN (SELECT campo0 FROM Delegaciones WHERE ") + "campo0 = '28600'" + times(")"),
    };
}

// The same in whole statements, with the nesting of sources and of unions.
QStringList nestedStatements(int depth) {
    QStringList statements;
    for (const QString& criteria : nestedCriteria(depth))
        statements << "SELECT campo0 FROM Delegaciones WHERE " + criteria;
    const QString select = "SELECT campo0 FROM Delegaciones WHERE campo0 = '28600'";
    // The parentheses go around the table name in FROM. The union repeats one SELECT depth + 1
    // times and still gives a single row, because UNION drops equal rows; every statement in the
    // list therefore expects the same answer.
    statements << "SELECT campo0 FROM " + QString("(").repeated(depth) + "Delegaciones" +
                      QString(")").repeated(depth) + " WHERE campo0 = '28600'"
               << select + QString(" UNION " + select).repeated(depth);
    return statements;
}

// Six levels must work and 3000 must raise 3075, both in whole statements and in the criteria of a
// recordset. The refusal has to arrive as an ordinary error, since running out of stack would end
// the test program instead of failing a test.
TEST_F(JetSql, NestingBeyondTheParsersDepthIsASyntaxError) {
    auto all = db->OpenRecordset("SELECT * FROM Delegaciones");
    for (const QString& sql : nestedStatements(6))
        EXPECT_EQ(rows(sql), QStringList{"28600"}) << sql.left(120).toStdString();
    for (const QString& criteria : nestedCriteria(6)) {
        // FindFirst takes bare criteria without a SELECT around them, a separate way in that needs
        // the same limit.
        all->FindFirst(criteria);
        EXPECT_EQ(all->value(0).toString(), "28600") << criteria.left(120).toStdString();
    }

    for (const QString& sql : nestedStatements(3000))
        EXPECT_EQ(testkit::raisedError([&] { rows(sql); }), 3075) << sql.left(120).toStdString();
    for (const QString& criteria : nestedCriteria(3000)) {
        EXPECT_EQ(testkit::raisedError([&] { all->FindFirst(criteria); }), 3075)
            << criteria.left(120).toStdString();
        // Assigning the filter must not raise anything here; the criteria are refused when a
        // recordset is opened from it.
        all->setFilter(criteria);
        EXPECT_EQ(testkit::raisedError([&] { all->OpenRecordset(); }), 3075)
            << criteria.left(120).toStdString();
    }
}

// Bound texts reach the file whole, whatever their letters and length (a zero among them too), however many
// one statement binds.
TEST_F(JetSql, BoundTextsKeepEveryLetter) {
    // Memo fields have no width limit, so the text of 1500 letters is not refused as too long.
    buildTable(*db, "Textos", {"M12", "M12"});
    // Each text tests something different: none at all, plain letters, letters of two and three
    // bytes in UTF-8, one that takes two QChars, a long run of 3000 bytes, and a zero in the
    // middle. Cut at that zero, the last would come back as "cero".
    const QString textos[] = {"",
                              "plain",
                              "Ñandú 5€",
                              QStringLiteral("clave \U0001D11E"),
                              QString(1500, u'é'),
                              QString("cero") + QChar(u'\0') + "dentro"};
    // Binds two texts in each statement, the second being the first in angle brackets, so a mix-up
    // or a cut at either end of one shows against the other.
    for (const QString& t : textos)
        db->Execute("INSERT INTO Textos (campo0, campo1) VALUES (?, ?)", {t, "<" + t + ">"});
    // Each text is used as the criterion and also read back, so it must survive both directions.
    // Exactly one row is expected, which means that no two of the texts may compare equal.
    for (const QString& t : textos)
        EXPECT_EQ(
            rows("SELECT campo0, campo1 FROM Textos WHERE campo0 = ? AND campo1 = ?", {t, "<" + t + ">"}),
            QStringList{t + "|<" + t + ">"})
            << t.left(20).toStdString();
}

} // namespace
