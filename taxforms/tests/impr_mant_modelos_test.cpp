// The on-screen listings of the further tax forms, opened by stand-ins of their record windows (named as
// those windows, which the system does not have) over a copy of a small table: the grid's title, columns
// and rows, the totals row, the periods, and a record whose key equals the one sought.
#include "entorno_fiscarn.h"
#include "registro_prueba.h"

#include "taxforms/db_grid_pendientes.h"
#include "taxforms/impr_mant.h"

#include "testkit/window_actions.h"

#include "platform/dao/dao.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_box.h"

namespace fiscarn::prueba {
namespace {

using testkit::rowWith;

// What a listing shows in the grid window.
struct Vista {
    // Caption of the grid window, with the date after the model's own title.
    QString titulo;
    // Titles of all the grid's columns, including those beyond the model's own, which the test
    // expects to be blank and of zero width.
    QStringList columnas;
    std::vector<int> anchos;
    // Read from the work table behind the grid rather than from the grid itself, and cut to the
    // number of columns the case names.
    std::vector<QStringList> filas;
};

// One listing to run and what it must show. Only the fields up to `registros`, the key and the
// number of columns drive the run; the title, widths and rows are compared by the test itself, so
// a case that does not check them may leave them empty.
struct Caso {
    const char* ventana;
    const char* tabla;
    const char* indice;
    // The whole content of the table for this case. It mixes in records of another company, key or
    // period, which have to stay out of the listing.
    testkit::Rows registros;
    // The period here is not read by `lista`, which takes it as an argument so that one case can
    // be listed for several periods.
    const char *clave, *periodo; // empty: the box hidden, as the model's window leaves it
    const char* titulo;
    QStringList columnas;
    std::vector<int> anchos; // the rest-taking column with what the others leave of the grid's 9600
    std::vector<QStringList> filas;
};

// Runs the listing window without a user. `abre` shows it modally and hands it to the test's
// callbacks; `lista` builds on that to press print and bring back what the grid showed as a Vista.
class ListadosDeOtrosModelos : public EntornoFiscarn {
protected:
    // The listing window opened by the stand-in `ventana` on company 00001 with the key and the period given;
    // `listado` acts on it, `grid` on the grid window, which it closes. With `oculta`, a box left empty is
    // hidden, as the model's window hides the boxes its listing does not read.
    void abre(const QString& ventana, const QString& clave, const QString& periodo,
              const std::function<void(ImprMant&)>& listado, const std::function<void(DbGridPendientes&)>& grid = {},
              bool oculta = false) {
        // Declared before the listing window, so it is destroyed after it: the module holds its
        // address as the caller for as long as the window lives.
        RegistroPrueba registro(modulo(), ventana);
        modulo().FormularioListado = &registro;
        ImprMant v(modulo());
        // Called for each window shown modally, so it runs nested: pressing print inside `listado`
        // opens the grid, which is handled and closed by the other branch before `listado` goes
        // on. It has to exist before showModal below.
        forms::InterceptModal intercepta([&](forms::Ventana& w) {
            if (&w == &v) {
                listado(v);
                testkit::pressKey(v, Qt::Key_Escape);
            } else {
                // The cast to a reference throws if a window other than the grid turns up here, so
                // an unexpected one cannot pass for the grid.
                auto& g = dynamic_cast<DbGridPendientes&>(w);
                if (grid) grid(g);
                testkit::press(g, "Salir");
            }
        });
        // Loaded by hand so that the boxes can be filled before the window is shown. The first
        // focus depends on which of them already have a value, so filling them later would test
        // another case.
        v.Load();
        const auto pon = [&](int caja, const QString& texto) {
            auto& box = v.get<forms::TextBox>(QStringLiteral("Text1"), caja);
            box.SetText(texto);
            // With "C" and no period, box 3 stays visible and box 4 is hidden; with "2T" and no
            // key it is the other way round. Boxes 1 and 2, the company's code and name, are never
            // hidden.
            if (oculta) box.SetVisible(!texto.isEmpty() || caja < 3);
        };
        pon(1, "00001");
        pon(2, "Zapatería Bernal");
        // In this window the key is box 3 and the period box 4, not 5 and 6 as in the paper
        // listing.
        pon(3, clave);
        pon(4, periodo);
        forms::showModal(v);
    }

    // The case's listing of its table in the grid window.
    Vista lista(const Caso& c, const QString& periodo) {
        // Lets go of the previous listing's recordset before the same database file is built
        // again, as a test calls this several times.
        modulo().RsListado.reset();
        const auto base = testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB",
                                               schema::DatabaseKind::TaxForms, {{c.tabla, c.registros}});
        // Opened as a table because DAO allows a current index, and seeking by it, only on
        // table-type recordsets. The index must be one the model's listing can seek its key fields
        // with.
        modulo().RsListado = base->OpenRecordset(c.tabla, dao::dbOpenTable);
        modulo().RsListado->setIndex(c.indice);
        Vista vista;
        // Everything is read while the grid is still open: closing it empties the work table, so
        // reading after `abre` returns would find no rows.
        abre(
            c.ventana, c.clave, periodo, [](ImprMant& v) { testkit::press(v, "Impresora"); },
            [&](DbGridPendientes& grid) {
                vista.titulo = grid.titulo();
                for (int i = 0; i < grid.grid().ColumnCount(); ++i) {
                    vista.columnas << grid.grid().ColumnCaption(i);
                    vista.anchos.push_back(grid.grid().ColumnWidth(i));
                }
                // Copied into the Vista as strings, which therefore stay valid once the work table
                // is emptied.
                vista.filas = testkit::rowsOf(*modulo().RsPendientes, int(c.columnas.size()));
            },
            true);
        return vista;
    }
};

// What the grid's caption adds to each model's title: five spaces and the date, compared exactly.
const QString kFecha = QStringLiteral("     05/03/2001");
// Column title shared by several models. The two spaces after "Y" are part of the expected text.
const QString kNombre = QStringLiteral("APELLIDOS Y  NOMBRE O RAZON SOCIAL");

// Each model's listing of company 00001: the record whose key fields after the company (and key or
// period) are empty comes first; the summed ones end with "TOTAL:" and the rounded total.
TEST_F(ListadosDeOtrosModelos, EachModelListsTheRecordsOfItsKeysWithItsColumns) {
    // Totals are rounded to whole units with a half going up: form 349 adds 5 and 100,5 to 105,5
    // and shows 106, form 415 adds 50 and 1000,4 and shows 1050. Form 180 rounds its payee rows
    // too, so 50,5 shows as 51 there, while forms 349 and 415 show the row's amount as stored.
    // Forms 193 and 194 have no totals row. In form 180 the period 2T leaves out the 1000 and 150
    // of fields 11 and 12.
    const Caso casos[] = {
        {"M349MA01",
         "Man349",
         "Icampo0_1_2_3_4_6",
         {rowWith(12, {{0, "00001"}, {1, "2T"}, {2, ""}, {3, ""}, {4, ""}, {6, ""}, {7, "5"}}),
          rowWith(12, {{0, "00001"},
                       {1, "2T"},
                       {2, "E"},
                       {3, "AB"},
                       {4, "B11"},
                       {6, "UNA SA"},
                       {7, "100,5"},
                       {9, "01"},
                       {10, "2T"},
                       {11, "X"}}),
          rowWith(12, {{0, "00001"}, {1, "3T"}, {2, "E"}, {3, "AB"}, {4, "B12"}, {6, "OTRA"}, {7, "7"}}),
          rowWith(12, {{0, "00002"}, {1, "2T"}, {2, "E"}, {3, "AB"}, {4, "B13"}, {6, "AJENA"}, {7, "9"}})},
         "",
         "2T",
         "Entregas intracomunitarias, Modelo 349",
         {"PE", "CL", "PE", "NIF", kNombre, "BASE IMP.", "SG", "EJ", "PE", "TR"},
         {300, 300, 300, 1200, 5100, 1200, 300, 300, 300, 300},
         {{"2T", "", "", "", "", "5", "", "", "", ""},
          {"2T", "E", "AB", "B11", "UNA SA", "100,5", "", "01", "2T", "X"},
          {"", "", "", "", "TOTAL:", "106", "", "", "", ""}}},
        {"M415MA01",
         "Man415",
         "Icampo0_1_2",
         {rowWith(10, {{0, "00001"}, {1, "C"}, {2, ""}, {3, "SIN NIF"}, {9, "50"}}),
          rowWith(10, {{0, "00001"}, {1, "C"}, {2, "B2"}, {3, "DOS SL"}, {9, "1000,4"}}),
          rowWith(10, {{0, "00001"}, {1, "V"}, {2, "B3"}, {3, "VENTA"}, {9, "3"}})},
         "C",
         "",
         "Relación Anual de operaciones con terceros, Modelo 415",
         {"NIF", kNombre, "TOTALES", "IMPORTE OPERACION"},
         {1300, 5600, 1200, 1500},
         {{"", "SIN NIF", "", "50"}, {"B2", "DOS SL", "", "1000,4"}, {"", "", "TOTAL:", "1050"}}},
        {"M347MA01",
         "Man347Rel",
         "Icampo0_1_2_4",
         {rowWith(13, {{0, "00001"}, {1, "A"}, {2, ""}, {4, ""}, {10, "3"}}),
          rowWith(13, {{0, "00001"}, {1, "A"}, {2, "B3"}, {4, "TRES"}, {10, "2000"}}),
          rowWith(13, {{0, "00001"}, {1, "B"}, {2, "B4"}, {4, "CUATRO"}, {10, "4"}})},
         "A",
         "",
         "Relación Anual de operaciones con terceros, Modelo 347",
         {"NIF", kNombre, "TOTALES", "IMPORTE OPERACION"},
         {1300, 5600, 1200, 1500},
         {{"", "", "", "3"}, {"B3", "TRES", "", "2000"}, {"", "", "TOTAL:", "2003"}}},
        {"M347MA02",
         "Man347Inm",
         "Icampo0_1_2",
         {rowWith(15, {{0, "00001"}, {1, ""}, {2, ""}, {3, "SOLAR"}, {4, "10"}}),
          rowWith(15, {{0, "00001"}, {1, "2"}, {2, "B4"}, {3, "PISO"}, {4, "250"}}),
          rowWith(15, {{0, "00002"}, {1, "1"}, {2, "B5"}, {3, "AJENO"}, {4, "1"}})},
         "",
         "",
         "Relación de inmuebles, Modelo 347",
         {"NUMERO", kNombre, "NIF", "IMPORTE OPERACION"},
         {1000, 5800, 1300, 1500},
         {{"", "SOLAR", "", "10"}, {"2", "PISO", "B4", "250"}, {"", "", "TOTAL:", "260"}}},
        // The grid lists the payees by their first two columns, not in the table's order.
        {"M193MA01",
         "Man193",
         "Icampo0_1_2_3",
         {rowWith(43, {{0, "00001"},
                       {1, "B"},
                       {2, "02"},
                       {3, "B5"},
                       {14, "D1"},
                       {16, "CINCO"},
                       {17, "31001"},
                       {18, "10"}}),
          rowWith(43, {{0, "00001"}, {1, "B"}, {2, ""}, {3, ""}, {16, "SIN"}}),
          rowWith(43, {{0, "00001"}, {1, "B"}, {2, "01"}, {3, "B6"}, {14, "D2"}, {16, "SEIS"}}),
          rowWith(43, {{0, "00001"}, {1, "B"}, {2, "01"}, {3, "B7"}, {14, "D1"}, {16, "SIETE"}}),
          rowWith(43, {{0, "00001"}, {1, "C"}, {2, "01"}, {3, "B8"}, {16, "OTRA CLAVE"}})},
         "B",
         "",
         "Relación de Perceptores. Modelo 193",
         {"OPER.", "DEST.", "NIF PERCEPTOR", "APELLIDOS NOMBRE O RAZON SOCIAL", "C.POSTAL", "% APORTAC."},
         {600, 600, 1300, 4700, 1200, 1200},
         {{"", "", "", "SIN", "", ""},
          {"01", "D1", "B7", "SIETE", "", ""},
          {"01", "D2", "B6", "SEIS", "", ""},
          {"02", "D1", "B5", "CINCO", "31001", "10"}}},
        {"M194MA01",
         "Man194",
         "Icampo0_1_2",
         {rowWith(37, {{0, "00001"}, {1, "02"}, {2, "B8"}, {9, "OCHO"}, {10, "31008"}, {11, "5"}}),
          rowWith(37, {{0, "00001"}, {1, ""}, {2, ""}, {9, "VACIO"}}),
          rowWith(37, {{0, "00002"}, {1, "01"}, {2, "B9"}, {9, "AJENO"}})},
         "",
         "",
         "Relación de Perceptores. Modelo 194",
         {"OPER.", "NIF PERCEPTOR", "APELLIDOS NOMBRE O RAZON SOCIAL", "C.POSTAL", "% APORTAC."},
         {600, 1300, 3800, 2700, 1200},
         {{"", "", "VACIO", "", ""}, {"02", "B8", "OCHO", "31008", "5"}}},
        {"M180MA01",
         "Man180",
         "Icampo0_1_2_3",
         {rowWith(36, {{0, "00001"}, {1, "1"}, {2, ""}, {3, ""}, {4, "SIN NIF"}, {19, "100"}, {20, "19"}}),
          rowWith(36, {{0, "00001"},
                       {1, "1"},
                       {2, "B9"},
                       {3, "01"},
                       {4, "NUEVE"},
                       {11, "1000"},
                       {12, "150"},
                       {21, "50,5"},
                       {22, "5"}}),
          rowWith(36, {{0, "00001"}, {1, "2"}, {2, "B1"}, {3, "01"}, {4, "OTRA CLAVE"}, {19, "7"}})},
         "1",
         "2T",
         "Relación de Perceptores. Modelo 180",
         {"NIF", "AÑO", "NOMBRE O RAZON SOCIAL", "TOTALES", "BASE", "CUOTA"},
         {1300, 450, 4250, 1200, 1200, 1200},
         {{"", "", "SIN NIF", "", "100", "19"},
          {"B9", "01", "NUEVE", "", "51", "5"},
          {"", "", "", "TOTAL:", "151", "24"}}},
    };
    for (const Caso& c : casos) {
        // Adds the window's name to any failure below, as all models run in one test.
        SCOPED_TRACE(c.ventana);
        const Vista vista = lista(c, c.periodo);
        EXPECT_EQ(vista.titulo, c.titulo + kFecha);
        // A grid with fewer columns than expected fails here, since `mid` then returns a shorter
        // list. The loop below covers the opposite case, columns left over after the model's own.
        EXPECT_EQ(vista.columnas.mid(0, c.columnas.size()), c.columnas);
        for (qsizetype i = c.columnas.size(); i < vista.columnas.size(); ++i) {
            EXPECT_EQ(vista.columnas[i], "") << i;
            EXPECT_EQ(vista.anchos[i], 0) << i;
        }
        // Widths may be up to 15 off, whereas titles and rows must match exactly.
        for (std::size_t i = 0; i < c.anchos.size(); ++i) EXPECT_NEAR(vista.anchos[i], c.anchos[i], 15) << i;
        // The order of the rows counts as well. For form 193 the index would put B6 before B7
        // under "01", but B7 comes first because its second column, D1, sorts before D2.
        EXPECT_EQ(vista.filas, c.filas);
        EXPECT_TRUE(trabajo().empty()) << "leaving the grid empties the work table";
    }
}

// The period of form 349 is compared as typed; that of form 180 gives its months.
TEST_F(ListadosDeOtrosModelos, TheYearAndTheQuarters) {
    // Title, widths and rows stay empty because this test compares only the rows `lista` returns.
    // The six columns named, of the ten the listing has, cut each row to six values.
    Caso m349{
        "M349MA01",
        "Man349",
        "Icampo0_1_2_3_4_6",
        {rowWith(12, {{0, "00001"}, {1, "0A"}, {2, "E"}, {3, "AB"}, {4, "B1"}, {6, "ANUAL"}, {7, "8"}}),
         rowWith(12, {{0, "00001"}, {1, "2T"}, {2, "E"}, {3, "AB"}, {4, "B2"}, {6, "SEGUNDO"}, {7, "6"}})},
        "",
        "",
        "",
        {"PE", "CL", "PE", "NIF", kNombre, "BASE IMP."},
        {},
        {}};
    // "0A" finds just the record stored with "0A"; the quarter's record is not added in, so the
    // total is 8 and not 14.
    EXPECT_EQ(lista(m349, "0A").filas, (std::vector<QStringList>{{"0A", "E", "AB", "B1", "ANUAL", "8"},
                                                                 {"", "", "", "", "TOTAL:", "8"}}));
    EXPECT_EQ(lista(m349, "2T").filas, (std::vector<QStringList>{{"2T", "E", "AB", "B2", "SEGUNDO", "6"},
                                                                 {"", "", "", "", "TOTAL:", "6"}}));
    // A single payee with three pairs of amounts in different months, so that the year and a
    // quarter give different sums from the same record.
    Caso m180{"M180MA01",
              "Man180",
              "Icampo0_1_2_3",
              {rowWith(36, {{0, "00001"},
                            {1, "1"},
                            {2, "B9"},
                            {3, "01"},
                            {4, "NUEVE"},
                            {11, "1000"},
                            {12, "150"},
                            {21, "50,5"},
                            {22, "5"},
                            {33, "1"},
                            {34, "1"}})},
              "1",
              "",
              "",
              {"NIF", "AÑO", "NOMBRE O RAZON SOCIAL", "TOTALES", "BASE", "CUOTA"},
              {},
              {}};
    // The year adds all three pairs: 1000 + 50,5 + 1 = 1051,5, shown as 1052, and 150 + 5 + 1 =
    // 156.
    EXPECT_EQ(lista(m180, "0A").filas, (std::vector<QStringList>{{"B9", "01", "NUEVE", "", "1052", "156"},
                                                                 {"", "", "", "TOTAL:", "1052", "156"}}));
    // The second quarter takes only fields 21 and 22: 50,5, shown as 51, and 5.
    EXPECT_EQ(lista(m180, "2T").filas, (std::vector<QStringList>{{"B9", "01", "NUEVE", "", "51", "5"},
                                                                 {"", "", "", "TOTAL:", "51", "5"}}));
    // Covers the four listings above: none of them may have shown a message.
    EXPECT_TRUE(mensajes.prompts().isEmpty());
}

// The focused control's name and index, "Text1(4)" or "Impresora".
QString foco(ImprMant& v) {
    const forms::Control* c = v.ActiveControl();
    // With nothing focused the comparison fails with a readable text instead of dereferencing
    // null.
    if (!c) return "<ninguno>";
    // A negative index marks a control that is not part of an array, so it goes by its name alone.
    return c->Index() < 0 ? c->Name() : QString("%1(%2)").arg(c->Name()).arg(c->Index());
}

// The rules for keys and periods depend on the name of the calling window, so each row opens the
// listing from another caller, looks at the focus and then types into both boxes. The focus starts
// on the first box that caller still has to fill, or on the print button if there is none: form
// 193 starts on the key box, but on the button once the key "A" is given.
TEST_F(ListadosDeOtrosModelos, EachCallerHasItsKeysItsPeriodAndItsFirstFocus) {
    const struct {
        const char* ventana;
        const char *clave, *periodo; // given by the caller
        const char* foco;
        // Keys pressed and what is left of them. An empty result means the key was refused, as "d"
        // for form 193, while "c" is accepted and turned into "C". Callers without a rule for the
        // key keep "q" as typed.
        const char *teclasClave, *clave1;
        // Form 349 completes the period from its first valid key: "0" becomes "0A", and in "x3"
        // the x is dropped and the 3 becomes "3T". Form 180 only puts "2t" in capitals and lets
        // "7" through.
        const char *teclasPeriodo, *periodo1;
    } casos[] = {
        {"M180MA01", "1", "", "Text1(4)", "3", "", "2t", "2T"},
        {"M180MA01", "1", "", "Text1(4)", "2", "2", "7", "7"},
        {"M193MA01", "", "", "Text1(3)", "c", "C", "1", "1"},
        {"M193MA01", "A", "", "Impresora", "d", "", "1", "1"},
        {"M415MA01", "", "", "Text1(3)", "v", "V", "1", "1"},
        {"M415MA01", "", "", "Text1(3)", "a", "", "1", "1"},
        {"M347MA01", "", "", "Text1(3)", "e", "E", "1", "1"},
        {"M347MA01", "", "", "Text1(3)", "f", "", "1", "1"},
        {"M347MA02", "", "", "Impresora", "q", "q", "1", "1"},
        {"M194MA01", "", "", "Impresora", "q", "q", "1", "1"},
        {"M349MA01", "", "", "Text1(4)", "q", "q", "0", "0A"},
        {"M349MA01", "", "1T", "Impresora", "q", "q", "x3", "3T"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        // Called without hiding the empty boxes, because an empty key or period box must be able
        // to take the focus and the typing.
        abre(c.ventana, c.clave, c.periodo, [&](ImprMant& v) {
            // Checked before any typing, which could move the focus.
            EXPECT_EQ(foco(v), c.foco);
            // Clears the key the caller gave, such as "1" for form 180, so that the result comes
            // from the typed keys alone.
            testkit::setBox(v, 3, "");
            testkit::typeInto(v, 3, c.teclasClave);
            EXPECT_EQ(testkit::boxText(v, 3), c.clave1);
            testkit::setBox(v, 4, "");
            testkit::typeInto(v, 4, c.teclasPeriodo);
            EXPECT_EQ(testkit::boxText(v, 4), c.periodo1);
        });
    }
}

} // namespace
} // namespace fiscarn::prueba
