#include "entorno_relaciones.h"

#include "platform/forms/buttons.h"
#include "testkit/window_actions.h"

namespace obrant::prueba {
namespace {

const rt::Variant N = rt::Null;
const QString kSinCambio = "No hay cambio del euro en los datos de la empresa";

class Relaciones : public EntornoRelaciones {
protected:
    Relaciones() {
        clientes({{"00001", "Alfa", N, N, N, N, N, "A1"},
                  {"00002", "Beta", N, N, N, N, N, "B2"},
                  {"00003", "Gamma", N, N, N, N, N, "C3"},
                  {"00004", "Delta", N, N, N, N, N, "D4"},
                  {"00005", "Epsilon", N, N, N, N, N, "E5"}});
    }
    // Presses the print button and reads the relation's window, its first nine columns.
    Rejilla imprimeRelacion(forms::Ventana& d) {
        return informe([&] { testkit::press(d, "Impresora"); }, 9);
    }
};

// A slot outside the recordset array, passed to a relation by name, is the subscript error in the error box.
TEST_F(Relaciones, ASlotOutsideTheArrayIsTheSubscriptError) {
    abreDesde("MSaldos", [&](forms::Ventana& d) {
        // The dates the movements of a client are checked for first.
        d.control("Text1", 3).setProp("Text", "01/01/01");
        d.control("Text1", 5).setProp("Text", "31/12/01");
        for (const char* relacion : {"GeneraRelFacturas", "GeneraRelMovimientos", "GeneraRelMovCliente",
                                     "GeneraRelSaldos", "GeneraRelConceptos"})
            for (const int ranura : {-1, 501}) {
                const qsizetype antes = mensajes.prompts().size();
                d.callByName(relacion, {ranura});
                EXPECT_EQ(mensajes.prompts().mid(antes),
                          QStringList{"9  El subíndice está fuera del intervalo"})
                    << relacion << " " << ranura;
            }
    });
}

// The concepts of the range, bounds included, by code, each amount stored in pesetas with a decimal comma
// (an empty one counting nothing) and shown in the currency chosen; the window shows even for none.
TEST_F(Relaciones, ConceptsInTheCurrencyChosen) {
    filas("Conceptos", {{"00003", "Comida", "12,50"},
                        {"00001", "Alta", "250"},
                        {"00002", "Baja", "12.5"},
                        {"00004", "Nada", "0"},
                        {"00005", "Sin importe", N},
                        {"00006", "Mil", "1000"}});
    const struct {
        const char* desde;
        const char* hasta;
        bool euros;
        const char* cambio;
        const char* esperado;
    } casos[] = {
        {"00001", "00006", false, "166,386",
         "00001/Alta/250 00002/Baja/13 00003/Comida/13 00004/Nada/ 00005/Sin importe/ 00006/Mil/1000"},
        {"00002", "00003", false, "166,386", "00002/Baja/13 00003/Comida/13"},
        {"00001", "00006", true, "166,386",
         "00001/Alta/1,50 00002/Baja/0,08 00003/Comida/0,08 00004/Nada/ 00005/Sin importe/ 00006/Mil/6,01"},
        {"00007", "00009", false, "166,386", ""},
        {"00001", "00001", false, "0", "00001/Alta/250"},
        {"00001", "00001", true, "0", "nada"},
    };
    abreDesde("Mconma01", [&](forms::Ventana& d) {
        for (const auto& caso : casos) {
            cambio(caso.cambio);
            cajas(d, caso.desde, caso.hasta);
            elige(d, "Moneda", caso.euros ? 1 : 0);
            const int antes = mensajes.prompts().size();
            const Rejilla r = imprimeRelacion(d);
            EXPECT_EQ(vistas(r, {0, 1, 2}), caso.esperado)
                << caso.desde << "-" << caso.hasta << " " << caso.euros;
            if (r.abierta) {
                EXPECT_EQ(r.titulo, "Relación de Conceptos     31/03/2001");
            }
            EXPECT_EQ(mensajes.prompts().mid(antes), r.abierta ? QStringList() : QStringList{kSinCambio});
        }
        cambio("166,386");
        filas("Conceptos", {});
        EXPECT_FALSE(imprimeRelacion(d).abierta) << "no concepts, no window";
    });
    EXPECT_EQ(mensajes.prompts(), QStringList{kSinCambio});
}

// The movements of the key of the opening window: by number (bounds included), by client between two dates
// with each balance from the amounts shown and the total balance last, and the balances of the clients in
// the range; each amount converted by its own flag, in both currencies.
class Movimientos : public Relaciones {
protected:
    Movimientos() {
        filas("Movimientos",
              {{"K1", "00001", "F1", dia(1, 3), "00001", "Alfa", "Cuota", "10", "0", "E"},
               {"K1", "00002", "F2", dia(5, 3), "00001", "Alfa", "Pago", "0", "100", "P"},
               {"K2", "00003", "F3", dia(3, 3), "00001", "Alfa", "Otra clave", "10", "10", "P"},
               {"K1", "00004", "F4", dia(3, 3), "00001", "Alfa", "Gasto", "10", N, "P"},
               {"K1", "00005", "F5", dia(4, 3), "00002", "Beta", "Cuota", "10", "100", "E"},
               {"K1", "00006", "F6", dia(6, 3), "00001", "Alfa", "Tarde", "7", "0", "X"}});
    }
};

TEST_F(Movimientos, ByNumberInBothCurrencies) {
    const struct {
        const char* desde;
        const char* hasta;
        bool euros;
        const char* cambio;
        const char* esperado; // number, date, invoice, client, invoiced, received
    } casos[] = {
        {"00001", "00002", false, "2", "00001/01/03/01/F1/00001/20/ 00002/05/03/01/F2/00001//100"},
        {"00001", "00002", true, "3", "00001/01/03/01/F1/00001/10,00/ 00002/05/03/01/F2/00001//33,33"},
        {"00004", "00006", true, "3",
         "00004/03/03/01/F4/00001/3,33/ 00005/04/03/01/F5/00002/10,00/100,00 "
         "00006/06/03/01/F6/00001/7,00/"},
        {"00003", "00003", false, "2", ""},
    };
    abreDesde(
        "MSaldos",
        [&](forms::Ventana& d) {
            elige(d, "RelSaldo", 2);
            for (const auto& caso : casos) {
                cambio(caso.cambio);
                cajas(d, caso.desde, caso.hasta);
                elige(d, "Moneda", caso.euros ? 1 : 0);
                const Rejilla r = imprimeRelacion(d);
                EXPECT_EQ(vistas(r, {0, 1, 2, 3, 6, 7}), caso.esperado) << caso.desde << "-" << caso.hasta;
                EXPECT_EQ(r.titulo, "Relación numérica de Movimientos     31/03/2001");
            }
        },
        "K1");
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

TEST_F(Movimientos, OfAClientBetweenDatesWithTheirBalances) {
    const struct {
        const char* cliente;
        const char* desde;
        const char* hasta;
        bool euros;
        const char* esperado; // date, number, concept, invoiced, received, balance
    } casos[] = {
        {"00001", "01/03/01", "05/03/01", true,
         "01/03/01/00001/Cuota/10,00//-10 03/03/01/00004/Gasto/3,33//-3,33 05/03/01/00002/Pago//33,33/33,33 "
         "99999//Total Saldo///20"},
        {"00001", "02/03/01", "04/03/01", false, "03/03/01/00004/Gasto/10//-10 99999//Total Saldo///-10"},
        {"00003", "01/03/01", "31/03/01", false, "99999//Total Saldo///0"},
    };
    abreDesde(
        "MSaldos",
        [&](forms::Ventana& d) {
            elige(d, "RelSaldo", 1);
            cambio("3");
            for (const auto& caso : casos) {
                cajas(d, caso.cliente, caso.desde, caso.hasta);
                elige(d, "Moneda", caso.euros ? 1 : 0);
                const Rejilla r = imprimeRelacion(d);
                EXPECT_EQ(vistas(r, {0, 1, 3, 4, 5, 6}), caso.esperado) << caso.cliente << " " << caso.desde;
                EXPECT_EQ(r.titulo, QString("Relación de Movimiento por Cliente y fechas  Cliente ..: ") +
                                        caso.cliente + "  31/03/2001");
            }
            EXPECT_EQ(mensajes.prompts(), QStringList());
            cajas(d, "00001", "01/03/01", "3x/03/01");
            EXPECT_FALSE(imprimeRelacion(d).abierta);
            EXPECT_EQ(mensajes.prompts(), QStringList{"  Fecha incorrecta"});
            EXPECT_EQ(d.ActiveControl(), &d.control("Text1", 5)) << "the wrong date takes the focus";
        },
        "K1");
}

// Each balance client of the key in the range, by number: the totals of its movements of the key, each
// partial total rounded and held as text (two thirds of 100 twice give 66,66), an empty amount counting
// nothing; a client without movements shows 0, one whose movements cancel out shows empty totals, one
// missing from the client table an empty name.
TEST_F(Movimientos, BalancesOfTheClientsInTheRange) {
    filas("Movimientos", {{"K1", "00001", N, dia(1, 3), "00001", N, N, "10", "0", "E"},
                          {"K1", "00002", N, dia(1, 3), "00002", N, N, "0", "100", "P"},
                          {"K1", "00003", N, dia(1, 3), "00001", N, N, "10", "0", "E"},
                          {"K1", "00004", N, dia(1, 3), "00002", N, N, "0", "100", "P"},
                          {"K1", "00005", N, dia(1, 3), "00005", N, N, "10", "0", N},
                          {"K1", "00006", N, dia(1, 3), "00005", N, N, "-10", "0", N},
                          {"K2", "00007", N, dia(1, 3), "00001", N, N, "1000", "0", "P"},
                          {"K1", "00008", N, dia(1, 3), "00009", N, N, "5", N, "P"}});
    filas("SaldosClientes", {{"00001", "K1"},
                             {"00002", "K1"},
                             {"00003", "K1"},
                             {"00004", "K2"},
                             {"00005", "K1"},
                             {"00009", "K1"}});
    const struct {
        const char* hasta;
        bool euros;
        const char* cambio;
        const char* esperado;
    } casos[] = {
        {"00009", false, "2",
         "00001/Alfa/40//-40 00002/Beta//200/200 00003/Gamma/0/0/0 00005/Epsilon///0 00009//5//-5"},
        {"00009", true, "3",
         "00001/Alfa/20,00//-20 00002/Beta//66,66/66,66 00003/Gamma/0/0/0 00005/Epsilon///0 "
         "00009//1,67//-1,67"},
        {"00002", false, "2", "00001/Alfa/40//-40 00002/Beta//200/200"},
    };
    abreDesde(
        "MSaldos",
        [&](forms::Ventana& d) {
            for (const auto& caso : casos) {
                cambio(caso.cambio);
                cajas(d, "00001", caso.hasta);
                elige(d, "Moneda", caso.euros ? 1 : 0);
                const Rejilla r = imprimeRelacion(d);
                EXPECT_EQ(vistas(r, {0, 1, 2, 3, 4}), caso.esperado) << caso.hasta << " " << caso.euros;
                EXPECT_EQ(r.titulo, "Relación de Saldos     31/03/2001");
            }
            filas("Movimientos", {});
            EXPECT_FALSE(imprimeRelacion(d).abierta) << "no movements, no window";
        },
        "K1");
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The relation chosen lays out the boxes it reads: their captions and lengths, the third row shown only for
// a client between dates; every choice empties the boxes.
TEST_F(Relaciones, TheRelationChosenLaysOutTheBoxes) {
    const auto rotulos = [](forms::Ventana& d) {
        QStringList r;
        for (int fila : {1, 3, 5})
            r << d.control("Label1", fila).prop("Caption").toString() + "|" +
                     d.control("Text1", fila).prop("MaxLength").toString() + "|" +
                     (d.control("Text1", fila).Visible() ? "visible" : "oculta");
        return r.join(' ');
    };
    abreDesde("MSaldos", [&](forms::Ventana& d) {
        const struct {
            int RelSaldo;
            const char* esperado;
        } casos[] = {
            {1, " Cliente.|8|visible  De Fecha.|8|visible  A Fecha.|0|visible"},
            {2, "De Movimiento|5|visible  A Movimiento|5|visible |0|oculta"},
            {0, "De Numero|5|visible  A Numero|5|visible |0|oculta"},
        };
        for (const auto& caso : casos) {
            cajas(d, "00001", "00002", "00003");
            elige(d, "RelSaldo", caso.RelSaldo);
            EXPECT_EQ(rotulos(d), caso.esperado) << caso.RelSaldo;
            for (int fila : {1, 3, 5})
                EXPECT_EQ(testkit::boxText(d, fila), "") << caso.RelSaldo << " " << fila;
        }
    });
    abreDesde("MSupMa01", [&](forms::Ventana& d) {
        cajas(d, "000001", "000002");
        elige(d, "RelSup", 2);
        EXPECT_EQ(d.control("Label1", 1).prop("Caption").toString(), "Fecha Factura");
        EXPECT_EQ(testkit::boxText(d, 1) + testkit::boxText(d, 3), "");
        elige(d, "RelSup", 1);
        EXPECT_EQ(d.control("Label1", 3).prop("Caption").toString(), "Nº.Movimiento");
    });
    abreDesde("Mclima01", [&](forms::Ventana& d) {
        elige(d, "RelCli", 1);
        EXPECT_EQ(rotulos(d), "De Razon Soc.|35|visible  A Razon Soc.|35|visible |0|oculta");
    });
}

// Each layout sizes the rows it touches: a number in a narrow box with a wide name beside it, a name in a
// wide box with a narrow one; the typed boxes keep their left, and the lookup image and the name box stand
// right of them, so that no row lays one control over another. The message for an empty box ends with its
// caption.
TEST_F(Relaciones, TheRelationSizesTheRowsWithoutOverlap) {
    const auto fila = [](forms::Ventana& d, int f) {
        forms::Control& tecleo = d.control("Text1", f);
        forms::Control& imagen = d.control("Image1", f);
        forms::Control& nombre = d.control("Text1", f + 1);
        EXPECT_LE(tecleo.Left() + tecleo.Width(), imagen.Left()) << f;
        EXPECT_LE(imagen.Left() + imagen.Width(), nombre.Left()) << f;
        return QString("%1/%2").arg(tecleo.Width()).arg(nombre.Width());
    };
    const struct {
        const char* modo;
        const char* opcion;
        int miembro;
        const char* filas;
    } casos[] = {
        {"Mclima01", "RelCli", 1, "3828/1164 3828/1164"},
        {"Mclima01", "RelCli", 2, "3828/1164 3828/1164"},
        {"Mclima01", "RelCli", 0, "948/4116 948/4116"},
        {"MSaldos", "RelSaldo", 1, "948/4116 948/4116 948/4116"},
        {"MSaldos", "RelSaldo", 2, "948/4116 948/4116"},
        {"MSaldos", "RelSaldo", 0, "948/4116 948/4116"},
    };
    for (const auto& caso : casos) {
        abreDesde(caso.modo, [&](forms::Ventana& d) {
            const int izquierda = d.control("Text1", 1).Left();
            if (caso.miembro == 0) elige(d, caso.opcion, 1);
            elige(d, caso.opcion, caso.miembro);
            QStringList filas{fila(d, 1), fila(d, 3)};
            if (d.control("Text1", 5).Visible()) filas << fila(d, 5);
            EXPECT_EQ(filas.join(' '), caso.filas) << caso.opcion << caso.miembro;
            EXPECT_EQ(d.control("Text1", 1).Left(), izquierda);
            if (QString(caso.opcion) == "RelCli" && caso.miembro == 0) {
                cajas(d, "00001", "");
                testkit::press(d, "Impresora");
                EXPECT_EQ(mensajes.prompts().value(mensajes.prompts().size() - 1),
                          "Es preciso especificar  A Numero");
                EXPECT_EQ(d.ActiveControl(), &d.control("Text1", 3));
            }
        });
    }
}

// In the extract mode the range rows take the captions of the extract type that holds the focus, or last
// held it: suppliers for the expenses and the investment goods, clients for the income; what the boxes hold
// stays. Before any type has had the focus the rows have no caption.
TEST_F(Relaciones, TheExtractTypeInFocusNamesTheRows) {
    abreDesde("MENUIH   ", [&](forms::Ventana& d) {
        const auto rotulos = [&] {
            return d.control("Label1", 1).prop("Caption").toString() + "|" +
                   d.control("Label1", 3).prop("Caption").toString();
        };
        EXPECT_EQ(rotulos(), "|");
        testkit::press(d, "Impresora");
        EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso especificar "});
        cajas(d, "00001", "00002", "00003");
        const struct {
            int miembro;
            const char* rotulos;
        } casos[] = {{1, "De Cliente|A  Cliente"},
                     {2, "De Proveedor|A  Proveedor"},
                     {1, "De Cliente|A  Cliente"},
                     {0, "De Proveedor|A  Proveedor"}};
        for (const auto& caso : casos) {
            d.control("TExtracto", caso.miembro).SetFocus();
            EXPECT_EQ(rotulos(), caso.rotulos) << caso.miembro;
        }
        d.control("TExtracto", 1).SetFocus();
        d.control("Text1", 1).SetFocus();
        EXPECT_EQ(rotulos(), "De Cliente|A  Cliente") << "the option left";
        EXPECT_EQ(testkit::boxText(d, 1) + testkit::boxText(d, 3) + testkit::boxText(d, 5),
                  "000010000200003");
    });
}

// Each relation's columns as the window shows them: caption, alignment and width of its own, the column after
// them filling what they leave of the grid, the rest hidden and untitled.
TEST_F(Movimientos, EachRelationInTheResultWindow) {
    const struct {
        const char* informe;
        int ranura;
        Columnas columnas;
    } casos[] = {
        {"GeneraRelConceptos", 302, {{" Número.", 1, 1000}, {"Concepto", 0, 6500}, {"Importe", 1, 1500}}},
        {"GeneraRelMovimientos",
         303,
         {{"Nº Mov.", 0, 700},
          {"Fecha", 1, 750},
          {"Nº Fac.", 1, 650},
          {"Nº Cli.", 1, 550},
          {"Nombre Cliente", 0, 2200},
          {"Concepto", 0, 2000},
          {"Facturado", 1, 1100},
          {"Ingresado", 1, 1100}}},
        {"GeneraRelMovCliente",
         303,
         {{"Fecha", 0, 900},
          {"Nº Mov.", 1, 800},
          {"Nº Fac.", 1, 800},
          {"Concepto", 0, 2900},
          {"Facturado", 1, 1300},
          {"Ingresado", 1, 1300},
          {"Saldo", 1, 1300}}},
        {"GeneraRelSaldos",
         303,
         {{"Nº Cliente", 0, 1000},
          {"Nombre Cliente", 0, 3500},
          {"Total Facturado", 1, 1700},
          {"Total Ingresado", 1, 1700},
          {"Total Saldo", 1, 1300}}},
        {"GeneraLibroSuplidosFecha",
         0,
         {{"Fec. Fac", 1, 700},
          {"Nº Doc.", 1, 1000},
          {"Tipo", 0, 1000},
          {"Cliente", 0, 2000},
          {"N.I.F.", 1, 1100},
          {"Descripción", 0, 2250},
          {"Total", 1, 1000}}},
        {"GeneraRelFacturas",
         205,
         {{"Número.", 1, 800},
          {"Fecha", 0, 1050},
          {"nº Cliente", 0, 1000},
          {"Cliente", 0, 2900},
          {"N.I.F.", 0, 1100},
          {"Base Imponible", 1, 1200},
          {"Total Factura", 1, 1200}}},
    };
    filas("Conceptos", {{"00001", "Alta", "250"}});
    filas("Suplidos", {{"K1", "000001", "A", "1", dia(1, 3), "00001", "Uno", "1", "1", "E"}});
    filas("Ingresos", {importes("K1", "000001", dia(1, 3), "1", "1")});
    abreDesde(
        "MSaldos",
        [&](forms::Ventana& d) {
            elige(d, "RelSaldo", 1);
            for (const auto& caso : casos) {
                SCOPED_TRACE(caso.informe);
                // The register by date reads its dates in the first and third boxes, the others a code first.
                const bool fechas = caso.informe == QLatin1String("GeneraLibroSuplidosFecha");
                cajas(d, fechas ? "01/03/01" : "00001", fechas ? "31/03/01" : "01/03/01", "31/03/01");
                const Rejilla r = informe(
                    [&] {
                        d.callByName(caso.informe, caso.ranura ? std::vector<rt::Variant>{caso.ranura}
                                                               : std::vector<rt::Variant>{});
                    },
                    9);
                ASSERT_TRUE(r.abierta);
                compruebaColumnas(r, caso.columnas);
            }
        },
        "K1");
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

} // namespace
} // namespace obrant::prueba
