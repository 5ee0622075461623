#include "pagina_prueba.h"

#include "formprint/paginas/modelos_fijos.h"

#include "platform/runtime/error.h"

namespace pagina_prueba {
namespace {

constexpr double M = 12.7; // top margin

// The stand-in layout methods: every Formato sizes the tables and places item i of MatrizPosiciones at
// (i, 2i) and item j of MatrizCabeceras at (100 + j, 200 + j); the test may fill them otherwise.
void llenaTablas(tipral::TablasPosicion& t) {
    t.MatrizPosiciones.ReDim(200, 3);
    for (int i = 1; i <= 200; ++i) {
        t.MatrizPosiciones(i, 1) = QString::number(i);
        t.MatrizPosiciones(i, 2) = QString::number(2 * i);
    }
    t.MatrizCabeceras.ReDim(20, 2);
    for (int j = 1; j <= 20; ++j) {
        t.MatrizCabeceras(j, 1) = QString::number(100 + j);
        t.MatrizCabeceras(j, 2) = QString::number(200 + j);
    }
}

struct Esperado {
    const char* texto;
    double x;
    double y;
};

struct Caso {
    const char* modelo;
    std::optional<int> fila;
    const char* pagina; // the page window's name
    bool continuo;
    std::vector<int> formatos;
    QList<Esperado> impresos;
    QStringList ausentes;
};

class ModelosFijos : public ::testing::Test {
protected:
    ModelosFijos() {
        prn.setScaleMode(printer::ScaleMillimetres);
        prn.setFont({QStringLiteral("Arial"), 9});
        primera.cajas(100);
        for (int i = 1; i <= 100; ++i) primera.control(Matriz::Text1, i).texto = QStringLiteral("P%1").arg(i);
    }

    // The page printed by the model's printer; the layout methods called.
    QList<Impreso> imprime(const PaginaPrueba& pagina, const char* modelo, std::optional<int> fila,
                           bool continuo,
                           const std::function<void(tipral::TablasPosicion&)>& llena = llenaTablas) {
        dispositivo->clear();
        formatos.clear();
        tipral::TablasPosicion tablas;
        const tipral::PaginaFija fija{pagina, &primera, [&](int n) {
                                          formatos.push_back(n);
                                          llena(tablas);
                                      }};
        EXPECT_TRUE(tipral::ImpresionModeloFijo(QString::fromLatin1(modelo), prn, tablas, fija,
                                                {.administracion = fila, .continuo = continuo}));
        prn.EndDoc();
        return impresos(*dispositivo);
    }

    void compruebaCaso(const Caso& c) {
        PaginaPrueba pagina(QString::fromLatin1(c.pagina));
        pagina.cajas(170).cabeceras(3);
        const QList<Impreso> textos = imprime(pagina, c.modelo, c.fila, c.continuo);
        const std::string nombre = std::string(c.modelo) + " row " + std::to_string(c.fila.value_or(-1)) +
                                   " " + c.pagina + (c.continuo ? " continuous" : " loose");
        EXPECT_EQ(formatos, c.formatos) << nombre;
        for (const Esperado& e : c.impresos) {
            const auto en = std::find_if(textos.cbegin(), textos.cend(),
                                         [&](const Impreso& i) { return i.texto == QLatin1String(e.texto); });
            if (en == textos.cend()) {
                ADD_FAILURE() << nombre << ": " << e.texto << " not printed";
                continue;
            }
            esperaImpresos({*en}, {{en->texto, e.x, e.y}}, nombre.c_str());
        }
        for (const QString& ausente : c.ausentes)
            EXPECT_TRUE(std::none_of(textos.cbegin(), textos.cend(),
                                     [&](const Impreso& i) { return i.texto == ausente; }))
                << nombre << ": " << ausente.toStdString() << " printed";
    }

    std::shared_ptr<printer::RecordingPrinter> dispositivo = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn{dispositivo};
    PaginaPrueba primera{QStringLiteral("M600Pa01")};
    std::vector<int> formatos;
};

// Model 600: each of the eleven administrations on both papers, first and continuation pages. Box i sits at
// item i (i, 2i); a grid row r of seven boxes takes items 1-7 (rows 10-19 items 11-17) r steps lower.
TEST_F(ModelosFijos, Model600InTheLayoutOfEachAdministration) {
    const char* p1 = "M600Pa01";
    const char* p2 = "M600Pa02";
    const Caso casos[] = {
        // Nacional
        {"600", 0, p1, false, {10}, {{"T1", 1, 2 - M}, {"T67", 67, 134 - M}}, {"C0"}},
        {"600", 0, p1, true, {10}, {{"T1", 1, 2 - M + 3}, {"T67", 67, 134 - M + 3}}, {}},
        {"600",
         0,
         p2,
         false,
         {9},
         {{"T1", 1, 2 - M},
          {"T8", 1, 2 - M + 8.5},
          {"T71", 11, 22 - M},
          {"T140", 17, 34 - M + 9 * 8.5},
          {"C0", 101, 201 - M},
          {"C2", 103, 203 - M}},
         {}},
        {"600", 0, "M600Pa10", true, {9}, {{"T8", 1, 2 - M + 8.5}, {"C0", 101, 201 - M + 3}}, {}},
        // Gobierno de Canarias
        {"600", 1, p1, true, {4}, {{"T1", 1, 2 - M + 4}}, {}},
        {"600", 1, p2, false, {4}, {{"T8", 1, 2 - M + 9.5}, {"C0", 101, 201 - M}}, {}},
        {"600", 1, p2, true, {4}, {{"T8", 1, 2 - M + 9.5 + 4}, {"C0", 101, 201 - M + 4}}, {}},
        // Comunidad de Madrid: members 67 onwards 9 mm lower on continuous paper
        {"600", 2, p1, false, {11}, {{"T66", 66, 132 - M}, {"T67", 67, 134 - M}}, {}},
        {"600", 2, p1, true, {11}, {{"T66", 66, 132 - M + 3}, {"T67", 67, 134 - M + 9}}, {}},
        {"600", 2, p2, true, {11}, {{"T8", 1, 2 - M + 8.5 + 3}, {"C0", 101, 201 - M + 3}}, {}},
        // Govern Balear
        {"600", 3, p1, true, {12}, {{"T1", 1, 2 - M}}, {}},
        {"600", 3, p2, true, {12}, {{"T8", 1, 2 - M + 8.5}, {"C0", 101, 201 - M}}, {}},
        // Junta de Andalucia: a fixed print of the first page on loose sheets; its own later pages
        {"600", 4, p1, false, {15}, {{"P46", 20, 220 - M}, {"T1", 1, 2 - M}}, {}},
        {"600", 4, p1, true, {15}, {{"T1", 1, 2 - M + 4}}, {"P46"}},
        {"600",
         4,
         p2,
         false,
         {15},
         {{"P10", 10, 54 - M},
          {"P11", 60, 54 - M},
          {"T8", 1, 2 - M + 17},
          {"T21", 7, 14 - M + 2 * 17},
          {"T71", 11, 22 - M},
          {"T98", 17, 34 - M + 3 * 17},
          {"P34", 21, 230 - M},
          {"P46", 155, 235 - M}},
         {"T22", "T70", "T99", "C0"}},
        {"600",
         4,
         p2,
         true,
         {15},
         {{"P10", 10, 58 - M}, {"T8", 1, 2 - M + 17 + 4}, {"P34", 21, 234 - M}, {"P46", 155, 239 - M}},
         {"C0"}},
        // row 5: members 43 to 70 and those after 98 never print on later pages
        {"600", 5, p1, true, {6}, {{"T1", 1, 2 - M + 4}}, {}},
        {"600",
         5,
         p2,
         false,
         {6},
         {{"T42", 42, 84 - M}, {"T71", 71, 142 - M}, {"T98", 98, 196 - M}, {"C0", 101, 201 - M}},
         {"T43", "T70", "T99", "T120"}},
        {"600", 5, p2, true, {6}, {{"T42", 42, 84 - M + 4}, {"C0", 101, 201 - M + 4}}, {"T43"}},
        // row 6
        {"600", 6, p1, false, {2}, {{"T1", 1, 2 - M}}, {}},
        {"600", 6, p1, true, {7}, {{"T1", 1, 2 - M}}, {}},
        {"600", 6, p2, false, {2}, {{"T8", 1, 2 - M + 8.5}}, {}},
        {"600", 6, p2, true, {7}, {{"T8", 1, 2 - M + 8.5}}, {}},
        // Generalitat Valenciana: four fixed prints of the first page; 2 mm right and 4 down on continuous
        {"600", 7, p1, true, {5}, {{"T1", 1 + 3, 2 - M + 4}}, {}},
        {"600",
         7,
         p2,
         false,
         {5},
         {{"P1", 35, 20 - M},
          {"P4", 35, 31 - M},
          {"P8", 146, 19 - M},
          {"P7", 146, 28 - M},
          {"T8", 1, 2 - M + 8.5},
          {"C0", 101, 201 - M}},
         {}},
        {"600",
         7,
         p2,
         true,
         {5},
         {{"P1", 37, 24 - M},
          {"P4", 37, 35 - M},
          {"P8", 148, 23 - M},
          {"P7", 148, 32 - M},
          {"T8", 1 + 2, 2 - M + 8.5 + 4},
          {"C0", 101 + 2, 201 - M + 4}},
         {}},
        // Xunta de Galicia: rows 10 mm apart on loose sheets, 8.5 on continuous paper
        {"600", 8, p1, true, {7}, {{"T1", 1, 2 - M}}, {}},
        {"600", 8, p2, false, {3}, {{"T8", 1, 2 - M + 10}}, {}},
        {"600", 8, p2, true, {7}, {{"T8", 1, 2 - M + 8.5}}, {}},
        // Principado de Asturias, Gobierno de La Rioja
        {"600", 9, p1, false, {13}, {{"T1", 1, 2 - M}}, {}},
        {"600", 9, p2, true, {2}, {{"T8", 1, 2 - M + 8.5}, {"C0", 101, 201 - M}}, {}},
        {"600", 10, p1, true, {14}, {{"T1", 1, 2 - M}}, {}},
        {"600", 10, p2, false, {2}, {{"T8", 1, 2 - M + 8.5}}, {}},
        // no row, or a row past the list
        {"600", std::nullopt, p1, false, {}, {}, {"T1"}},
        {"600", 11, p2, true, {}, {}, {"T1"}},
    };
    for (const Caso& c : casos) compruebaCaso(c);
}

TEST_F(ModelosFijos, Models610620650And651InTheirVersions) {
    const Caso casos[] = {
        // 620 and 651 print first pages only, in Formato1 to Formato3
        {"620", 0, "M620Pa01", true, {1}, {{"T1", 1, 2 - M + 3}}, {}},
        {"620", 1, "M620Pa01", true, {2}, {{"T1", 1, 2 - M + 4}}, {}},
        {"620", 2, "M620Pa01", true, {3}, {{"T1", 1, 2 - M + 4}}, {}},
        {"620", 2, "M620Pa01", false, {3}, {{"T1", 1, 2 - M}}, {}},
        {"651", 2, "M651Pa01", true, {3}, {{"T1", 1, 2 - M + 3}}, {}},
        {"651", 1, "M651Pa01", true, {2}, {{"T1", 1, 2 - M + 4}}, {}},
        {"620", 0, "M620Pa02", false, {}, {}, {"T1"}},
        {"651", 0, "M651Pa02", true, {}, {}, {"T1"}},
        {"620", 3, "M620Pa01", false, {}, {}, {"T1"}},
        // 650: four versions; on loose sheets rows 1 to 3 print fixed boxes of the first page
        {"650", 0, "M650Pa01", true, {1}, {{"T1", 1, 2 - M + 3}}, {}},
        {"650", 1, "M650Pa01", false, {2}, {{"P67", 190, 150 - M}, {"T1", 1, 2 - M}}, {}},
        {"650", 2, "M650Pa01", false, {3}, {{"P67", 190, 140 - M}}, {}},
        {"650", 3, "M650Pa01", false, {4}, {{"P67", 190, 159 - M}, {"P99", 90, 248 - M}}, {}},
        {"650", 3, "M650Pa01", true, {4}, {{"T67", 67, 134 - M + 4}}, {"P67", "P99"}},
        {"650", 1, "M650Pa02", false, {}, {}, {"T1", "P67"}},
        // 610: first page without captions; later pages a grid of eight boxes a row, then the captions
        {"610", 0, "M610Pa01", true, {1}, {{"T1", 1, 2 - M + 3}}, {"C0"}},
        {"610", 1, "M610Pa01", true, {2}, {{"T1", 1, 2 - M + 4}}, {}},
        {"610", 2, "M610Pa01", false, {3}, {{"T1", 1, 2 - M}}, {}},
        {"610",
         0,
         "M610Pa02",
         true,
         {1},
         {{"T9", 1, 2 - M + 8.5},
          {"T73", 1, 2 - M + 9 * 8.5},
          {"T81", 11, 22 - M},
          {"T161", 11, 22 - M + 10 * 8.5},
          {"T168", 18, 36 - M + 10 * 8.5},
          {"C0", 101, 201 - M + 3}},
         {}},
        {"610",
         0,
         "M610PaXY",
         false,
         {1},
         {{"T9", 1, 2 - M + 7}, {"T153", 1, 2 - M + 19 * 7}, {"C0", 101, 201 - M}},
         {"T161", "T168"}},
        {"610", 1, "M610Pa02", false, {2}, {{"T161", 1, 2 - M + 20 * 8.5}, {"T81", 1, 2 - M + 10 * 8.5}}, {}},
        {"610", 1, "M610Pa02", true, {2}, {{"T81", 11, 22 - M + 4}, {"C0", 101, 201 - M + 4}}, {}},
        {"610", 2, "M610Pa02", true, {1}, {{"T9", 1, 2 - M + 8.5 + 4}, {"C0", 101, 201 - M + 4}}, {}},
        {"610", 3, "M610Pa02", true, {}, {}, {"T1"}},
    };
    for (const Caso& c : casos) compruebaCaso(c);
}

// A box is placed by its alignment (centred ones on x), an item whose x is 0, empty or negative prints
// nothing, and decimals are written with a comma.
TEST_F(ModelosFijos, ItemsPlaceBoxesByAlignmentAndUnplacedItemsPrintNothing) {
    const QString importe = QStringLiteral("12345,67");
    const double ancho = prn.TextWidth(importe);
    ASSERT_GE(ancho, 13);
    ASSERT_LT(ancho, 14);
    PaginaPrueba pagina("M600Pa01");
    pagina.caja({}, importe, 1).caja({}, importe, 2).caja({}, importe, 0);
    pagina.caja({}, "cero").caja({}, "vacio").caja({}, "negativo").caja({}, "decimal");
    const auto llena = [](tipral::TablasPosicion& t) {
        t.MatrizPosiciones.ReDim(7, 2);
        const char* xs[] = {"190", "190", "190", "0", "", "-5", "12,5"};
        for (int i = 1; i <= 7; ++i) {
            t.MatrizPosiciones(i, 1) = QString::fromLatin1(xs[i - 1]);
            t.MatrizPosiciones(i, 2) = i == 7 ? QStringLiteral("30,25") : QStringLiteral("100");
        }
    };
    esperaImpresos(imprime(pagina, "600", 0, false, llena),
                   {{importe, 177, 100 - M},
                    {importe, 190 - ancho / 2, 100 - M},
                    {importe, 190, 100 - M},
                    {"decimal", 12.5, 30.25 - M}},
                   "alignment and placement");

    // Model 650's fixed prints on loose sheets stand even when no item is placed; this page's member gives
    // the width and the alignment, the first page window the text.
    PaginaPrueba p650("M650Pa01");
    p650.cajas(99);
    p650.control(Matriz::Text1, 67) = {{}, importe, {}, 1};
    esperaImpresos(
        imprime(p650, "650", 1, false, [](tipral::TablasPosicion& t) { t.MatrizPosiciones.ReDim(99, 2); }),
        {{"P67", 177, 150 - M}}, "650 aligned fixed print");
}

TEST_F(ModelosFijos, WhatTheLayoutMethodLeftOutStopsThePage) {
    PaginaPrueba pagina("M600Pa01");
    pagina.cajas(3);
    EXPECT_THROW(imprime(pagina, "600", 0, false, [](tipral::TablasPosicion&) {}), rt::Error)
        << "tables the layout method did not size";
    PaginaPrueba corta("M600Pa01");
    corta.cajas(2);
    const auto tercera = [](tipral::TablasPosicion& t) {
        t.MatrizPosiciones.ReDim(3, 2);
        t.MatrizPosiciones(3, 1) = QStringLiteral("10");
        t.MatrizPosiciones(3, 2) = QStringLiteral("veinte");
    };
    PaginaPrueba conTercera("M600Pa01");
    conTercera.cajas(3);
    try {
        imprime(conTercera, "600", 0, false, tercera);
        ADD_FAILURE() << "a y that is no number";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 13);
    }
    EXPECT_FALSE(tipral::ImpresionModeloFijo(QStringLiteral("110"), prn, {}, {corta, &primera, {}}, {}));
}

} // namespace
} // namespace pagina_prueba
