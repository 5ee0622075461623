#include "entorno_relaciones.h"

#include "store/records/reg_datos_generales.h"

#include "testkit/window_actions.h"


namespace obrant::prueba {
namespace {

const rt::Variant N = rt::Null;
const QString kSinDatos = "No existen datos para estas especificaciones";

// The amounts of one rate block of an entry: base, tax, surcharge, withholding.
using Bloque = std::array<const char*, 4>;

// The suppliers (slot 203) and the extracts' work table (slot 260, nine text fields, no index) in CONTA.MDB;
// the expenses (MGastos) and incomes (MIngresos) in the library's current database, E00001GE.MDB.
class Extractos : public EntornoRelaciones {
protected:
    Extractos() {
        conta->Execute("CREATE TABLE Proveedores (campo0 TEXT(5), campo1 TEXT(50))");
        conta->Execute("CREATE INDEX ICampo0 ON Proveedores (campo0)");
        QStringList campos;
        for (int i = 0; i < 9; ++i) campos << QString("campo%1 TEXT(50)").arg(i);
        conta->Execute("CREATE TABLE Extracto (" + campos.join(", ") + ")");
        for (const auto& [ranura, tabla] : {std::pair{203, "Proveedores"}, std::pair{260, "Extracto"}}) {
            auto rs = conta->OpenRecordset(tabla, dao::dbOpenTable);
            if (ranura == 203) rs->setIndex("ICampo0");
            sesion.session.MiT[ranura] = rs;
        }
        for (const auto& [tabla, n, fecha] : {std::tuple{"MGastos", 36, 5}, std::tuple{"MIngresos", 32, 4}}) {
            QStringList c;
            for (int i = 0; i < n; ++i) c << QString("campo%1 %2").arg(i).arg(i == fecha ? "DATETIME" : "TEXT(20)");
            gestion->Execute(QString("CREATE TABLE %1 (%2)").arg(tabla, c.join(", ")));
        }
        sesion.session.MiBD = gestion;
        administracion("28011");
    }

    void administracion(const QString& codigo) {
        records::datos_generales::CodigoDelegacion.graba(sesion.session.RegDatosGenerales, codigo);
    }

    // An entry of MGastos (gastos) or MIngresos: its holder's code, date, concept, rate blocks and total.
    void entrada(bool gastos, const QString& codigo, const rt::Variant& fecha, const QString& concepto,
                 std::vector<Bloque> bloques, const QString& total) {
        testkit::Row fila(gastos ? 36 : 32, N);
        fila[gastos ? 6 : 5] = codigo;
        fila[gastos ? 5 : 4] = fecha;
        fila[gastos ? 8 : 7] = concepto;
        for (int b = 0; b < int(bloques.size()); ++b)
            for (int k = 0; k < 4; ++k)
                if (bloques[b][k]) fila[(gastos ? 10 : 9) + b * (gastos ? 8 : 7) + 2 * k] = QString(bloques[b][k]);
        fila[gastos ? 35 : 31] = total;
        testkit::addRows(*gestion, gastos ? "MGastos" : "MIngresos", {fila});
    }

    // Presses the print button: the extract's rows (fields 0 to 7, "|" between fields, one row a line), or
    // "nada" with the messages shown when no window opened.
    QString extracto(forms::Ventana& d, Rejilla* r = nullptr) {
        const int antes = mensajes.prompts().size();
        const Rejilla hecho = informe([&] { testkit::press(d, "Impresora"); }, 8);
        if (r) *r = hecho;
        if (!hecho.abierta) return "nada " + mensajes.prompts().mid(antes).join('|');
        QStringList filas;
        for (const QStringList& f : hecho.filas) filas << f.join('|');
        return filas.join('\n');
    }
};

const char* const kGastos = "Nº Prov.";

// Suppliers walked by code within the range: each entry a row (code and name on the first only), its four
// amounts summed over the three rate blocks and shown in whole units (10.5 gives 11, 10.4 gives 10, a zero
// empty), the stored total as it stands; the quarters add the amounts shown and the stored totals, a quarter
// without entries stays empty and an entry without date reaches no quarter but the totals; the supplier's
// total is the running total rounded at each entry. A supplier whose total is zero gives its rows only, one
// without expenses none; the code goes as a parameter, so an apostrophe selects like any character.
TEST_F(Extractos, ExpensesBySupplierWithTheQuarters) {
    filas("Proveedores", {{"P'001", "Papelería"}, {"P0002", "Anulado"}, {"P0003", "Sin gastos"},
                          {"P0004", "Fuera"}, {"A0001", "Antes"}});
    entrada(true, "P'001", dia(15, 2), "Folios", {{"4,25", "1,5", nullptr, nullptr}, {"6", nullptr, nullptr, nullptr}, {"0,25", nullptr, nullptr, nullptr}}, "12,25");
    entrada(true, "P'001", dia(3, 8), "Tinta", {{"10,4", "2,4", "0,4", "1,6"}}, "11,6");
    entrada(true, "P'001", N, "Sin fecha", {{"1", nullptr, nullptr, nullptr}}, "1,6");
    entrada(true, "P0002", dia(1, 4), "Factura", {{"100", nullptr, nullptr, nullptr}}, "100");
    entrada(true, "P0002", dia(2, 4), "Abono", {{"-100", nullptr, nullptr, nullptr}}, "-100");
    entrada(true, "P0004", dia(1, 1), "Fuera", {{"1", nullptr, nullptr, nullptr}}, "1");
    entrada(true, "A0001", dia(1, 1), "Antes", {{"1", nullptr, nullptr, nullptr}}, "1");
    abreDesde("MGasMa01", [&](forms::Ventana& d) {
        cajas(d, "P", "P0003", "-");
        elige(d, "Desglose", 0);
        Rejilla r;
        EXPECT_EQ(extracto(d, &r).toStdString(),
                  "P'001|Papelería|Folios|11|2|||12,25\n"
                  "||Tinta|10|2||2|11,6\n"
                  "||Sin fecha|1||||1,6\n"
                  "|||||||\n"
                  "||Trimestre  1|11|2|0|0|12,25\n"
                  "||Trimestre  2|||||\n"
                  "||Trimestre  3|10|2|0|2|11,6\n"
                  "||Trimestre  4|||||\n"
                  "|||||||\n"
                  "||Total Proveedor|22|4|0|2|26\n"
                  "|||||||\n"
                  "P0002|Anulado|Factura|100||||100\n"
                  "||Abono|-100||||-100");
        EXPECT_EQ(r.titulo, "Extracto de Gastos por Proveedor     31/03/2001");
        compruebaColumnas(r, {{kGastos, 1, 700}, {"Proveedor", 0, 2000}, {"Concepto", 0, 2000},
                              {"Base Impo.", 1, 900}, {"I.V.A.", 1, 900}, {"Recargo", 1, 900},
                              {"Retenc.", 1, 900}, {"Total", 1, 900}});
    });
}

// A first code above every supplier's, or no supplier at all, ends the expense extract without a word; a
// range no code falls into tells there are no data.
TEST_F(Extractos, ExpensesWithoutSuppliersToWalk) {
    const struct {
        bool proveedores;
        const char* desde;
        const char* hasta;
        const char* esperado;
    } casos[] = {
        {true, "Z", "ZZ", "nada "},
        {false, "A", "Z", "nada "},
        {true, "P0002", "P0001", "nada No existen datos para estas especificaciones"},
    };
    for (const auto& caso : casos) {
        filas("Proveedores", caso.proveedores ? testkit::Rows{{"P0001", "Uno"}, {"P0002", "Dos"}} : testkit::Rows{});
        abreDesde("MGasMa01", [&](forms::Ventana& d) {
            cajas(d, caso.desde, caso.hasta, "-");
            EXPECT_EQ(extracto(d), caso.esperado) << caso.desde;
        });
    }
}

// The income extract runs from the extract mode "MENUIH   " with "Ingresos" only: without the breakdown a
// client's block is its rows, a blank row, its total and a blank row; column 4 is the IGIC's for the
// administrations of the islands. A run shows its own rows, not those of the run before, and the no-data
// message holds after a run that wrote rows.
TEST_F(Extractos, IncomeByClientFromTheExtractMode) {
    clientes({{"00001", "Alfa", N, N, N, N, N, N}, {"00002", "Beta", N, N, N, N, N, N}});
    entrada(false, "00001", dia(10, 1), "Iguala", {{"100,5", "7,04", nullptr, "15"}, {"0,4", nullptr, nullptr, nullptr}}, "92,54");
    entrada(false, "00001", dia(10, 2), "Iguala", {{"100", "7", nullptr, "15"}}, "92");
    entrada(false, "00002", dia(10, 1), "Alta", {{"50", nullptr, nullptr, nullptr}}, "50");
    const struct {
        const char* administracion;
        const char* impuesto;
    } islas[] = {{"35001", "I.G.I.C."}, {"38", "I.G.I.C."}, {"", "I.V.A."}, {"3", "I.V.A."}};
    for (const auto& isla : islas) {
        administracion(isla.administracion);
        abreDesde("MENUIH   ", [&](forms::Ventana& d) {
            for (int tipo : {0, 2}) {
                cajas(d, "00001", "00001", "-");
                elige(d, "TExtracto", tipo);
                EXPECT_EQ(extracto(d), "nada ") << tipo;
            }
            elige(d, "TExtracto", 1);
            cajas(d, "00001", "00001", "-");
            Rejilla r;
            EXPECT_EQ(extracto(d, &r).toStdString(),
                      "00001|Alfa|Iguala|101|7||15|92,54\n"
                      "||Iguala|100|7||15|92\n"
                      "|||||||\n"
                      "||Total Cliente|201|14|0|30|185\n"
                      "|||||||");
            EXPECT_EQ(r.titulo, "Extracto de Ingresos por Cliente     31/03/2001");
            compruebaColumnas(r, {{"Nº Clie.", 1, 700}, {"Cliente", 0, 2000}, {"Concepto", 0, 2000},
                                  {"Base Impo.", 1, 900}, {isla.impuesto, 1, 900}, {"Recargo", 1, 900},
                                  {"Retenc.", 1, 900}, {"Total", 1, 900}});
            cajas(d, "00002", "00002", "-");
            EXPECT_EQ(extracto(d).toStdString(), "00002|Beta|Alta|50||||50\n|||||||\n||Total Cliente|50|0|0|0|50\n|||||||");
            cajas(d, "00003", "00009", "-");
            EXPECT_EQ(extracto(d), "nada " + kSinDatos);
        });
    }
    // The name without its blanks is a mode of none: the dialog as designed, and the print button builds nothing.
    abreDesde("MENUIH", [&](forms::Ventana& d) {
        elige(d, "TExtracto", 1);
        cajas(d, "00001", "00001", "-");
        EXPECT_EQ(extracto(d), "nada ");
    });
}

} // namespace
} // namespace obrant::prueba
