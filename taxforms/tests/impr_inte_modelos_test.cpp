// The interior sheets of forms 349 and 180 on paper, printed from stand-ins of their record windows (the
// system has none): each company's records that print, twenty or eight to a sheet, each company's sheets
// numbered from "01" with its header, its sheet count and the totals of its lines.
#include "entorno_fiscarn.h"
#include "registro_prueba.h"

#include "taxforms/impr_inte.h"

#include "store/schema/ranuras.h"
#include "testkit/window_actions.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"

namespace fiscarn::prueba {
namespace {

class HojasDeModelos : public EntornoFiscarn {
protected:
    HojasDeModelos() {
        dao::Recordset& empresas = modulo().sesion.tablaAbierta(ranuras::EmpresasModelos);
        for (const auto& [codigo, nif] : {std::pair{"00001", "B1"}, std::pair{"00003", "B3"}}) {
            empresas.Seek("=", QString(codigo));
            empresas.Edit();
            empresas.setValue("campo4", QString(nif));
            empresas.Update();
        }
        empresas.AddNew();
        empresas.setValue("campo0", QStringLiteral("00005"));
        empresas.setValue("campo4", QStringLiteral("B5"));
        empresas.setValue("campo5", QStringLiteral("Tintes Mora"));
        empresas.Update();
    }

    // The stand-in record window opened on company `empresa`, the range to `ultima`, printed.
    void imprime(RegistroPrueba& registro, const QString& empresa, const QString& ultima) {
        registro.abreHojas(empresa, [&](ImprInte& v) {
            testkit::setBox(v, 3, ultima);
            testkit::pressKey(v, Qt::Key_Tab);
            testkit::press(v, "Impresora");
        });
    }

    // The page's text printed at (x, y) millimetres.
    static QString en(const printer::RecordedPage& pagina, double x, double y) {
        for (const auto& t : pagina.texts)
            if (std::abs(t.xMm() - x) < 0.01 && std::abs(t.yMm() - y) < 0.01) return t.text;
        return "<nada>";
    }
    // Header item i of a page and row r of its line k, with the paper offsets of the code.
    static QString item(const printer::RecordedPage& p, int i, double dx, double dy) {
        return en(p, XCabecera(i) + dx, YCabecera - 12.7 + dy);
    }
    static QString fila(const printer::RecordedPage& p, int r, int k, double alto, double dx, double dy) {
        return en(p, XCuerpo(r) + dx, YCuerpo + k * alto - 12.7 + dy);
    }
};

// Company 00001 (B1): twenty operations of key 1 in the first quarter, and one each of another key, another
// quarter and no amount; 00003 (B3): one; 00004, missing from the companies: two; 00006, past 00005 (B5):
// one.
TEST_F(HojasDeModelos, Form349TwentyOperationsToASheetByKeyAndPeriod) {
    const auto operacion = [](const QString& empresa, const QString& periodo, const QString& clave, int n,
                              const QString& base) {
        return testkit::rowWith(12, {{0, empresa},
                                     {1, periodo},
                                     {2, clave},
                                     {3, "DE"},
                                     {4, QString("NIF%1").arg(n, 2, 10, QChar('0'))},
                                     {6, "CLIENTE"},
                                     {7, base},
                                     {11, "T"}});
    };
    // The first operation of the key and period has its further key fields empty.
    testkit::Rows filas{
        testkit::rowWith(12, {{0, "00001"}, {1, "1T"}, {2, "1"}, {3, ""}, {4, ""}, {6, ""}, {7, "20,5"}})};
    for (int n = 1; n <= 19; ++n)
        filas.push_back(operacion("00001", "1T", "1", n, QString::number(n) + ",5"));
    filas.push_back(operacion("00001", "1T", "2", 90, "100"));
    filas.push_back(operacion("00001", "2T", "1", 91, "100"));
    filas.push_back(operacion("00001", "1T", "1", 92, "0"));
    filas.push_back(operacion("00003", "1T", "1", 31, "300"));
    filas.push_back(operacion("00004", "1T", "1", 41, "40"));
    filas.push_back(operacion("00004", "1T", "1", 42, "2"));
    filas.back()[8] = QStringLiteral("-");
    filas.push_back(operacion("00006", "1T", "1", 61, "6"));
    testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                         {{"Man349", filas}});
    const auto tabla = [&] { return tribel->OpenRecordset("Man349", dao::dbOpenTable); };

    RegistroPrueba registro(modulo(), "M349Ma01", tabla(), "Icampo0_1_2_3_4_6");
    registro.clave = "1";
    registro.periodo = "1T";
    imprime(registro, "00001", "00005");
    EXPECT_EQ(registro.formatos, QStringList{"349_1"});
    ASSERT_EQ(impresora->documents().size(), 1);
    const auto& hojas = impresora->documents().back().pages;
    ASSERT_EQ(hojas.size(), 3);
    EXPECT_EQ(hojas[0].setup.paperWidth, 12079);
    EXPECT_EQ(hojas[0].setup.paperHeight, 17285) << "304.8 mm of continuous paper";
    // Header: NIF, year, period, sheet, sheets, the total of the bases; 2 mm right and 6 mm down.
    const QStringList cabeceras[] = {{"B1", "2001", "1T", "01", "01", "220"},
                                     {"B3", "2001", "1T", "01", "01", "300"},
                                     {"<nada>", "2001", "1T", "01", "01", "42"}};
    for (int h = 0; h < 3; ++h)
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(item(hojas[h], i, 2, 6), cabeceras[h][i - 1]) << h << " " << i;
    // The lines 8.5 mm apart: code, NIF, name, base, the last text.
    EXPECT_EQ(fila(hojas[0], 4, 0, 8.5, 2, 6), "20,5");
    for (int k = 1; k < 20; ++k) {
        EXPECT_EQ(fila(hojas[0], 2, k, 8.5, 2, 6), QString("NIF%1").arg(k, 2, 10, QChar('0'))) << k;
        EXPECT_EQ(fila(hojas[0], 4, k, 8.5, 2, 6), QString::number(k) + ",5") << k;
    }
    EXPECT_EQ(fila(hojas[0], 1, 1, 8.5, 2, 6), "DE");
    EXPECT_EQ(fila(hojas[0], 3, 1, 8.5, 2, 6), "CLIENTE");
    EXPECT_EQ(fila(hojas[0], 5, 1, 8.5, 2, 6), "T");
    for (const char* fuera : {"NIF90", "NIF91", "NIF92", "NIF61"})
        EXPECT_FALSE(hojas[0].textList().contains(fuera));
    // The company missing from the companies keeps both its lines on one sheet.
    EXPECT_EQ(fila(hojas[2], 2, 0, 8.5, 2, 6), "NIF41");
    EXPECT_EQ(fila(hojas[2], 2, 1, 8.5, 2, 6), "NIF42");

    // The window's form-349 sum for the record windows adds each base alone, its sign left out.
    RegistroPrueba suma(modulo(), "M349MA01", tabla(), "Icampo0_1_2_3_4_6");
    suma.clave = "1";
    suma.periodo = "1T";
    modulo().RsPendientes = tribel->OpenRecordset("PendientesMensual", dao::dbOpenTable);
    suma.abreHojas("00004", [&](ImprInte& v) { v.Suma349("00004", "1T"); });
    EXPECT_EQ(testkit::rowsOf(*modulo().RsPendientes, 6),
              (std::vector<QStringList>{{"1T", "1", "DE", "NIF41", "CLIENTE", "40"},
                                        {"1T", "1", "DE", "NIF42", "CLIENTE", "2"},
                                        {"", "", "", "", "TOTAL:", "42"}}));

    // A range whose first record lies past its last company prints nothing.
    impresora->clear();
    RegistroPrueba despues(modulo(), "M349MA01", tabla(), "Icampo0_1_2_3_4_6");
    despues.clave = "1";
    despues.periodo = "1T";
    imprime(despues, "00005", "00005");
    EXPECT_TRUE(impresora->documents().isEmpty());
    EXPECT_EQ(mensajes.prompts().last(), "No hay datos que imprimir");
}

// Company 00001 (B1): nine lessors with amounts, one with none and one whose only base is below 1; 00003
// (B3): one with a withholding alone.
TEST_F(HojasDeModelos, Form180EightLessorsToASheetWithTheirYearsSums) {
    const auto arrendador = [](const QString& empresa, int n, std::map<int, rt::Variant> campos) {
        for (const auto& [campo, valor] :
             std::map<int, rt::Variant>{{0, empresa},
                                        {1, "1"},
                                        {2, QString("NIF%1").arg(n, 2, 10, QChar('0'))},
                                        {3, "00"},
                                        {4, "ARRENDADOR"},
                                        {9, "01"},
                                        {10, ""},
                                        {35, "18"}})
            campos.emplace(campo, valor);
        return testkit::rowWith(36, campos);
    };
    testkit::Rows filas;
    for (int n = 1; n <= 9; ++n)
        filas.push_back(
            arrendador("00001", n, {{11, "100"}, {12, "18"}, {33, n == 1 ? "50,5" : "0"}, {34, "1"}}));
    filas.push_back(arrendador("00001", 20, {{11, "0"}, {12, "0"}}));
    filas.push_back(arrendador("00001", 21, {{13, "0,5"}}));
    filas.push_back(arrendador("00003", 31, {{10, "X"}, {14, "7"}}));
    testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                         {{"Man180", filas}});

    RegistroPrueba registro(modulo(), "M180MA01", tribel->OpenRecordset("Man180", dao::dbOpenTable),
                            "Icampo0_1_2_3");
    registro.ocultas = {5, 6};
    imprime(registro, "00001", "00003");
    EXPECT_EQ(registro.formatos, QStringList{"-"});
    const auto& hojas = impresora->documents().back().pages;
    ASSERT_EQ(hojas.size(), 3);
    // Header: NIF, year, sheet, sheets, the totals of the bases and withholdings; 4 mm down.
    const QStringList cabeceras[] = {{"B1", "2001", "01", "02", "850,5", "152"},
                                     {"B1", "2001", "02", "02", "100", "19"},
                                     {"B3", "2001", "01", "01", "0", "7"}};
    for (int h = 0; h < 3; ++h)
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(item(hojas[h], i, 0, 4), cabeceras[h][i - 1]) << h << " " << i;
    // The lines 25.3 mm apart: the NIF in the lessor's box, name, code, key, sums, percentage, year.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(fila(hojas[0], 1, k, 25.3, 0, 4), QString("NIF%1").arg(k + 1, 2, 10, QChar('0'))) << k;
    const QStringList linea{"NIF01", "<nada>", "ARRENDADOR", "01", "1", "150,5", "18", "19", "00"};
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(fila(hojas[0], r, 0, 25.3, 0, 4), linea[r - 1]) << r;
    EXPECT_EQ(fila(hojas[1], 1, 0, 25.3, 0, 4), "NIF09");
    for (const char* fuera : {"NIF20", "NIF21"}) EXPECT_FALSE(hojas[1].textList().contains(fuera));
    // The representative's NIF in its own box.
    EXPECT_EQ(fila(hojas[2], 1, 0, 25.3, 0, 4), "<nada>");
    EXPECT_EQ(fila(hojas[2], 2, 0, 25.3, 0, 4), "NIF31");
}

// Form 415 by key: company 00001 (its tax office 28001) with a party of key C, one without amount and one of
// key P read past; 00003 with one of key C.
TEST_F(HojasDeModelos, Form415ByKeyOnItsOwnSheetSize) {
    const auto parte = [](const QString& empresa, const QString& clave, const QString& nif,
                          const QString& importe) {
        return testkit::rowWith(10, {{0, empresa}, {1, clave}, {2, nif}, {3, "TERCERO"}, {9, importe}});
    };
    testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                         {{"Man415",
                           {parte("00001", "C", "N1", "10"), parte("00001", "C", "N2", "0"),
                            parte("00001", "P", "N3", "30"), parte("00003", "C", "N4", "40")}}});
    dao::Recordset& empresas = modulo().sesion.tablaAbierta(ranuras::EmpresasModelos);
    empresas.Seek("=", QStringLiteral("00001"));
    empresas.Edit();
    empresas.setValue("campo3", QStringLiteral("28001"));
    empresas.Update();
    RegistroPrueba registro(modulo(), "M415MA01", tribel->OpenRecordset("Man415", dao::dbOpenTable),
                            "Icampo0_1_2");
    registro.clave = "C";
    registro.ocultas = {6};
    imprime(registro, "00001", "00003");
    const auto& hojas = impresora->documents().back().pages;
    ASSERT_EQ(hojas.size(), 2);
    EXPECT_EQ(hojas[0].setup.paperWidth, 16900) << "298 mm";
    EXPECT_EQ(hojas[0].setup.paperHeight, 3841) << "67.73 mm of continuous paper";
    // Header: the company's tax office, the year, its NIF, sheet, sheets, total; 2 mm right and 6 mm down.
    const QStringList cabeceras[] = {{"28001", "01", "B1", "01", "01", "10"},
                                     {"<nada>", "01", "B3", "01", "01", "40"}};
    for (int h = 0; h < 2; ++h)
        for (int i = 2; i <= 7; ++i) EXPECT_EQ(item(hojas[h], i, 2, 6), cabeceras[h][i - 2]) << h << " " << i;
    EXPECT_EQ(fila(hojas[0], 1, 0, 8.5, 0, 3), "N1");
    EXPECT_EQ(fila(hojas[0], 1, 1, 8.5, 0, 3), "<nada>");
    EXPECT_EQ(fila(hojas[1], 1, 0, 8.5, 0, 3), "N4") << "the listing goes on past another key";
}

// Form 347 third parties of key A: a first one with a negative amount and one without are passed over; once
// one prints, a negative one prints too.
TEST_F(HojasDeModelos, Form347NegativeAmountsPrintOnceTheRunHasStarted) {
    testkit::Rows filas;
    int n = 0;
    for (const char* importe : {"-5", "0", "100", "-20", "0"})
        filas.push_back(testkit::rowWith(
            13,
            {{0, "00001"}, {1, "A"}, {2, QString("N%1").arg(++n)}, {4, "TERCERO"}, {10, importe}, {12, ""}}));
    testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                         {{"Man347Rel", filas}});
    RegistroPrueba registro(modulo(), "M347MA01", tribel->OpenRecordset("Man347Rel", dao::dbOpenTable),
                            "Icampo0_1_2_4");
    registro.clave = "A";
    registro.ocultas = {6};
    imprime(registro, "00001", "00001");
    const auto& hojas = impresora->documents().back().pages;
    ASSERT_EQ(hojas.size(), 1);
    // The NIF, the amount; 1 mm right and 5 mm down, 38 mm apart.
    EXPECT_EQ(fila(hojas[0], 1, 0, 38, 1, 5), "N3");
    EXPECT_EQ(fila(hojas[0], 6, 0, 38, 1, 5), "100");
    EXPECT_EQ(fila(hojas[0], 1, 1, 38, 1, 5), "N4");
    EXPECT_EQ(fila(hojas[0], 6, 1, 38, 1, 5), "-20");
    EXPECT_EQ(fila(hojas[0], 1, 2, 38, 1, 5), "<nada>");
    const QStringList cabecera{"B1", "2001", "01", "01", "80"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(item(hojas[0], i, 1, 5), cabecera[i - 1]) << i;
}

// Every sheet's count of sheets is the number of sheets printed for its company: an amount below 1 with a
// decimal comma prints and is counted, and so, once form 347's run has started, is a negative one; the third
// parties count, for the first company, the keys printed from the chosen key on, and every key for the next.
TEST_F(HojasDeModelos, EachSheetCountsTheSheetsPrintedForItsCompany) {
    const auto operacion349 = [](const QString& empresa, int n, const QString& base) {
        return testkit::rowWith(
            12, {{0, empresa}, {1, "1T"}, {2, "1"}, {3, "DE"}, {4, QString("N%1").arg(n)}, {7, base}});
    };
    const auto tercero = [](const QString& empresa, const QString& clave, int n, const QString& importe) {
        return testkit::rowWith(
            13,
            {{0, empresa}, {1, clave}, {2, QString("N%1").arg(n)}, {4, "TERCERO"}, {10, importe}, {12, ""}});
    };
    const auto inmueble = [](const QString& empresa, int n, const QString& importe) {
        return testkit::rowWith(
            {{0, empresa}, {1, "1"}, {2, QString("R%1").arg(n, 2, 10, QChar('0'))}, {4, importe}});
    };
    struct Caso {
        const char* ventana;
        const char* tabla;
        const char* indice;
        const char* clave;
        QList<int> ocultas;
        testkit::Rows filas;
        int itemHojas;
        double dx, dy;
        std::map<QString, int> hojas; // sheets printed by company NIF
    };
    std::vector<Caso> casos{
        {"M349MA01", "Man349", "Icampo0_1_2_3_4_6", "1", {}, {}, 5, 2, 6, {{"B1", 2}, {"B3", 1}}},
        {"M347MA01", "Man347Rel", "Icampo0_1_2_4", "B", {6}, {}, 4, 1, 5, {{"B1", 1}, {"B3", 2}}},
        {"M347MA02", "Man347Inm", "Icampo0_1_2", "", {5, 6}, {}, 4, 1, 5, {{"B1", 2}}},
    };
    int n = 0;
    for (int i = 0; i < 20; ++i) casos[0].filas.push_back(operacion349("00001", ++n, "100"));
    casos[0].filas.push_back(operacion349("00001", ++n, "0,50"));
    casos[0].filas.push_back(operacion349("00001", ++n, "-100"));
    casos[0].filas.push_back(operacion349("00003", ++n, "0,50"));
    for (int i = 0; i < 5; ++i) casos[1].filas.push_back(tercero("00001", "A", ++n, "100"));
    casos[1].filas.push_back(tercero("00001", "B", ++n, "100"));
    casos[1].filas.push_back(tercero("00001", "B", ++n, "-20"));
    for (int i = 0; i < 5; ++i) casos[1].filas.push_back(tercero("00003", "A", ++n, "-5"));
    casos[1].filas.push_back(tercero("00003", "B", ++n, "100"));
    casos[2].filas.push_back(inmueble("00001", 1, "0,50"));
    for (int i = 2; i <= 6; ++i) casos[2].filas.push_back(inmueble("00001", i, "100"));

    for (const Caso& c : casos) {
        impresora->clear();
        testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                             {{c.tabla, c.filas}});
        RegistroPrueba registro(modulo(), c.ventana, tribel->OpenRecordset(c.tabla, dao::dbOpenTable),
                                c.indice);
        registro.clave = c.clave;
        registro.periodo = "1T";
        registro.ocultas = c.ocultas;
        imprime(registro, "00001", "00003");
        ASSERT_EQ(impresora->documents().size(), 1) << c.ventana;
        std::map<QString, int> impresas;
        for (const auto& hoja : impresora->documents().back().pages) ++impresas[item(hoja, 1, c.dx, c.dy)];
        EXPECT_EQ(impresas, c.hojas) << c.ventana;
        for (const auto& hoja : impresora->documents().back().pages) {
            const QString nif = item(hoja, 1, c.dx, c.dy);
            EXPECT_EQ(item(hoja, c.itemHojas, c.dx, c.dy),
                      QString("%1").arg(impresas[nif], 2, 10, QChar('0')))
                << c.ventana << " " << nif.toStdString();
        }
    }
}

// Form 193: key C, payee 01 twice and 02 once of kinds below 3; payee 03 of kind 3. The paper, the key and
// the kind choose the layout, and kind D joins a payee's records in one line.
TEST_F(HojasDeModelos, Form193LaysItsLinesOutByPaperKeyAndKind) {
    const auto perceptor = [](const QString& clave, const QString& codigo, const QString& nif,
                              const QString& tipo) {
        return testkit::rowWith(
            43, {{0, "00001"}, {1, clave}, {2, codigo}, {3, nif}, {4, "P" + codigo}, {13, tipo}});
    };
    testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                         {{"Man193",
                           {perceptor("C", "01", "X1", "1"), perceptor("C", "01", "X2", "2"),
                            perceptor("C", "02", "X3", "1"), perceptor("C", "03", "X4", "3")}}});
    const struct {
        bool continuo;
        const char* tipo;
        const char* formato;
        double alto;
        int hojas;
    } casos[] = {{false, "D", "C1", 29.5, 1}, {true, "D", "A1", 42.1, 1}, {false, "M", "C2", 21, 1}};
    for (const auto& c : casos) {
        impresora->clear();
        RegistroPrueba registro(modulo(), "M193MA01", tribel->OpenRecordset("Man193", dao::dbOpenTable),
                                "Icampo0_1_2_3");
        registro.clave = "C";
        registro.periodo = c.tipo;
        registro.abreHojas("00001", [&](ImprInte& v) {
            v.get<forms::OptionButton>("Papel", c.continuo ? 1 : 0).SetValue(true);
            testkit::press(v, "Impresora");
        });
        EXPECT_EQ(registro.formatos, QStringList{c.formato});
        const auto& hojas = impresora->documents().back().pages;
        ASSERT_EQ(hojas.size(), c.hojas) << c.formato;
        const double dy = c.continuo ? 3 : 0;
        if (QString(c.tipo) == "D") {
            // The payee's item: row 4 of C1, row 1 of A1; the second record of payee 01 in the second part.
            const int r = c.continuo ? 1 : 4;
            EXPECT_EQ(fila(hojas[0], r, 0, c.alto, 0, dy), "P01") << c.formato;
            EXPECT_EQ(fila(hojas[0], r, 1, c.alto, 0, dy), "P02") << c.formato;
            EXPECT_EQ(fila(hojas[0], c.continuo ? 21 : 12, 0, c.alto, 0, dy), "X2") << c.formato;
        } else {
            // One line of payee 03, numbered.
            EXPECT_EQ(fila(hojas[0], 1, 0, c.alto, 0, dy), "1");
            EXPECT_FALSE(hojas[0].textList().contains("X1"));
        }
    }
}

// Form 194: payee 01 twice of kinds below 3, payee 02 once of kind 4; kind D joins a payee's records in one
// line, kind M gives each record its line.
TEST_F(HojasDeModelos, Form194ByKind) {
    const auto perceptor = [](const QString& codigo, const QString& nif, const QString& tipo) {
        return testkit::rowWith(37, {{0, "00001"}, {1, codigo}, {2, nif}, {3, "P" + codigo}, {7, tipo}});
    };
    testkit::buildTables(
        programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
        {{"Man194", {perceptor("01", "Z1", "1"), perceptor("01", "Z2", "2"), perceptor("02", "Z3", "4")}}});
    for (const auto& [tipo, formato] : {std::pair{"D", "194A1"}, std::pair{"M", "194A2"}}) {
        impresora->clear();
        RegistroPrueba registro(modulo(), "M194MA01", tribel->OpenRecordset("Man194", dao::dbOpenTable),
                                "Icampo0_1_2");
        registro.periodo = tipo;
        registro.ocultas = {5};
        imprime(registro, "00001", "00001");
        EXPECT_EQ(registro.formatos, QStringList{formato});
        const auto& hojas = impresora->documents().back().pages;
        ASSERT_EQ(hojas.size(), 1) << formato;
        if (QString(tipo) == "D") {
            EXPECT_EQ(fila(hojas[0], 1, 0, 42.1, 0, 3), "P01");
            EXPECT_EQ(fila(hojas[0], 15, 0, 42.1, 0, 3), "Z2")
                << "the payee's second record in the second part";
            EXPECT_EQ(fila(hojas[0], 1, 1, 42.1, 0, 3), "<nada>");
        } else {
            EXPECT_EQ(fila(hojas[0], 1, 0, 21, 0, 3), "1");
            EXPECT_EQ(fila(hojas[0], 3, 0, 21, 0, 3), "Z3");
        }
    }
}

} // namespace
} // namespace fiscarn::prueba
