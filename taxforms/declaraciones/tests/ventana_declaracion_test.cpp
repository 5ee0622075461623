// The windows of returns 110 and 111 as the library entry opens them: the boxes, the save of the company and
// the return, the guard against another terminal, delete and empty, the bar's buttons.
#include "entorno_declaraciones.h"

#include "taxforms/declaraciones/ventana_declaracion.h"

#include "store/schema/campos.h"

#include "platform/forms/buttons.h"
#include "platform/forms/message_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/ventana.h"
#include "testkit/failing_table.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QTest>

namespace fiscarn::prueba {
namespace {

using testkit::boxText;
using testkit::enterBox;
using testkit::press;
using testkit::typeInto;

using VentanaDeclaraciones = EntornoDeclaraciones;

TEST_F(VentanaDeclaraciones, EachReturnOpensOnItsLayout) {
    const struct {
        const char* entrada;
        const char* nombre;
        int ayuda;
        bool laser;
        const char* periodicidad;
        int tabla;
    } casos[] = {{"M110Pa01", "M110Pa01", 44001, true, "Trimestral", 4},
                 {"M111Pa01", "M111pa01", 12000, false, "Mensual", 21}};
    for (const auto& c : casos) {
        const QStringList abiertas = abre(c.entrada, [&](forms::Ventana& v) {
            EXPECT_EQ(v.Name(), c.nombre);
            EXPECT_EQ(v.HelpContextID(), c.ayuda);
            EXPECT_EQ(v.Width(), 9600);
            EXPECT_EQ(v.control("Panel3d1").Top(), 0);
            EXPECT_EQ(v.control("Panel3d1").Left(), -300);
            EXPECT_EQ(v.control("Panel3d1").Height(), 19500);
            EXPECT_EQ(v.findControl("Laser") != nullptr, c.laser);
            EXPECT_EQ(v.findControl("VerErrorLaser") != nullptr, c.laser);
            EXPECT_EQ(modo(v), "AUTO");
            EXPECT_EQ(cajas(v, 1, 4),
                      (QStringList{"Madrid-Centro            ", "Retiro              ", "28011", ""}));
            EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 4));
            EXPECT_EQ(modulo().Periodicidad, c.periodicidad);
            EXPECT_EQ(modulo().TablaModelo, c.tabla);
            for (int i = 0; i < 7; ++i) EXPECT_TRUE(v.findControl("Picture3", i)) << i;
            press(v, "Salir");
        });
        EXPECT_EQ(abiertas, QStringList{c.nombre});
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A known company fills the declarant; a period without a return is extracted from the payees in automatic
// mode, summed and signed on the working date. The mend: the total and the payment part waited for the next
// box left.
TEST_F(VentanaDeclaraciones, ANewPeriodIsExtractedSummedAndSigned) {
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "2");
        EXPECT_EQ(boxText(v, 4), "00001");
        EXPECT_EQ(boxText(v, 5), "2001");
        EXPECT_EQ(boxText(v, 6), "2T");
        EXPECT_EQ(cajas(v, 7, 8), (QStringList{"B12345674", "Zapatería Bernal, S.L."}));
        EXPECT_EQ(v.get<forms::Label>("Label2").Caption(), "Zapatería Bernal, S.L.");
        EXPECT_EQ(cajas(v, 19, 21), (QStringList{"1", "100000", "15000"}));
        EXPECT_EQ(cajas(v, 52, 55), (QStringList{"Pamplona", "05", "Marzo", "2001"}));
        EXPECT_TRUE(modulo().ModeloNuevo);
        EXPECT_EQ(boxText(v, 43), "15000");
        EXPECT_EQ(boxText(v, 47), "15000");
        EXPECT_EQ(cajas(v, 44, 46), (QStringList{"", "", "X"}));
        EXPECT_EQ(cajas(v, 48, 51), (QStringList{"0049", "0002", "22", "2222222222"}));
    });
    con("M111Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "7");
        EXPECT_EQ(boxText(v, 6), "07");
        EXPECT_EQ(cajas(v, 19, 21), (QStringList{"1", "2000", "300"}));
        EXPECT_EQ(cajas(v, 37, 39), (QStringList{"1", "500", "100"}));
    });
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A figure of the return typed or pasted is a figure or nothing: a typographic minus, an exponent, a sign in
// front or a third decimal is refused whole.
TEST_F(VentanaDeclaraciones, AFigureTypedOrPastedIsAFigureOrNothing) {
    const struct {
        const char* pegado;
        const char* queda;
    } casos[] = {{"\u2212500", ""}, {"1e3", ""}, {"+500", ""}, {"500,125", ""}, {"500,12", "500,12"}};
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "2");
        for (const auto& c : casos) {
            testkit::setBox(v, 20, "");
            testkit::pasteInto(v, "Text1", 20, QString::fromUtf8(c.pegado));
            EXPECT_EQ(boxText(v, 20), c.queda) << c.pegado;
        }
        mensajes.answer(forms::vbYes); // the pasted figure the box took is kept as it is left
        testkit::setBox(v, 19, "");
        testkit::typeInto(v, 19, "-7");
        EXPECT_EQ(boxText(v, 19), "7") << "no sign in a count of payees";
    });
}

// The mend: in January of the next year every layout proposed the working date's year for the return, and a
// save right after the extraction stored no total and no amount to pay. The empty year box proposes the year
// of the tax-forms database in use; a new period is extracted from its payees and summed at once; the
// signature is the working date's.
TEST_F(VentanaDeclaraciones, InTheNextYearAReturnIsOfTheYearInUseAndWhole) {
    fechaTrabajo = rt::DateSerial(2002, 1, 20);
    const struct {
        const char* entrada;
        const char* tecla;
        bool extrae;
    } casos[] = {{"M110Pa01", "2", true},
                 {"M111Pa01", "4", true},
                 {"N110Pa01", "2", true},
                 {"N111Pa01", "4", true},
                 {"E110Pa01", "2", false}};
    QStringList avisos;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        int total = 0;
        int importe = 0;
        int campos = 0;
        con(c.entrada, [&](VentanaDeclaracion& v) {
            const DisenoDeclaracion& d = v.diseno();
            // The mark, the key and the year, the boxes from 19 on, the mode.
            campos = d.cajas - 13;
            total = d.cajaResultado > 0 ? d.cajaResultado : d.cajaTotal;
            importe = d.indices.ImporteI;
            eligeDeclaracion(v, "1", c.tecla);
            EXPECT_EQ(boxText(v, 5), "2001");
            EXPECT_EQ(boxText(v, d.indices.CampoFecha + 1), "Enero");
            EXPECT_EQ(boxText(v, d.indices.CampoFecha + 2), "2002");
            if (c.extrae) {
                EXPECT_EQ(cajas(v, 19, 21), (QStringList{"1", "100000", "15000"}));
                EXPECT_EQ(boxText(v, total), "15000");
                EXPECT_EQ(boxText(v, importe), "15000");
            }
            avisos << grabada(
                QStringLiteral("el %1 de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio 2001, "
                               "periodo %2")
                    .arg(QString::fromUtf8(d.titulo), boxText(v, 6)));
            press(v, "Grabar");
            EXPECT_EQ(boxText(v, 4), "");
        });
        const std::vector<QStringList> guardadas = filas(QString(c.entrada).left(4).toUpper(), campos);
        ASSERT_EQ(guardadas.size(), 1u);
        EXPECT_EQ(guardadas[0][2], "2001");
        if (c.extrae) {
            EXPECT_EQ(guardadas[0][total - 15], "15000") << "the total";
            EXPECT_EQ(guardadas[0][importe - 15], "15000") << "the amount to pay";
        }
    }
    EXPECT_EQ(mensajes.prompts(), avisos);
}

// The mend: the extraction read the payees of the database in use whatever year the return named. A year
// without a tax-forms database extracts nothing and says so; another year's database gives its own payees;
// a return whose sections were extracted for another year than its year box says is not saved.
TEST_F(VentanaDeclaraciones, TheExtractionReadsTheYearTheReturnNames) {
    fechaTrabajo = rt::DateSerial(2002, 1, 20);
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        typeInto(v, 4, "1");
        enterBox(v, 5);
        typeInto(v, 5, "2002");
        typeInto(v, 6, "2");
        enterBox(v, 19);
        EXPECT_EQ(cajas(v, 19, 21), (QStringList{"", "", ""}));
        EXPECT_EQ(mensajes.prompts(), QStringList{sinBaseDelAnio("2002")});
        // 2002's database, as choosing 2002 as the working year and its transfer make it.
        namespace man190 = campos::Man190;
        testkit::buildTables(programa.dataFolder(), "TRIBEL02.MDB", schema::DatabaseKind::TaxForms,
                             {{"Man190",
                               {testkit::rowWith(101, {{man190::campo0, "00001"},
                                                       {man190::campo1, "11111111H"},
                                                       {man190::campo2, "2002"},
                                                       {man190::campo3, "A"},
                                                       {man190::campo4, "01"},
                                                       {man190::campo5, "1"},
                                                       {man190::campo25, "4000"},
                                                       {man190::campo26, "600"}})}}});
        testkit::pressKey(v, Qt::Key_F5);
        EXPECT_EQ(cajas(v, 19, 21), (QStringList{"1", "4000", "600"}));
        EXPECT_EQ(boxText(v, 43), "600");
        // The year changed after the extraction: nothing is saved until the sections are the year's.
        typeInto(v, 5, "2001");
        press(v, "Grabar");
        ASSERT_EQ(mensajes.prompts(),
                  (QStringList{
                      sinBaseDelAnio("2002"),
                      "Las casillas de la liquidación son del ejercicio 2002, y la declaración es del "
                      "ejercicio 2001: no se ha grabado nada. Pulse F5 para extraerlas del ejercicio 2001, "
                      "o escriba 2002 en el ejercicio."}));
        EXPECT_EQ(mensajes.messages()[1].style, forms::vbExclamation);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 5));
        EXPECT_EQ(cajas(v, 19, 21), (QStringList{"1", "4000", "600"}));
        EXPECT_TRUE(filas("M110", 4).empty());
        testkit::pressKey(v, Qt::Key_F5);
        EXPECT_EQ(cajas(v, 19, 21), (QStringList{"1", "100000", "15000"}));
        press(v, "Grabar");
        EXPECT_EQ(boxText(v, 4), "");
    });
    EXPECT_EQ(filas("M110", 7),
              (std::vector<QStringList>{{"", "00001", "2001", "2T", "1", "100000", "15000"}}));
}

// Grabar writes the company row and the return row and empties the window; the return comes back as stored,
// its mode and its printed mark kept.
TEST_F(VentanaDeclaraciones, TheSaveWritesTheCompanyAndTheReturn) {
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "2");
        typeInto(v, 18, "948000000");
        press(v, "Automatico");
        EXPECT_EQ(modo(v), "MANUAL");
        typeInto(v, 21, "123,5");
        press(v, "Grabar");
        EXPECT_EQ(cajas(v, 4, 6), (QStringList{"", "", ""}));
        EXPECT_EQ(boxText(v, 1), "Madrid-Centro            ");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 4));
        EXPECT_EQ(modo(v), "MANUAL") << "emptying keeps the mode";
    });
    const auto m110 = filas("M110", 42);
    ASSERT_EQ(m110.size(), 1u);
    EXPECT_EQ(m110[0].mid(0, 7), (QStringList{"", "00001", "2001", "2T", "1", "100000", "123,5"}));
    EXPECT_EQ(m110[0][41], "M");
    EXPECT_EQ(filas("Empresas", 16)[0][15], "948000000");
    tribel->Execute("UPDATE M110 SET campo0 = 'I'");

    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "2");
        EXPECT_FALSE(modulo().ModeloNuevo);
        EXPECT_EQ(modo(v), "MANUAL");
        EXPECT_EQ(boxText(v, 21), "123,5");
        typeInto(v, 22, "4");
        press(v, "Grabar");
    });
    EXPECT_EQ(filas("M110", 8)[0], (QStringList{"I", "00001", "2001", "2T", "1", "100000", "123,5", "4"}));
    const QString guardada =
        grabada("el Modelo 110 de la empresa 00001 (Zapatería Bernal, S.L.), ejercicio 2001, periodo 2T");
    ASSERT_EQ(mensajes.prompts(), (QStringList{guardada, guardada}));
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbInformation);
}

// The mend: an error inside the save answered success, and Grabar emptied the window. Neither row is
// written, the company row in the other database file neither, and the window keeps its boxes and says why;
// the save tried again stores both. The euro window has a table of its own now.
TEST_F(VentanaDeclaraciones, ASaveThatFailsWritesNothingAndKeepsTheBoxes) {
    for (const auto& [ventana, tabla] : {std::pair{"M110Pa01", "M110"}, std::pair{"E110Pa01", "E110"}}) {
        con(ventana, [&](VentanaDeclaracion& v) {
            eligeDeclaracion(v, "9", "2");
            typeInto(v, 8, "Nueva, S.A.");
            {
                const testkit::FailingTable falla(rutaTribel(), tabla, "INSERT");
                mensajes.answer(forms::vbOK);
                press(v, "Grabar");
                EXPECT_EQ(cajas(v, 4, 8), (QStringList{"00009", "2001", "2T", "", "Nueva, S.A."})) << ventana;
            }
            EXPECT_TRUE(filas(tabla, 4).empty());
            EXPECT_EQ(filas("Empresas", 1).size(), 2u) << "the company row went back with the return";
            press(v, "Grabar");
            EXPECT_EQ(boxText(v, 4), "");
        });
        EXPECT_EQ(filas(tabla, 4), (std::vector<QStringList>{{"", "00009", "2001", "2T"}})) << ventana;
        // The next window finds the company new again.
        if (QLatin1String(tabla) == u"M110")
            empresas->Execute("DELETE * FROM Empresas WHERE campo0 = '00009'");
    }
    const QStringList vistos = mensajes.prompts();
    ASSERT_EQ(vistos.size(), 4) << vistos.join(" | ").toStdString();
    EXPECT_EQ(vistos[1],
              grabada("el Modelo 110 de la empresa 00009 (Nueva, S.A.), ejercicio 2001, periodo 2T"));
    EXPECT_EQ(
        vistos[3],
        grabada("el Modelo 110 en euros de la empresa 00009 (Nueva, S.A.), ejercicio 2001, periodo 2T"));
    EXPECT_EQ(filas("Empresas", 6).back(), (QStringList{"00009", "Madrid-Centro            ",
                                                        "Retiro              ", "28011", "", "Nueva, S.A."}));
}

// Two terminals take the same company and return for new: the second save is refused for the company with
// every box kept, and for the return with the company written and the window emptied.
TEST_F(VentanaDeclaraciones, ASaveRefusesWhatAnotherTerminalCreatedMeanwhile) {
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "9", "1");
        EXPECT_TRUE(modulo().EmpresaNueva);
        typeInto(v, 8, "Nueva, S.A.");
        otroTerminal(rutaEmpresas(), "INSERT INTO Empresas (campo0, campo5) VALUES ('00009', 'Otra, S.L.')");
        mensajes.answer(forms::vbOK);
        press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts(),
                  QStringList{"Otro terminal ha grabado la empresa:  OTRA, S.L.  con su mismo "
                              "código. Por favor cambielo."});
        EXPECT_EQ(v.control("Text1", 4).ForeColor(), 0x0000FFu);
        EXPECT_EQ(cajas(v, 4, 8), (QStringList{"00009", "2001", "1T", "", "Nueva, S.A."}));
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 4));
        // While the code is red a code on file is refused, and a free one keeps what was typed for it.
        mensajes.answer(forms::vbOK);
        typeInto(v, 4, "1");
        enterBox(v, 5);
        EXPECT_EQ(mensajes.prompts().last(), "00001 Zapatería Bernal, S.L.\rCodigo Existente");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 4));
        EXPECT_EQ(boxText(v, 8), "Nueva, S.A.");
        typeInto(v, 4, "8");
        enterBox(v, 5);
        EXPECT_EQ(cajas(v, 4, 8), (QStringList{"00008", "2001", "1T", "", "Nueva, S.A."}));
        EXPECT_EQ(v.control("Text1", 4).ForeColor(), 0u);
    });
    EXPECT_TRUE(filas("M110", 4).empty());

    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "3");
        typeInto(v, 18, "948000000");
        otroTerminal(rutaTribel(),
                     "INSERT INTO M110 (campo1, campo2, campo3, campo4) VALUES ('00001', '2001', '3T', '7')");
        mensajes.answer(forms::vbOK);
        press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts().last(),
                  "Otro terminal ha grabado este modelo antes que usted.\rSe cancelarán los cambios");
        EXPECT_EQ(boxText(v, 4), "");
    });
    EXPECT_EQ(filas("M110", 5), (std::vector<QStringList>{{"", "00001", "2001", "3T", "7"}}));
    EXPECT_EQ(filas("Empresas", 16)[0][15], "948000000");
}

TEST_F(VentanaDeclaraciones, DeleteRemovesTheReturnAtOnce) {
    tribel->Execute("INSERT INTO M111 (campo1, campo2, campo3, campo4) VALUES ('00001', '2001', '07', '5')");
    con("M111Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "8");
        mensajes.answer(forms::vbOK);
        press(v, "Borrar");
        EXPECT_EQ(mensajes.prompts(), (QStringList{sinPerceptores("00001", "08"),
                                                   "No existe el Registro que se pretende borrar"}));
        EXPECT_EQ(boxText(v, 6), "08");
        eligeDeclaracion(v, "1", "7");
        EXPECT_EQ(boxText(v, 19), "5");
        press(v, "Borrar");
        EXPECT_EQ(boxText(v, 4), "");
    });
    EXPECT_TRUE(filas("M111", 4).empty());
    EXPECT_EQ(filas("Empresas", 1).size(), 2u);
}

// The selection check's three messages, each putting the focus on its box; the mend: a check that fails
// answered that the selection was complete.
TEST_F(VentanaDeclaraciones, TheSelectionCheckSaysWhatIsMissing) {
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        for (int i = 0; i < 4; ++i) mensajes.answer(forms::vbOK);
        enterBox(v, 8);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 4));
        testkit::setBox(v, 4, "0012");
        EXPECT_TRUE(v.CompruebaSeleccion(4, 5, 6)) << "four characters";
        testkit::setBox(v, 4, "00012");
        EXPECT_TRUE(v.CompruebaSeleccion(4, 5, 6));
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 5));
        testkit::setBox(v, 5, "2001");
        EXPECT_TRUE(v.CompruebaSeleccion(4, 5, 6));
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 6));
        mensajes.answer(forms::vbOK);
        EXPECT_TRUE(v.CompruebaSeleccion(4, 5, 99)) << "a box it cannot read";
    });
    const QStringList vistos = mensajes.prompts();
    ASSERT_EQ(vistos.size(), 5);
    EXPECT_EQ(vistos.mid(0, 4),
              (QStringList{"Es preciso seleccionar empresa", "Es preciso seleccionar empresa",
                           "Es preciso seleccionar Año", "Es preciso seleccionar Periodo"}));
    EXPECT_TRUE(vistos[4].startsWith("340  ")) << vistos[4].toStdString();
}

// Escape saves a complete selection and closes the window otherwise; return 111 in its first layout wants a
// year above 0. The year typed before the period, as the boxes' order has it: a year without a tax-forms
// database extracts nothing and says so.
TEST_F(VentanaDeclaraciones, EscapeSavesACompleteSelection) {
    // A year of zeros is complete for return 110 and for the later layouts, not for return 111; it has no
    // tax-forms database, so its save stores nothing and says so.
    const struct {
        const char* entrada;
        const char* periodo;
        const char* anio;
        bool graba;
    } casos[] = {{"M110Pa01", "1", "2001", true},
                 {"M110Pa01", "1", "0000", true},
                 {"M111Pa01", "1", "0000", false},
                 {"M111Pa01", "1", "2001", true},
                 {"N111Pa01", "1", "0000", true}};
    QStringList avisos;
    for (const auto& c : casos) {
        bool abierta = true;
        QString titulo;
        con(c.entrada, [&](VentanaDeclaracion& v) {
            titulo = QString::fromUtf8(v.diseno().titulo);
            typeInto(v, 4, "3");
            enterBox(v, 5);
            testkit::setBox(v, 5, c.anio);
            typeInto(v, 6, c.periodo);
            enterBox(v, 19);
            testkit::pressKey(v, Qt::Key_Escape);
            abierta = v.isVisible();
        });
        const QString periodo = QLatin1String(c.entrada).startsWith(u"M110") ? "1T" : "01";
        const bool delAnio = QLatin1String(c.anio) == u"2001";
        avisos << (delAnio ? sinPerceptores("00003", periodo) : sinBaseDelAnio(c.anio));
        if (c.graba && delAnio)
            avisos << grabada(
                QStringLiteral("el %1 de la empresa 00003 (Almacenes Ruiz), ejercicio %2, periodo %3")
                    .arg(titulo, c.anio, periodo));
        else if (c.graba)
            avisos << sinBase(c.anio) + ": no se ha grabado nada.";
        EXPECT_EQ(abierta, c.graba) << c.entrada << " " << c.anio;
        EXPECT_EQ(filas(QString(c.entrada).left(4).toUpper(), 4).size(), c.graba && delAnio ? 1u : 0u)
            << c.entrada;
        tribel->Execute("DELETE * FROM M110");
        tribel->Execute("DELETE * FROM M111");
        tribel->Execute("DELETE * FROM N111");
    }
    EXPECT_EQ(mensajes.prompts(), avisos);
}

// The mend: a company field without value stopped AsignaEmpresas, leaving the previous company's boxes.
TEST_F(VentanaDeclaraciones, ACompanyFieldWithoutValueShowsEmpty) {
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        typeInto(v, 4, "1");
        enterBox(v, 5);
        EXPECT_EQ(boxText(v, 16), "Pamplona");
        typeInto(v, 4, "3");
        enterBox(v, 5);
        EXPECT_EQ(cajas(v, 7, 18),
                  (QStringList{"", "Almacenes Ruiz", "", "", "", "", "", "", "", "", "", ""}));
        EXPECT_EQ(boxText(v, 1), "");
    });
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The two payment marks exclude each other; a key never reaches a mark box.
TEST_F(VentanaDeclaraciones, ThePaymentMarksExcludeEachOther) {
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        eligeDeclaracion(v, "1", "2");
        enterBox(v, 20);
        EXPECT_EQ(cajas(v, 45, 46), (QStringList{"", "X"}));
        typeInto(v, 45, "a");
        EXPECT_EQ(cajas(v, 45, 46), (QStringList{"X", ""}));
        EXPECT_EQ(cajas(v, 48, 51), (QStringList{"", "", "", ""})) << "cash needs no account";
        typeInto(v, 46, "b");
        EXPECT_EQ(cajas(v, 45, 46), (QStringList{"", "X"}));
        typeInto(v, 44, "c");
        EXPECT_EQ(boxText(v, 44), "X");
        // A right-aligned box takes amount keys alone; the month of the signature takes any text.
        typeInto(v, 53, "a.5");
        EXPECT_EQ(boxText(v, 53), ",5");
        mensajes.answer(forms::vbYes); // what the box took of the keys is kept as it is left
        typeInto(v, 54, "Abril");
        EXPECT_EQ(boxText(v, 54), "Abril");
    });
}

// Page Down needs the selection; the first boxes glide the document to its top.
TEST_F(VentanaDeclaraciones, PageDownNeedsTheSelection) {
    con("M110Pa01", [&](VentanaDeclaracion& v) {
        mensajes.answer(forms::vbOK);
        testkit::pressKey(v, Qt::Key_PageDown);
        EXPECT_EQ(mensajes.prompts(), QStringList{"Es preciso seleccionar empresa"});
        EXPECT_EQ(v.get<forms::ScrollBar>("VScroll1").Value(), 0);
        eligeDeclaracion(v, "1", "2");
        testkit::pressKey(v, Qt::Key_PageDown);
        EXPECT_LT(v.control("Panel3d1").Top(), 0);
        // Box 4 glides the page back to its top, in whole steps: the last one stops short of it.
        enterBox(v, 4);
        EXPECT_LE(v.control("Panel3d1").Top(), 200);
        EXPECT_GT(v.control("Panel3d1").Top(), 200 - 250);
    });
}

} // namespace
} // namespace fiscarn::prueba
