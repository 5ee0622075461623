// The windows of returns 110 and 111 in their later layouts, with the complementary return, and of return 110
// in euros, as the library entry opens them: what tells them apart, the return kept in each one's table, the
// guards against another terminal, and the print buttons that only say why they print nothing.
#include "entorno_declaraciones.h"

#include "taxforms/declaraciones/ventana_declaracion.h"

#include "platform/forms/layout_check.h"
#include "platform/forms/screen.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/ventana.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include <QTest>

namespace fiscarn::prueba {
namespace {

using testkit::boxText;
using testkit::enterBox;
using testkit::press;
using testkit::typeInto;

struct Ventana {
    const char* entrada;
    const char* tabla;
    const char* periodo; // as the period box shows "1"
};

constexpr Ventana kVentanas[] = {
    {"N110Pa01", "N110", "1T"},
    {"N111Pa01", "N111", "01"},
    {"E110Pa01", "E110", "1T"},
};

using VentanaComplementaria = EntornoDeclaraciones;

TEST_F(VentanaComplementaria, EachLayoutOpensOnItsForm) {
    const struct {
        const char* entrada;
        const char* nombre;
        int tabla;
        const char* periodicidad;
        int alto;
        const char* modelo;
        const char* rendimientos;
        const char* documento;
        std::vector<int> barras;
        int cuentas;
        int sinCuentas;
        const char* columnaIV;
    } casos[] = {
        {"n110pa01",
         "N110Pa01",
         114,
         "Trimestral",
         18288,
         "110",
         "Rendimientos del trabajo, de determinadas actividades económicas, premios y determinadas "
         "imputaciones de renta",
         "Declaración - Documento de ingreso",
         {0, 1, 2, 3, 4, 5, 6},
         48,
         46,
         "Importe de las percepciones"},
        {"N111PA01",
         "N111Pa01",
         115,
         "Mensual",
         18288,
         "111",
         "Rendimientos del trabajo, de actividades profesionales, de actividades agrícolas y ganaderas y "
         "premios.",
         "Declaración - Documento de ingreso",
         {0, 1, 2, 3, 4, 5, 6},
         48,
         46,
         "Importe de las percepciones"},
        {"E110Pa01",
         "E110Pa01",
         120,
         "Trimestral",
         18800,
         "110",
         "Rendimientos del trabajo, de determinadas actividades económicas, premios y determinadas "
         "imputaciones de renta.",
         "Declaración - Documento de ingreso en euros",
         {0, 2, 3, 4, 5, 6, 7},
         46,
         48,
         "Contraprestaciones satisfechas"},
    };
    for (const auto& c : casos) {
        const QStringList abiertas = abre(c.entrada, [&](forms::Ventana& v) {
            EXPECT_EQ(v.HelpContextID(), 44001);
            EXPECT_EQ(forms::layoutFaults(v), QStringList());
            const forms::Control& pagina = v.control("Panel3d1");
            EXPECT_EQ(pagina.Width(), 9996);
            EXPECT_EQ(pagina.Height(), c.alto);
            const int vista = forms::ScreenHeight() - 400 - v.control("barra").Height();
            EXPECT_EQ(v.get<forms::ScrollBar>("VScroll1").Max(), -(c.alto - vista + 150));
            // The receipt number, the last box, stands at the document's foot: taking the focus it shows
            // above the button bar, not under it.
            enterBox(v, 56);
            const forms::Control& ultima = v.control("Text1", 56);
            EXPECT_LE(pagina.Top() + dynamic_cast<VentanaDeclaracion&>(v).PosicionCampo(56) + ultima.Height(),
                      vista);
            EXPECT_EQ(modulo().TablaModelo, c.tabla);
            EXPECT_EQ(modulo().Periodicidad, c.periodicidad);
            const auto rotulo = [&](int i) { return v.get<forms::Label>("Label1", i).Caption(); };
            EXPECT_EQ((QStringList{rotulo(1), rotulo(128), rotulo(90)}), QStringList(3, c.modelo));
            EXPECT_EQ(rotulo(4), c.rendimientos);
            EXPECT_EQ(rotulo(5), c.documento);
            EXPECT_EQ(rotulo(59), c.columnaIV);
            for (int i : c.barras) EXPECT_TRUE(v.findControl("Picture3", i)) << c.nombre << " strip " << i;
            EXPECT_TRUE(v.findControl("Image1", c.cuentas));
            EXPECT_FALSE(v.findControl("Image1", c.sinCuentas));
            EXPECT_EQ(v.indexes("Text1").size(), 56);
            // The bar's letters; Borrar says nothing when the pointer passes over it.
            QStringList letras;
            for (const char* boton : {"Grabar", "Cancela", "Borrar", "Pendientes", "Impresora", "Calculadora",
                                      "Mantenimiento", "Laser", "Salir"})
                letras << v.control(boton).prop("Caption").toString();
            EXPECT_EQ(letras, (QStringList{"&G", "&C", "&B", "&P", "&I", "&A", "&R", "&S", "&L"}));
            v.control("Grabar").fire(forms::Evento::MouseMove);
            v.control("Borrar").fire(forms::Evento::MouseMove);
            EXPECT_EQ(v.control("Grabar").ToolTipText(), " Graba los datos del modelo ");
            EXPECT_EQ(v.control("Borrar").ToolTipText(), "");
            press(v, "Salir");
        });
        EXPECT_EQ(abiertas, QStringList{c.nombre});
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A return is typed, worked out, saved with its mode, loaded and deleted in each layout; the euro window
// keeps two decimals. Box 22 adds the withholdings, box 24 is box 22 less box 23, the amount paid in follows
// it on the company's debit account, and a new return is signed on the working date.
TEST_F(VentanaComplementaria, AReturnIsSavedLoadedAndDeleted) {
    const struct {
        Ventana ventana;
        QStringList liquidacion; // boxes 40 to 43
    } casos[] = {
        {kVentanas[0], {"101", "20,25", "81", "81"}},
        {kVentanas[1], {"101", "20,25", "81", "81"}},
        {kVentanas[2], {"100,50", "20,25", "80,25", "80,25"}},
    };
    for (const auto& [ventana, liquidacion] : casos) {
        con(ventana.entrada, [&](VentanaDeclaracion& v) {
            eligeDeclaracion(v, "1", "1");
            EXPECT_EQ(boxText(v, 6), ventana.periodo);
            EXPECT_TRUE(modulo().ModeloNuevo);
            EXPECT_EQ(cajas(v, 50, 53), (QStringList{"Pamplona", "05", "Marzo", "2001"}));
            typeInto(v, 21, "100,5");
            typeInto(v, 41, "20,25");
            enterBox(v, 56);
            EXPECT_EQ(cajas(v, 40, 43), liquidacion);
            EXPECT_EQ(cajas(v, 44, 49), (QStringList{"", "X", "0049", "0002", "22", "2222222222"}));
            testkit::pressKey(v, Qt::Key_F8);
            EXPECT_EQ(modo(v), "MANUAL");
            press(v, "Grabar");
            EXPECT_EQ(boxText(v, 4), "");
        });
        const auto filas = this->filas(ventana.tabla, 43);
        ASSERT_EQ(filas.size(), 1u) << ventana.tabla;
        EXPECT_EQ(filas[0].mid(0, 7), (QStringList{"", "00001", "2001", ventana.periodo, "", "", "100,5"}));
        EXPECT_EQ(filas[0].mid(25, 5), liquidacion + QStringList{""});
        EXPECT_EQ(filas[0].mid(35, 4), (QStringList{"Pamplona", "05", "Marzo", "2001"}));
        EXPECT_EQ(filas[0][42], "M");
        con(ventana.entrada, [&](VentanaDeclaracion& v) {
            eligeDeclaracion(v, "1", "1");
            EXPECT_FALSE(modulo().ModeloNuevo);
            EXPECT_EQ(modo(v), "MANUAL");
            EXPECT_EQ(cajas(v, 40, 43), liquidacion);
            testkit::pressKey(v, Qt::Key_F8);
            EXPECT_EQ(modo(v), "AUTO");
            press(v, "Borrar");
            EXPECT_EQ(boxText(v, 4), "");
        });
        EXPECT_TRUE(this->filas(ventana.tabla, 4).empty()) << ventana.tabla;
        EXPECT_EQ(this->filas("Empresas", 1).size(), 2u);
    }
    // The euro layout's boxes are typed: it extracts nothing and says nothing of it.
    const QString bernal = "de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio 2001, periodo ";
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{sinPerceptores("00001", "1T"), grabada("el Modelo 110 " + bernal + "1T"),
                           sinPerceptores("00001", "01"), grabada("el Modelo 111 " + bernal + "01"),
                           grabada("el Modelo 110 en euros " + bernal + "1T")}));
}

// Cash and debit exclude each other, the nil and complementary marks toggle, the receipt number takes amount
// keys and is typed without a key; the picture beside the account boxes lists the company's accounts.
TEST_F(VentanaComplementaria, TheMarksTheReceiptAndTheAccounts) {
    for (const auto& [ventana, imagen] : {std::pair{"N110Pa01", 48}, std::pair{"E110Pa01", 46}}) {
        con(ventana, [&](VentanaDeclaracion& v) {
            typeInto(v, 56, "12a.5");
            EXPECT_EQ(boxText(v, 56), "12,5");
            mensajes.answer(forms::vbYes); // what the box took of the keys is kept as it is left
            eligeDeclaracion(v, "1", "1");
            // In automatic mode a result of 0 would take both payment marks off again.
            press(v, "Automatico");
            typeInto(v, 44, "a");
            EXPECT_EQ(cajas(v, 44, 45), (QStringList{"X", ""}));
            typeInto(v, 45, "b");
            EXPECT_EQ(cajas(v, 44, 45), (QStringList{"", "X"}));
            typeInto(v, 54, "c");
            typeInto(v, 55, "d");
            EXPECT_EQ(cajas(v, 54, 55), (QStringList{"X", "X"}));
            testkit::typeKeys(v, "e");
            EXPECT_EQ(boxText(v, 55), "");
            const testkit::LookupList cuentas =
                testkit::pickFromLookup([&] { press(v, "Image1", imagen); }, "2100");
            EXPECT_EQ(cuentas.title, "Consulta de Cuentas Bancarias") << ventana;
            EXPECT_EQ(cajas(v, 46, 49), (QStringList{"2100", "0001", "11", "1111111111"})) << ventana;
        });
    }
    const QString tomado =
        QStringLiteral("No se ha admitido todo lo tecleado: la casilla admite una cifra sin "
                       "signo, con dos decimales como mucho, y se ha quedado en «12,5». ¿La "
                       "deja así?");
    EXPECT_EQ(mensajes.prompts(), (QStringList{tomado, sinPerceptores("00001", "1T"), tomado}));
}

// Two terminals take the same new company, then the same new return: the second save is refused for the
// company with nothing written, and for the return with the company written and the window emptied.
TEST_F(VentanaComplementaria, ASaveRefusesWhatAnotherTerminalCreatedMeanwhile) {
    int codigo = 7;
    for (const Ventana& ventana : kVentanas) {
        const QString empresa = QString::number(++codigo);
        con(ventana.entrada, [&](VentanaDeclaracion& v) {
            eligeDeclaracion(v, empresa, "1");
            typeInto(v, 8, "Nueva, S.A.");
            otroTerminal(rutaEmpresas(),
                         QStringLiteral("INSERT INTO Empresas (campo0, campo5) VALUES ('%1', 'Otra, S.L.')")
                             .arg(empresa.rightJustified(5, u'0')));
            mensajes.answer(forms::vbOK);
            press(v, "Grabar");
            EXPECT_EQ(v.control("Text1", 4).ForeColor(), 0x0000FFu);
            EXPECT_EQ(boxText(v, 8), "Nueva, S.A.");
        });
        EXPECT_TRUE(filas(ventana.tabla, 4).empty()) << ventana.tabla;
        con(ventana.entrada, [&](VentanaDeclaracion& v) {
            eligeDeclaracion(v, "1", "2");
            typeInto(v, 18, "948000000");
            otroTerminal(rutaTribel(), QStringLiteral("INSERT INTO %1 (campo1, campo2, campo3, campo4) "
                                                      "VALUES ('00001', '2001', '%2', '7')")
                                           .arg(ventana.tabla, boxText(v, 6)));
            mensajes.answer(forms::vbOK);
            press(v, "Grabar");
            EXPECT_EQ(boxText(v, 4), "");
        });
        const auto filas = this->filas(ventana.tabla, 5);
        ASSERT_EQ(filas.size(), 1u) << ventana.tabla;
        EXPECT_EQ(filas[0][4], "7") << "the other terminal's return stays";
        EXPECT_EQ(this->filas("Empresas", 16)[0][15], "948000000");
        tribel->Execute(QStringLiteral("DELETE * FROM %1").arg(ventana.tabla));
        empresas->Execute("UPDATE Empresas SET campo15 = '948123456' WHERE campo0 = '00001'");
    }
    QStringList avisos;
    for (int i = 0; i < 3; ++i) {
        avisos
            << "Otro terminal ha grabado la empresa:  OTRA, S.L.  con su mismo código. Por favor cambielo.";
        // The new company has no payees to look for; company 1 has none in February.
        if (i == 1) avisos << sinPerceptores("00001", "02");
        avisos << "Otro terminal ha grabado este modelo antes que usted.\rSe cancelarán los cambios";
    }
    EXPECT_EQ(mensajes.prompts(), avisos);
}

// Impresora and Laser say that the layout prints nothing, and leave the return and the window as they were.
TEST_F(VentanaComplementaria, ThePrintButtonsOnlySayPrintingIsUnavailable) {
    const struct {
        Ventana ventana;
        const char* impresora;
        const char* laser;
    } casos[] = {
        {kVentanas[0],
         "Impresión del modelo 110 no disponible por falta de existencia en la Agencia Tributaria.",
         "Impresión del modelo 110 no disponible por falta de envio de PDF por la Agencia Tributaria."},
        {kVentanas[1],
         "Impresión del modelo 111 no disponible por falta de existencia en la Agencia Tributaria.",
         "Impresión del modelo 111 no disponible por falta de envio de PDF por la Agencia Tributaria."},
        {kVentanas[2],
         "Impresión del modelo 110 en Euros, no disponible por falta de existencia en la Agencia Tributaria.",
         "Impresión del modelo 110 en Euros, no disponible por falta de envio de PDF por la Agencia "
         "Tributaria."},
    };
    for (const auto& [ventana, impresora, laser] : casos) {
        tribel->Execute(QStringLiteral("INSERT INTO %1 (campo1, campo2, campo3, campo6) "
                                       "VALUES ('00001', '2001', '%2', '5')")
                            .arg(ventana.tabla, ventana.periodo));
        const auto antes = filas(ventana.tabla, 43);
        con(ventana.entrada, [&](VentanaDeclaracion& v) {
            eligeDeclaracion(v, "1", "1");
            typeInto(v, 21, "9");
            enterBox(v, 56);
            const QStringList vistas = cajas(v, 1, 56);
            for (int i = 0; i < 3; ++i) mensajes.answer(forms::vbOK);
            press(v, "Impresora");
            press(v, "Laser");
            press(v, "VerErrorLaser");
            EXPECT_EQ(cajas(v, 1, 56), vistas);
        });
        EXPECT_EQ(filas(ventana.tabla, 43), antes) << ventana.tabla;
        EXPECT_EQ(mensajes.prompts().mid(mensajes.prompts().size() - 3),
                  (QStringList{impresora, laser, "No Existen Errores en la Impresión en Laser "}));
    }
}

} // namespace
} // namespace fiscarn::prueba
