#include "entorno_contable.h"

#include "platform/forms/buttons.h"
#include "testkit/failing_table.h"
#include "testkit/window_actions.h"

#include <QFile>

namespace obrant::prueba {
namespace {

const rt::Variant N = rt::Null;
const QString kSinDatos = "No existen datos para estas especificaciones";

// Clients "Alfa" to "Zeta" and one without a name; trade names "Alfa" to "Zorro", one without a name, and
// "Omega" of a client (00008) the client table does not hold; client 00009 has no trade-name row.
class ListadosClientes : public EntornoContable {
protected:
    ListadosClientes() {
        clientes({{"00001", "Alfa", "Mayor 1", "46001", "Valencia", "961000001", N, "A00000001"},
                  {"00002", "beta", "Mar 2", "46002", "Alzira", "961000002", N, "B00000002"},
                  {"00003", "D", "Sol 3", "46003", "Sueca", "961000003", N, "C00000003"},
                  {"00004", "Delta", "Luna 4", "46004", "Gandia", "961000004", N, "D00000004"},
                  {"00005", "Ñandú", "Rio 5", "46005", "Xativa", "961000005", N, "E00000005"},
                  {"00006", "Zeta", "Paz 6", "46006", "Denia", "961000006", N, "F00000006"},
                  {"00007", "Gamma", "Olmo 7", "46007", "Oliva", "961000007", N, "G00000007"},
                  {"00009", N, "Pino 9", "46009", "Jativa", "961000009", N, "H00000009"}});
        comerciales({{"00004", N, "Delta", "0049", "0004", "44", "0000000004"},
                     {"00001", N, "Alfa", "2100", "0001", "11", "0000000001"},
                     {"00005", N, "Ñu", "0182", "0005", "55", "0000000005"},
                     {"00002", N, "Beta", "2100", "0002", "22", "0000000002"},
                     {"00003", N, "D", "0049", "0003", "33", "0000000003"},
                     {"00006", N, "Zorro", "0182", "0006", "66", "0000000006"},
                     {"00007", N, N, "3058", "0007", "77", "0000000007"},
                     {"00008", N, "Omega", "3058", "0008", "88", "0000000008"}});
        domicilios({{"00006", "Zeta", "Paz 6", "46006", "Denia", "961000006"},
                    {"00001", "Alfa", "Mayor 1", "46001", "Valencia", "961000001"},
                    {"00002", "beta", "Mar 2", "46002", "Alzira", "961000002"},
                    {"00004", "Delta", "Luna 4", "46004", "Gandia", "961000004"},
                    {"00003", "D", "Sol 3", "46003", "Sueca", "961000003"},
                    {"00005", "Ñandú", "Rio 5", "46005", "Xativa", "961000005"},
                    {"00009", N, "Pino 9", "46009", "Jativa", "961000009"}});
    }

    // The bounds put into the boxes as the accounting window leaves them, without the checks of leaving a
    // box.
    static void cajas(forms::Ventana& d, const QString& desde, const QString& hasta,
                      const QString& inicio = {}) {
        d.control("Text1", 1).setProp("Text", desde);
        d.control("Text1", 2).setProp("Text", inicio);
        d.control("Text1", 3).setProp("Text", hasta);
    }
    static void relacion(forms::Ventana& d, int RelCli) {
        d.get<forms::OptionButton>("RelCli", RelCli).SetValue(true);
    }
};

// What a listing ends in: the rows of its window (first two fields), "vacía" for an empty window, the
// message, or nothing.
QString desenlace(const Rejilla& r, const QStringList& mensajes) {
    if (!mensajes.isEmpty()) return mensajes.join('|');
    if (!r.abierta) return "nada";
    if (r.filas.empty()) return "vacía";
    QStringList filas;
    for (const QStringList& f : r.filas) filas << f.join('/');
    return filas.join(' ');
}

// The two listings of the management database: the trade names in the range trimmed (blanks around the
// bounds ignored), the company names in the range as typed (a blank before a bound counts); names compared
// upper-cased by character code, so that "D" ends the range before "Delta" and "Ñ" sorts after "Z"; the
// client code plays no part whatever the relation chosen.
TEST_F(ListadosClientes, ManagementListingsByName) {
    const struct {
        const char* listado;
        const char* desde;
        const char* hasta;
        const char* esperado;
    } casos[] = {
        {"Banco", "b", "d", "Beta/00002 D/00003"},
        {"Banco", "", "", "/00007"},
        {"Banco", "alfa", " alfa", "Alfa/00001"},
        {"Banco", "00001", "00100", "No existen datos para estas especificaciones"},
        {"Banco", "a", "zzzz", "Alfa/00001 Beta/00002 D/00003 Delta/00004 /00008 Zorro/00006"},
        {"Domicilio", "b", "d", "beta/00002 D/00003"},
        {"Domicilio", "", "", "/00009"},
        {"Domicilio", "alfa", " alfa", "vacía"},
        {"Domicilio", "A", "ZZ", "Alfa/00001 beta/00002 D/00003 Delta/00004 Zeta/00006"},
    };
    abreDesde("Mclima01", [&](forms::Ventana& d) {
        for (const auto& caso : casos) {
            cajas(d, caso.desde, caso.hasta);
            const int antes = mensajes.prompts().size();
            const Rejilla r = informe([&] { d.callByName(QString("GeneraListadoClientes") + caso.listado); });
            EXPECT_EQ(desenlace(r, mensajes.prompts().mid(antes)), QString::fromUtf8(caso.esperado))
                << caso.listado << " [" << caso.desde << "] [" << caso.hasta << "]";
        }
    });
}

// The listings of the client table, from the print button by the relation chosen, the boxes completed as
// they are left: codes padded and sought, a company name giving the code the walk starts at, a trade name
// its client's code.
TEST_F(ListadosClientes, ThePrintButtonListsTheRelationChosen) {
    abreDesde("Mclima01", [&](forms::Ventana& d) {
        escribe(d, 1, "2");
        escribe(d, 3, "4");
        EXPECT_EQ(testkit::boxText(d, 1) + " " + testkit::boxText(d, 2), "00002 beta");
        EXPECT_EQ(testkit::boxText(d, 3) + " " + testkit::boxText(d, 4), "00004 Delta");
        Rejilla r = informe([&] { testkit::press(d, "Impresora"); }, 8);
        EXPECT_EQ(r.titulo, "Listado de Clientes por Nº de Cliente     31/03/2001");
        EXPECT_EQ(r.filas,
                  (Filas{{"00002", "Beta", "Alzira", "961000002", "2100", "0002", "22", "0000000002"},
                         {"00003", "D", "Sueca", "961000003", "0049", "0003", "33", "0000000003"},
                         {"00004", "Delta", "Gandia", "961000004", "0049", "0004", "44", "0000000004"}}));

        relacion(d, 1);
        cajas(d, "", "", "");
        escribe(d, 1, " BETA");
        EXPECT_EQ(testkit::boxText(d, 2), "00002") << "the code of the company name typed";
        escribe(d, 3, "zz");
        r = informe([&] { testkit::press(d, "Impresora"); }, 6);
        EXPECT_EQ(r.titulo, "Listado de Clientes por Razon Social     31/03/2001");
        EXPECT_EQ(r.filas, (Filas{{"beta", "00002", "Mar 2", "Alzira", "46002", "961000002"},
                                  {"D", "00003", "Sol 3", "Sueca", "46003", "961000003"},
                                  {"Delta", "00004", "Luna 4", "Gandia", "46004", "961000004"},
                                  {"Zeta", "00006", "Paz 6", "Denia", "46006", "961000006"},
                                  {"Gamma", "00007", "Olmo 7", "Oliva", "46007", "961000007"}}))
            << "in code order, from 00002; Ñandú sorts after zz";

        relacion(d, 2);
        // A trade name gives the code of its row in the trade-name table, also of a client the client
        // table does not hold; a client's address is no trade name.
        const std::pair<const char*, const char*> comerciales[] = {
            {"delta", "00004"}, {" OMEGA ", "00008"}, {"Mayor 1", ""}};
        for (const auto& [nombre, codigo] : comerciales) {
            cajas(d, "", "", "");
            escribe(d, 1, nombre);
            EXPECT_EQ(testkit::boxText(d, 2), codigo) << nombre;
        }
        cajas(d, "  b ", " d ");
        r = informe([&] { testkit::press(d, "Impresora"); }, 8);
        EXPECT_EQ(r.titulo, "Listado de Clientes por Nombre Comercial     31/03/2001");
        EXPECT_EQ(r.filas,
                  (Filas{{"Beta", "00002", "B00000002", "961000002", "2100", "0002", "22", "0000000002"},
                         {"D", "00003", "C00000003", "961000003", "0049", "0003", "33", "0000000003"}}));
    });
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The edges of each range of the client table: both bounds included; by code the walk ends at the first
// code out of range, an empty lower bound starting at the first client and an empty upper one listing
// nothing; by company name the walk starts at the second box's code and compares without regard to case; a
// client of no trade-name row, or a trade name of no client, shows its own code and nothing of another's.
TEST_F(ListadosClientes, RangesOfTheClientTable) {
    const struct {
        const char* listado;
        const char* desde;
        const char* inicio;
        const char* hasta;
        const char* esperado;
    } casos[] = {
        {"Codigo", "00003", "", "00005", "00003/D 00004/Delta 00005/Ñu"},
        {"Codigo", "", "", "00002", "00001/Alfa 00002/Beta"},
        {"Codigo", "00001", "", "", "No existen datos para estas especificaciones"},
        {"Codigo", "00007", "", "00009", "00007/ 00009/"},
        {"Codigo", "00010", "", "00020", "nada"},
        {"Razon", "a", "00002", "d", "beta/00002 D/00003"},
        {"Razon", "A", "", "D", "Alfa/00001 beta/00002 D/00003"},
        {"Razon", "ñ", "", "ñz", "Ñandú/00005"},
        {"Razon", " a", "", " zz", "No existen datos para estas especificaciones"},
        {"Razon", "a", "00010", "z", "nada"},
        {"Nombre", "delta", "", "OMEGA", "Delta/00004 /00008"},
        {"Nombre", "x", "", "y", "No existen datos para estas especificaciones"},
    };
    abreDesde("Mclima01", [&](forms::Ventana& d) {
        for (const auto& caso : casos) {
            cajas(d, QString::fromUtf8(caso.desde), QString::fromUtf8(caso.hasta), caso.inicio);
            const int antes = mensajes.prompts().size();
            const Rejilla r = informe([&] { d.callByName(QString("GeneraListadoClientes") + caso.listado); });
            EXPECT_EQ(desenlace(r, mensajes.prompts().mid(antes)), QString::fromUtf8(caso.esperado))
                << caso.listado << " [" << caso.desde << "] [" << caso.hasta << "]";
        }
        cajas(d, "00007", "00009");
        EXPECT_EQ(informe([&] { d.callByName("GeneraListadoClientesCodigo"); }, 8).filas,
                  (Filas{{"00007", "", "Oliva", "961000007", "3058", "0007", "77", "0000000007"},
                         {"00009", "", "Jativa", "961000009", "", "", "", ""}}));
        cajas(d, "n", "p");
        const Filas sinCliente{{"", "00008", "", "", "", "", "", ""}};
        EXPECT_EQ(informe([&] { d.callByName("GeneraListadoClientesNombre"); }, 8).filas, sinCliente);
        EXPECT_EQ(informe([&] { d.callByName("GeneraListadoClientesBanco"); }, 8).filas, sinCliente);
    });
}

// Each layout's columns as the window shows them: caption, alignment and width of its own, then the filler
// column taking what they leave of the grid, the rest hidden and untitled; the title follows the relation
// chosen, whichever listing runs.
TEST_F(ListadosClientes, EachLayoutInTheResultWindow) {
    const Columnas banco{{"Nombre Comercial", 0, 3200},
                         {"Codigo", 1, 750},
                         {"C.I.F.", 0, 1100},
                         {"Teléfono", 0, 1200},
                         {"Banco", 1, 700},
                         {"Sucursal", 1, 700},
                         {"D.C.", 1, 400},
                         {"Cuenta", 1, 1150}};
    const Columnas domicilio{{"Razon Social", 0, 2600}, {"Codigo", 0, 750},    {"Direccion", 0, 2400},
                             {"Población", 0, 1900},    {"C. Postal", 1, 750}, {"Teléfono", 1, 1000}};
    const Columnas codigo{
        {"Codigo", 1, 700}, {"Nombre Comercial", 0, 2200}, {"Poblacion", 0, 2200}, {"Telefono", 1, 1100},
        {"Banco", 1, 600},  {"Sucursal", 1, 800},          {"D.C", 1, 500},        {"Cuenta", 1, 1100}};
    const struct {
        const char* listado;
        int RelCli;
        const Columnas& columnas;
        const char* titulo;
    } casos[] = {
        {"Banco", 2, banco, "Nombre Comercial"},  {"Domicilio", 1, domicilio, "Razon Social"},
        {"Codigo", 1, codigo, "Razon Social"},    {"Razon", 0, domicilio, "Nº de Cliente"},
        {"Nombre", 2, banco, "Nombre Comercial"},
    };
    abreDesde("Mclima01", [&](forms::Ventana& d) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.listado);
            relacion(d, caso.RelCli);
            cajas(d, caso.listado == QLatin1String("Codigo") ? "00001" : "a",
                  caso.listado == QLatin1String("Codigo") ? "00002" : "b");
            const Rejilla r = informe([&] { d.callByName(QString("GeneraListadoClientes") + caso.listado); });
            ASSERT_TRUE(r.abierta);
            EXPECT_EQ(r.titulo,
                      "Listado de Clientes por " + QString::fromUtf8(caso.titulo) + "     31/03/2001");
            compruebaColumnas(r, caso.columnas);
        }
    });
}

// Every listing empties the work table in the transaction that fills it: a listing after another shows its
// own rows only, and one that fails half-way is told and leaves the rows of the one before.
TEST_F(ListadosClientes, EachListingReplacesTheRowsOfTheOneBefore) {
    abreDesde("Mclima01", [&](forms::Ventana& d) {
        cajas(d, "00001", "00004");
        EXPECT_EQ(informe([&] { d.callByName("GeneraListadoClientesCodigo"); }).filas.size(), 4);
        cajas(d, "b", "d");
        const Filas razon{{"beta", "00002"}, {"D", "00003"}};
        EXPECT_EQ(informe([&] { d.callByName("GeneraListadoClientesRazon"); }).filas, razon);
        EXPECT_EQ(informe([&] { d.callByName("GeneraListadoClientesDomicilio"); }).filas, razon);
        {
            const testkit::FailingTable falla(sesion.session.RutaDatos + "CONTA.MDB", "Listado", "INSERT",
                                              "NEW.campo1 = '00003'");
            EXPECT_FALSE(informe([&] { d.callByName("GeneraListadoClientesBanco"); }).abierta);
            EXPECT_FALSE(informe([&] { d.callByName("GeneraListadoClientesNombre"); }).abierta);
        }
        EXPECT_EQ(mensajes.prompts().size(), 2) << "each failure in the error box";
        EXPECT_EQ(trabajo(), razon);
        cajas(d, "00001", "00001");
        EXPECT_EQ(informe([&] { d.callByName("GeneraListadoClientesCodigo"); }).filas,
                  (Filas{{"00001", "Alfa"}}));
        cajas(d, "00001", "");
        EXPECT_FALSE(informe([&] { d.callByName("GeneraListadoClientesCodigo"); }).abierta);
        EXPECT_EQ(mensajes.prompts().last(), kSinDatos);
        EXPECT_EQ(trabajo(), Filas()) << "a selection of nothing leaves the work table empty";
    });
}

// Without clients the listings of the client table end without a word; without its management database a
// listing shows one error box and nothing else; an empty MAse_clientes ends the bank listing without a
// word.
TEST_F(ListadosClientes, MissingDataEndsQuietlyOrInOneErrorBox) {
    abreDesde("Mclima01", [&](forms::Ventana& d) {
        cajas(d, "", "zzzzz");
        comerciales({});
        EXPECT_EQ(desenlace(informe([&] { d.callByName("GeneraListadoClientesBanco"); }), mensajes.prompts()),
                  "nada");
        clientes({});
        for (const char* listado : {"Codigo", "Razon", "Nombre"})
            EXPECT_EQ(desenlace(informe([&] { d.callByName(QString("GeneraListadoClientes") + listado); }),
                                mensajes.prompts()),
                      "nada")
                << listado;
        gestion->Close();
        ASSERT_TRUE(QFile::remove(sesion.session.RutaDatos + "E00001GE.MDB"));
        EXPECT_FALSE(informe([&] { d.callByName("GeneraListadoClientesDomicilio"); }).abierta);
        EXPECT_EQ(mensajes.prompts().size(), 1);
    });
}

} // namespace
} // namespace obrant::prueba
