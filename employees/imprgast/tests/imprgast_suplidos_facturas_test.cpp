#include "entorno_relaciones.h"

#include "platform/forms/buttons.h"
#include "testkit/window_actions.h"

#include <QFile>

namespace obrant::prueba {
namespace {

const rt::Variant N = rt::Null;

class SuplidosFacturas : public EntornoRelaciones {
protected:
    SuplidosFacturas() {
        clientes({{"00001", "Alfa", N, N, N, N, N, "A1"},
                  {"00002", "Beta", N, N, N, N, N, "B2"},
                  {"00003", "Gamma", N, N, N, N, N, "C3"}});
        filas("Suplidos", {{"K1", "000001", "A", "1", dia(1, 3), "00001", "Uno", "1", "1", "E"},
                           {"K1", "000002", "A", "2", dia(2, 3), "00002", "Dos", "1", "2", "E"},
                           {"K1", "000003", "B", "3", dia(20, 3), "00077", "Tres", "1000", "1", "P"},
                           {"K1", "000004", "B", "4", dia(3, 3), "00001", "Cuatro", "0,001", "3", "E"},
                           {"K2", "000001", "C", "5", dia(2, 3), "00001", "Otra clave", "5", "1", "E"}});
    }
    Rejilla imprimeRelacion(forms::Ventana& d) { return informe([&] { testkit::press(d, "Impresora"); }, 7); }
};

// The register of the key of the opening window, by movement number from the lower bound to the first
// movement out of the range, or by invoice date passing over those outside; each amount converted by its
// flag, the sum of the amounts as shown last; a client missing from the client table "Cliente Inexistente",
// a kind neither "1" nor "2" an empty cell.
TEST_F(SuplidosFacturas, TheRegisterByMovementOrDate) {
    const QString alfa = "01/03/01/A/1/Provisión/Alfa/A1/Uno/";
    const struct {
        int RelSup;
        const char* desde;
        const char* hasta;
        bool euros;
        const char* esperado;
    } casos[] = {
        {1, "000001", "000003", false,
         "01/03/01/A/1/Provisión/Alfa/A1/Uno/166 02/03/01/A/2/Suplido/Beta/B2/Dos/166 "
         "20/03/01/B/3/Provisión/Cliente Inexistente//Tres/1000 /////Suma Importes/1332"},
        {1, "000002", "000002", false, "02/03/01/A/2/Suplido/Beta/B2/Dos/166 /////Suma Importes/166"},
        {1, "000004", "000009", false, "03/03/01/B/4//Alfa/A1/Cuatro/ /////Suma Importes/"},
        {1, "000005", "000009", false, "/////Suma Importes/"},
        {1, "000003", "000003", true, "20/03/01/B/3/Provisión/Cliente Inexistente//Tres/6,01 /////Suma Importes/6,01"},
        {2, "01/03/01", "03/03/01", true,
         "01/03/01/A/1/Provisión/Alfa/A1/Uno/1,00 02/03/01/A/2/Suplido/Beta/B2/Dos/1,00 "
         "03/03/01/B/4//Alfa/A1/Cuatro/ /////Suma Importes/2,00"},
    };
    cambio("166,386");
    abreDesde("MSupMa01", [&](forms::Ventana& d) {
        for (const auto& caso : casos) {
            elige(d, "RelSup", caso.RelSup);
            elige(d, "Moneda", caso.euros ? 1 : 0);
            cajas(d, caso.desde, caso.hasta);
            const Rejilla r = imprimeRelacion(d);
            EXPECT_EQ(vistas(r, {0, 1, 2, 3, 4, 5, 6}), caso.esperado) << caso.desde << "-" << caso.hasta;
            EXPECT_EQ(r.titulo, QString("Libro Registro de Provisiones y Suplidos por ") +
                                    (caso.RelSup == 1 ? "Nº de Movimiento" : "Fecha de Factura") + " en " +
                                    (caso.euros ? "Euros" : "Pesetas") + "     31/03/2001");
        }
        EXPECT_EQ(mensajes.prompts(), QStringList());
        cajas(d, "01/03/01", "xx");
        EXPECT_FALSE(imprimeRelacion(d).abierta);
        EXPECT_EQ(mensajes.prompts(), QStringList{"  Fecha incorrecta"});
        EXPECT_EQ(d.ActiveControl(), &d.control("Text1", 3)) << "the wrong date takes the focus";
        clientes({});
        cajas(d, "01/03/01", "01/03/01");
        EXPECT_EQ(vistas(imprimeRelacion(d), {0, 1, 2, 3, 4, 5, 6}), "01/03/01/A/1/Provisión///Uno/1,00 /////Suma Importes/1,00")
            << "no clients, no names";
    }, "K1");
    abreDesde("MSupMa01", [&](forms::Ventana& d) {
        // By name: leaving the first box would empty it, no movement of the key standing at its number.
        cajas(d, "000001", "000009");
        EXPECT_FALSE(informe([&] { d.callByName("GeneraLibroSuplidosMovimiento"); }).abierta)
            << "nothing from the lower bound on: no window";
    }, "K3");
    EXPECT_EQ(mensajes.prompts(), QStringList{"  Fecha incorrecta"});
}

// The issued invoices of one client or a range "desde/hasta", dated between the bounds, by invoice number,
// with base and total from the amounts table (an invoice without one shows them empty), in the currency
// chosen, and the sum of the totals shown last; a date of 2099 compares and shows as of 1999.
TEST_F(SuplidosFacturas, IssuedInvoices) {
    filas("MAse_facimpresas", {{"K1", "000003", dia(1, 3), "00001", "Alfa", N, N, N, N, "A1"},
                               {"K1", "000001", dia(15, 3), "00002", "Beta", N, N, N, N, "B2"},
                               {"K1", "000002", dia(31, 3), "00003", "Gamma", N, N, N, N, "C3"},
                               {"K1", "000004", dia(15, 3, 2099), "00001", "Alfa", N, N, N, N, "A1"},
                               {"K1", "000005", dia(1, 4), "00001", "Alfa", N, N, N, N, "A1"},
                               {"K1", "000006", dia(2, 3), N, "Nadie", N, N, N, N, N}});
    filas("Ingresos", {importes("K1", "000003", dia(1, 3), "1000", "1234,50"),
                       importes("K1", "000001", dia(15, 3), "100", "100"),
                       importes("K1", "000004", dia(15, 3, 2099), "200", "200"),
                       importes("K1", "000005", dia(1, 4), "9", "9")});
    const QString suma = "999999///Suma Total .................................///";
    const struct {
        const char* clientes;
        const char* desde;
        const char* hasta;
        bool euros;
        const char* esperado;
    } casos[] = {
        {"00001/00003", "01/03/01", "31/03/01", false,
         "000001/15/03/2001/00002/Beta/B2/100/100 000002/31/03/2001/00003/Gamma/C3// "
         "000003/01/03/2001/00001/Alfa/A1/1000/1235 *1335"},
        {"00001/00003", "01/03/01", "31/03/01", true,
         "000001/15/03/2001/00002/Beta/B2/0,60/0,60 000002/31/03/2001/00003/Gamma/C3// "
         "000003/01/03/2001/00001/Alfa/A1/6,01/7,42 *8,02"},
        {"00001", "01/03/99", "31/03/99", false, "000004/15/03/1999/00001/Alfa/A1/200/200 *200"},
        {"", "01/03/01", "31/03/01", false, "*"},
        {"00001/", "01/03/01", "31/03/01", false, "*"},
    };
    cambio("166,386");
    abreDesde("MFImMa01", [&](forms::Ventana& d) {
        for (const auto& caso : casos) {
            cajas(d, caso.clientes, caso.desde, caso.hasta);
            elige(d, "Moneda", caso.euros ? 1 : 0);
            const Rejilla r = informe([&] { d.callByName("GeneraRelFacturas", {205}); }, 7);
            EXPECT_EQ(vistas(r, {0, 1, 2, 3, 4, 5, 6}), QString(caso.esperado).replace("*", suma)) << caso.clientes << " " << caso.desde;
            EXPECT_EQ(r.titulo, "Relación de Facturas Emitidas     31/03/2001");
        }
        cajas(d, "00002", "01/03/01", "31/03/01");
        EXPECT_EQ(vistas(imprimeRelacion(d), {0, 1, 2, 3, 4, 5, 6}), "000001/15/03/2001/00002/Beta/B2/100/100 " + suma + "100")
            << "from the print button";
        EXPECT_EQ(mensajes.prompts(), QStringList());
        filas("Ingresos", {});
        EXPECT_FALSE(imprimeRelacion(d).abierta) << "an empty table in the slot given: no window";
        ejercicio->Close();
        ASSERT_TRUE(QFile::remove(sesion.session.RutaDatos + "E0000101.MDB"));
        EXPECT_FALSE(imprimeRelacion(d).abierta);
        EXPECT_EQ(mensajes.prompts().size(), 1) << "a missing company-year database in one error box";
    });
}

} // namespace
} // namespace obrant::prueba
