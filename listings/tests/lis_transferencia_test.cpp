// The transfer window over a company of two workers paid by two banks: its boxes and checks, the listing per
// bank with the summary, and the disk panel writing the transfer-order file and printing its check listing.
#include "entorno_relavo.h"

#include "listings/imprime_transferencias.h"
#include "listings/lis_transferencia_controles.h"
#include "listings/transferencias/disco_transferencias.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "testkit/lookup_pick.h"
#include "testkit/printers.h"
#include "testkit/window_actions.h"

#include "platform/files/text_file.h"
#include "platform/forms/buttons.h"
#include "platform/forms/lists.h"
#include "platform/forms/small_controls.h"

#include <QFile>
#include <QTest>

namespace relavo::prueba {
namespace {

using namespace controles;
using testkit::enterBox;
using testkit::press;
using testkit::typeInto;

namespace generales = records::datos_generales;

// Writes the box's Text property instead of going through the keyboard as typeInto does, so the
// tests give the text in its finished form: "03" and not "3", "04/01" and not "401".
void pon(forms::Ventana& v, int i, const QString& texto) {
    v.control("Text1", i).setProp("Text", texto);
}

// Gives back the live control, so one call serves both to read Value() and to choose with
// SetValue(true). Type, subtype and the disk panel's choices share the array "Option1" and differ
// by index.
forms::OptionButton& opcion(forms::Ventana& v, int i) {
    return v.get<forms::OptionButton>("Option1", i);
}

// The index -1 goes with names used without one, such as "PanelDisco"; a box of an array, such as
// Mes in "Text1", must give its own.
bool visible(const forms::Ventana& v, const QString& nombre, int indice = -1) {
    return v.control(nombre, indice).Visible();
}

// Adds to the company's environment what the tests prepare before a window acts (the stored
// printer, a selection with data) and what they read afterwards (the bytes of the file written).
class LisTransferenciaTest : public EntornoRelavo {
protected:
    // The general settings' printer, as the window reads it when it opens.
    void impresoraGuardada(const QString& nombre) {
        // The name goes first into the session's record, and that record is then written to the
        // data folder, so memory and file agree. Writing first would store the previous name. A
        // call after abre() comes too late for that window.
        generales::NombreImpresora.graba(sesion().RegDatosGenerales, nombre);
        records::grabaRegistro(programa.dataFolder(), generales::Fichero, sesion().RegDatosGenerales);
    }
    // Payment methods 01 to 02 and the month of March.
    static void marzo(forms::Ventana& v) {
        // The range 01 to 02 takes in both banks, with one worker's transfer each. The company is
        // left as the window opened with it, and single tests then overwrite a box to spoil the
        // selection or to find nothing.
        pon(v, FormaPagoDesde, "01");
        pon(v, FormaPagoHasta, "02");
        pon(v, Mes, "03");
    }
    // An empty argument stands for the fixture's disquete folder. The file name is appended
    // without a separator, so a folder passed here must end in a slash, as disquete + "otra/"
    // does.
    QByteArray fichero(const QString& carpeta = {}) const {
        QFile f((carpeta.isEmpty() ? disquete : carpeta) + NombreFicheroDisco);
        // A file that cannot be opened reads as empty bytes, the same as a file of no length. A
        // test that expects isEmpty() therefore accepts either, and one that expects content fails
        // on its comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(LisTransferenciaTest, OpensOnTheActiveCompanyAndTheSettingsPrinter) {
    // The number is the default printer's position in the list, counted from 0: here 1, the
    // printer impresora. The default is deliberately not the first, so that a name found at
    // position 0 can be told from a name not found, which falls back to position 1.
    printer::PrintersOverride conPredeterminada{{otra, impresora}, 1};
    const struct {
        const char* guardada;
        const char* elegida;
    } casos[] = {
        {"Otra impresora", "Otra impresora"},             // the first position
        {"Impresora de pruebas", "Impresora de pruebas"}, //
        {"No instalada", "Impresora de pruebas"},         // the default one
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardada);
        // Stored before abre() in each round, with a new window each time, so a choice made for
        // one name cannot pass to the next.
        impresoraGuardada(c.guardada);
        auto v = abre();
        EXPECT_EQ(v->get<forms::ListBox>("List1", 0).Text(), c.elegida);
        EXPECT_EQ(caja(*v, Empresa), "00001");
        EXPECT_EQ(caja(*v, NombreEmpresa), "Talleres Zubiri, S.L.");
        EXPECT_TRUE(opcion(*v, TipoNormal).Value());
        EXPECT_TRUE(opcion(*v, SubtipoNormal).Value());
        // The arrears frame goes with the subtype: it is hidden while SubtipoNormal is chosen, and
        // the disk panel stays hidden until CrearDisco is pressed.
        EXPECT_FALSE(visible(*v, "FrameAtrasos"));
        EXPECT_FALSE(visible(*v, "PanelDisco"));
        EXPECT_EQ(v->windowTitle(), "Listado de transferencia");
    }
}

// One window serves the whole table, so the order of the rows matters. The unknown company "9"
// leaves its box empty, and the row after it puts 00001 back before the payment methods are looked
// up, since those need a company.
TEST_F(LisTransferenciaTest, BoxesAreFilledAndCheckedAsTheyAreLeft) {
    auto v = abre();
    // The rows for MesDesde and MesHasta type into the arrears boxes, which belong to this
    // subtype.
    opcion(*v, SubtipoAtrasos).SetValue(true);
    const struct {
        int caja;
        const char* tecleado;
        const char* queda;
        const char* aviso;
        // A null pointer means that the box has no name beside it and nothing is compared; an
        // empty string means that the name must have been emptied along with the code.
        const char* nombre; // of the box after a code
    } casos[] = {
        {Empresa, "1", "00001", "", "Talleres Zubiri, S.L."},
        {Empresa, "9", "", "La empresa indicada no esta registrada", ""},
        {Empresa, "1", "00001", "", "Talleres Zubiri, S.L."},
        {FormaPagoDesde, "1", "01", "", "CAJA NAVARRA DE AHORROS"},
        {FormaPagoHasta, "7", "", "La Forma de pago indicada no esta registrada", ""},
        {FormaPagoHasta, "2", "02", "", "BANCO VASCO"},
        {MesDesde, "301", "03/01", "", nullptr},
        {MesDesde, "1301", "", "La fecha introducida no es valida", nullptr},
        {MesHasta, "1201", "12/01", "", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tecleado) + " in " + std::to_string(c.caja));
        // A recorder of its own for each row, so prompts() holds that row's messages and not those
        // of earlier rows.
        forms::ScriptedMessages avisos;
        typeInto(*v, c.caja, c.tecleado);
        // The check runs when the box is left, so the focus has to go to a different one: from the
        // company to the first payment method, from the others to the company. Entering the same
        // box again would leave nothing.
        enterBox(*v, c.caja == Empresa ? FormaPagoDesde : Empresa);
        EXPECT_EQ(caja(*v, c.caja), c.queda);
        // A row without a warning expects an empty list, so an unforeseen message fails the row
        // too.
        EXPECT_EQ(avisos.prompts(), QString(c.aviso).isEmpty() ? QStringList() : QStringList{c.aviso});
        if (c.nombre) {
            // The name stands at the index after its code: FormaPagoDesde + 1 holds the name for
            // FormaPagoDesde.
            EXPECT_EQ(caja(*v, c.caja + 1), c.nombre);
        }
    }
    // A month "mm/yy" is edited without its slash.
    enterBox(*v, MesHasta);
    // The last row left "12/01" in this box; entering it again gives "1201", the form in which it
    // was typed.
    EXPECT_EQ(caja(*v, MesHasta), "1201");

    // Going back to Normal swaps the boxes: the arrears frame disappears and Mes is shown again,
    // which the loop below needs in order to type into it.
    opcion(*v, SubtipoNormal).SetValue(true);
    EXPECT_EQ(caja(*v, MesDesde), "") << "choosing Normal again empties the arrears";
    EXPECT_EQ(caja(*v, MesHasta), "");
    EXPECT_FALSE(visible(*v, "FrameAtrasos"));
    EXPECT_TRUE(visible(*v, "Text1", Mes));
    // "3" is padded to "03". "13" lies past December, so the box is emptied and the message told.
    for (const auto& [tecleado, queda, aviso] :
         {std::tuple{"3", "03", ""}, std::tuple{"13", "", "El mes introducido no es valido"}}) {
        forms::ScriptedMessages avisos;
        typeInto(*v, Mes, tecleado);
        enterBox(*v, Empresa);
        EXPECT_EQ(caja(*v, Mes), queda);
        EXPECT_EQ(avisos.prompts(), QString(aviso).isEmpty() ? QStringList() : QStringList{aviso});
    }
    // Typing inserts at the caret.
    typeInto(*v, Empresa, "12");
    // The caret goes before the "1" of "12", so the "3" must give "312". Typing at the end would
    // give "123", and writing over the first digit "32".
    v->control("Text1", Empresa).setProp("SelStart", 0);
    // The key goes to the widget inside the control that holds the focus. The box is not left
    // before it is read, so the text is still unpadded.
    QTest::keyClicks(v->ActiveControl()->widget()->focusWidget(), "3");
    EXPECT_EQ(caja(*v, Empresa), "312");
}

// Each row starts from a selection that passes, changes it in one respect and states the message
// and the box that must take the focus. Since one message is expected at most, the rows also fix
// the order in which the checks are made.
TEST_F(LisTransferenciaTest, TheSelectionIsCheckedBeforePrintingOrWriting) {
    const struct {
        const char* caso;
        std::function<void(forms::Ventana&)> prepara;
        const char* aviso;
        // A value of -1 marks a selection that must pass; otherwise it is the index of the box to
        // be corrected.
        int foco;
    } casos[] = {
        {"no first payment method", [](forms::Ventana& v) { pon(v, FormaPagoDesde, ""); },
         "Debe introducir la forma de pago inicial", FormaPagoDesde},
        {"no last payment method", [](forms::Ventana& v) { pon(v, FormaPagoHasta, ""); },
         "Debe introducir la forma de pago final", FormaPagoHasta},
        {"first after last",
         [](forms::Ventana& v) {
             // 05 is greater than 03, so the range is refused. The focus goes to the last code
             // here, whereas a reversed range of arrears months sends it to the first.
             pon(v, FormaPagoDesde, "05");
             pon(v, FormaPagoHasta, "03");
         },
         "El código de Forma de pago inicial no puede ser mayor que el final", FormaPagoHasta},
        {"no month", [](forms::Ventana& v) { pon(v, Mes, ""); }, "Debe introducir el mes", Mes},
        {"equal payment methods, no company: the active one",
         [](forms::Ventana& v) {
             // Two cases in one row: an empty company is filled with the active one, 00001, and
             // the range 01 to 01 is accepted as a single payment method.
             pon(v, Empresa, "");
             pon(v, FormaPagoHasta, "01");
         },
         "", -1},
        {"arrears without their first month",
         [](forms::Ventana& v) { opcion(v, SubtipoAtrasos).SetValue(true); },
         "Debe introducir la la fecha inicial para listar atrasos", MesDesde},
        {"arrears without their last month",
         [](forms::Ventana& v) {
             // With the first month given, the next box missing is the one told. The month of
             // payment is blank here as well, but its check comes later.
             opcion(v, SubtipoAtrasos).SetValue(true);
             pon(v, MesDesde, "04/01");
         },
         "Debe introducir la la fecha final para listar atrasos", MesHasta},
        {"arrears from after to",
         [](forms::Ventana& v) {
             // April to March of the same year is out of order. MesPago is still blank, so a
             // single message about the range shows that the order of the months is checked before
             // the month of payment.
             opcion(v, SubtipoAtrasos).SetValue(true);
             pon(v, MesDesde, "04/01");
             pon(v, MesHasta, "03/01");
         },
         "El fecha de atrasos inicial no puede ser mayor que la final", MesDesde},
        {"arrears without the month they are paid in",
         [](forms::Ventana& v) {
             // The range 03/01 to 03/01 is valid, which lets the check reach the month of payment,
             // still blank.
             opcion(v, SubtipoAtrasos).SetValue(true);
             pon(v, MesDesde, "03/01");
             pon(v, MesHasta, "03/01");
         },
         "Debe introducir el mes y año de pago de los atrasos", MesPago},
        {"arrears of one month",
         [](forms::Ventana& v) {
             // The same range with its month of payment filled in passes: the first and last
             // months may be equal.
             opcion(v, SubtipoAtrasos).SetValue(true);
             pon(v, MesDesde, "03/01");
             pon(v, MesHasta, "03/01");
             pon(v, MesPago, "04/01");
         },
         "", -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new window for each row, so the subtype and boxes changed by one row do not reach the
        // next.
        auto v = abre();
        marzo(*v);
        // Runs after marzo because it overwrites some of the boxes that marzo fills.
        c.prepara(*v);
        forms::ScriptedMessages avisos;
        // The result is true exactly for the rows whose foco is -1.
        EXPECT_EQ(v->ValidaSeleccion(), c.foco < 0);
        EXPECT_EQ(avisos.prompts(), QString(c.aviso).isEmpty() ? QStringList() : QStringList{c.aviso});
        if (c.foco >= 0) {
            EXPECT_EQ(v->ActiveControl(), &v->control("Text1", c.foco));
        }
        // Holds for each row, including the one that emptied the company: ValidaSeleccion itself
        // writes the active company into the box.
        EXPECT_EQ(caja(*v, Empresa), "00001");
    }
}

// One press gives two documents: first the listing, with a page for each bank, then the summary on
// a page of its own.
TEST_F(LisTransferenciaTest, ThePrintButtonPrintsTheListingPerBankAndTheSummary) {
    impresoraGuardada("Impresora de pruebas");
    auto v = abre();
    marzo(*v);
    press(*v, "Pendientes");
    // The selection is valid and finds transfers, so the run must end without a message; should
    // one appear, its text is shown with the failure.
    EXPECT_TRUE(mensajes.prompts().isEmpty()) << mensajes.prompts().join(" | ").toStdString();
    ASSERT_EQ(impresora->documents().size(), 2);
    const QStringList cabecera{"Matr.", "N.I.F.", "Apellidos y Nombre", "C.C.C.", "Importe"};
    // The texts are compared in the order in which they were printed, so moving one on the page's
    // sequence breaks the test. Amounts carry no padding zero ("1234,5"), and the first bank's
    // name is shortened in the heading though the summary gives it in full.
    EXPECT_EQ(paginas(0),
              (std::vector<QStringList>{
                  QStringList{"Talleres Zubiri, S.L.",
                              "Relación de Transferencias Bancarias de la nómina del Banco: CAJA NAVARRA DE",
                              "C/ MAYOR  12", "C.C.C.2100-0418-45-0200051332", "PAMPLONA",
                              "Fecha Listado: 15/03/2001"} +
                      cabecera +
                      QStringList{"0001", "11111111H", "GARCIA RUIZ ANA", "0049-1500-05-1234567890", "1234,5",
                                  "Total Banco:", "1234,5"},
                  QStringList{"Talleres Zubiri, S.L.",
                              "Relación de Transferencias Bancarias de la nómina del Banco: BANCO VASCO",
                              "C/ MAYOR  12", "C.C.C.3035-0222-61-2220012345", "PAMPLONA",
                              "Fecha Listado: 15/03/2001"} +
                      cabecera +
                      QStringList{"0002", "22222222J", "PEREZ RUIZ LUIS", "0049-1500-05-1234567890", "987,65",
                                  "Total Banco:", "987,65"}}));
    // The grand total joins the two banks: 1234,5 + 987,65 = 2222,15.
    EXPECT_EQ(paginas(1), (std::vector<QStringList>{QStringList{
                              "RESUMEN DE TRANSFERENCIAS Y PAGOS", "Talleres Zubiri, S.L.", "C/ MAYOR  12",
                              "PAMPLONA", "Banco", "Cuenta", "IMPORTE", "CAJA NAVARRA DE AHORROS",
                              "2100-0418-45-0200051332", "1234,5", "BANCO VASCO", "3035-0222-61-2220012345",
                              "987,65", "Total Bancos:", "2222,15"}}));

    // The heading's account column stands further left from the second bank on; the page is the paper's.
    const auto columnaCuenta = [&](int pagina) {
        // Index 9, counted from 0, is the caption "C.C.C.": six texts of the heading take 0 to 5,
        // then "Matr." is 6, "N.I.F." 7 and "Apellidos y Nombre" 8. A text added before it would
        // shift the index.
        const printer::RecordedPage& p = impresora->documents().at(0).pages.at(pagina);
        return p.texts.at(9).topLeft.x();
    };
    EXPECT_GT(columnaCuenta(0), columnaCuenta(1));
    // Each recorded page carries its own setup and each text its own font; the first page and its
    // first text are the ones looked at.
    const printer::PageSetup& hoja = impresora->documents().at(0).pages.at(0).setup;
    EXPECT_EQ(hoja.paperWidth, 11512);
    EXPECT_EQ(hoja.paperHeight, 16805);
    EXPECT_EQ(hoja.printQuality, printer::QualityDraft);
    const printer::Font& letra = impresora->documents().at(0).pages.at(0).texts.at(0).font;
    EXPECT_EQ(letra.name, "Arial");
    EXPECT_EQ(letra.size, 8);
}

// Seventeen transfers of 512,06 add up, in binary, to 8705,01999999999: the bank's total and the summary
// print it to the cent.
TEST_F(LisTransferenciaTest, BankTotalsArePrintedToTheCent) {
    // The amount is text with a decimal comma. 17 × 512,06 is exactly 8705,02, but the binary sum
    // falls just below it, so cutting the decimals instead of rounding them would print 8705,01.
    FilaTransferencia fila;
    fila.importe = "512,06";
    fila.formaPago = "01";
    fila.cuentaCargo = "3035-0222-61-2220012345";
    // The listing is built by hand and printed without a window. The function given here returns
    // the same bank name for whatever code it receives, so the name does not depend on the
    // company's tables.
    const ListadoTransferencias listado{{},
                                        std::vector<FilaTransferencia>(17, fila),
                                        [](const QString&) { return QStringLiteral("BANCO VASCO"); },
                                        sesion().FechaTrabajo,
                                        false};
    printer::Printer salida(impresora);
    ImprimeTransferencias(salida, {impresora, "72"}, listado);
    const QStringList banco = paginas(0).at(0);
    // The slice runs from the caption to the end of the page, so it also checks that nothing is
    // printed after the bank's total.
    EXPECT_EQ(banco.mid(banco.indexOf("Total Banco:")), QStringList({"Total Banco:", "8705,02"}));
    const QStringList resumen = paginas(1).at(0);
    // With a single bank its own total and the grand total are the same figure, and both must be
    // rounded.
    EXPECT_EQ(resumen.mid(resumen.indexOf("BANCO VASCO")),
              QStringList({"BANCO VASCO", "3035-0222-61-2220012345", "8705,02", "Total Bancos:", "8705,02"}));
}

// Runs four rounds, a month and arrears through each of the two buttons. The selections are
// complete and in order, so they pass the checks and the message comes from the search itself.
TEST_F(LisTransferenciaTest, ASelectionThatFindsNothingSaysSoInBothFlows) {
    const struct {
        const char* caso;
        bool atrasos;
    } casos[] = {{"a month", false}, {"arrears", true}};
    for (const auto& c : casos) {
        for (const char* boton : {"Pendientes", "CmdAceptar"}) {
            SCOPED_TRACE(std::string(c.caso) + " " + boton);
            auto v = abre();
            marzo(*v);
            // Replaces the March that marzo sets: the company has no transfers in this month.
            pon(*v, Mes, "04");
            if (c.atrasos) {
                // The three arrears months must be filled and in order; otherwise ValidaSeleccion
                // would stop the run with a message of its own.
                opcion(*v, SubtipoAtrasos).SetValue(true);
                pon(*v, MesDesde, "05/01");
                pon(*v, MesHasta, "05/01");
                pon(*v, MesPago, "05/01");
            }
            // CmdAceptar belongs to the disk panel, which has to be opened and given both dates
            // first, or the run would stop at the missing date. The names are wrapped because
            // comparing two const char* compares addresses, not text.
            if (QLatin1String(boton) == QLatin1String("CmdAceptar")) {
                press(*v, "CrearDisco");
                typeInto(*v, FechaEnvio, "150301");
                typeInto(*v, FechaEmision, "160301");
            }
            forms::ScriptedMessages avisos;
            press(*v, boton);
            EXPECT_EQ(avisos.prompts(), QStringList{SinRegistros});
        }
    }
    // Checked once after the four rounds, which share the fixture's printer and folder: a document
    // or file content left by one of them would still be there.
    EXPECT_TRUE(impresora->documents().isEmpty());
    EXPECT_TRUE(fichero().isEmpty());
}

// The listing and the file let events through (their messages): a press of any of the window's buttons
// meanwhile, or a close, starts nothing and closes nothing, and the panel stays as the run found it.
TEST_F(LisTransferenciaTest, APressDuringARunIsIgnored) {
    for (const char* boton : {"Pendientes", "CmdAceptar"}) {
        SCOPED_TRACE(boton);
        auto v = abre();
        marzo(*v);
        // A month without transfers makes the run show its message, and that message is the moment
        // in which the lambda below can act.
        pon(*v, Mes, "04");
        const bool disco = QLatin1String(boton) == QLatin1String("CmdAceptar");
        if (disco) {
            press(*v, "CrearDisco");
            typeInto(*v, FechaEnvio, "150301");
            typeInto(*v, FechaEmision, "160301");
        }
        forms::ScriptedMessages avisos;
        // Must be set before the press: the function is kept until the next message is shown and
        // so runs inside the run, while press() has not yet returned.
        avisos.whileNextShown([&] {
            EXPECT_FALSE(v->control(boton).Enabled());
            EXPECT_FALSE(v->control("Salir").Enabled());
            // The four include the button whose run is under way. If it started again, a second
            // message would follow and prompts() would hold two.
            for (const char* otro : {"Pendientes", "CrearDisco", "CmdAceptar", "CmdCancelar"})
                v->control(otro).fire(forms::Evento::Click);
            // A request to close in the middle of the run; the window must still be visible when
            // the run ends.
            v->Unload();
        });
        press(*v, boton);
        EXPECT_EQ(avisos.prompts(), QStringList{SinRegistros});
        EXPECT_TRUE(v->isVisible());
        // The panel is open for CmdAceptar although CmdCancelar was fired, and closed for
        // Pendientes although CrearDisco was fired.
        EXPECT_EQ(visible(*v, "PanelDisco"), disco);
        // The buttons turned off for the run must come back when it ends, also when nothing was
        // found.
        EXPECT_TRUE(v->control(boton).Enabled());
        EXPECT_TRUE(v->control("Salir").Enabled());
    }
}

// Follows the panel through a whole run for two banks: opening, a missing date, the first bank's
// file with its check listing, the second bank's file in another folder, and closing. The steps
// share one window and one recorder, so later positions count the messages of earlier steps.
TEST_F(LisTransferenciaTest, TheDiskPanelWritesTheFileAndPrintsItsCheckListing) {
    impresoraGuardada("Impresora de pruebas");
    auto v = abre();
    marzo(*v);
    press(*v, "CrearDisco");
    EXPECT_TRUE(visible(*v, "PanelDisco"));
    // While the panel is open the selection is locked, so the file is written for the selection
    // with which the panel was opened.
    for (const char* apagado : {"FrameDatos", "CrearDisco", "Pendientes"})
        EXPECT_FALSE(v->control(apagado).Enabled()) << apagado;
    EXPECT_TRUE(v->control("Frame1", 1).Enabled()) << "the subtype stays free";
    EXPECT_TRUE(opcion(*v, SinRelacion).Value());
    EXPECT_TRUE(opcion(*v, AlOrdenante).Value());
    EXPECT_EQ(v->ActiveControl(), &v->control("Text1", FechaEnvio));

    // Pressed with both dates blank: the first one is told. This message stays in the recorder as
    // number 0 of the list compared after the run.
    press(*v, "CmdAceptar");
    EXPECT_EQ(mensajes.prompts(), QStringList{"Debe introducir la fecha de envio"});
    typeInto(*v, FechaEnvio, "150301");
    typeInto(*v, FechaEmision, "160301");
    // Entering this box also leaves FechaEmision, so both forms can be seen at once: "150301" in
    // the box being edited and "16/03/01" in the one just left.
    enterBox(*v, FechaEnvio);
    EXPECT_EQ(caja(*v, FechaEnvio), "150301") << "a date is edited without its slashes";
    EXPECT_EQ(caja(*v, FechaEmision), "16/03/01");
    // Replaces the default SinRelacion; the choice comes out in the check listing as "CON
    // RELACION".
    opcion(*v, ConRelacion).SetValue(true);

    // The disk is not changed: the folder still holds the first bank's file, and the second goes to another.
    const QString otra = disquete + "otra/";
    // The folder is created before the run so that it can be chosen. This local otra hides the
    // printer of that name used in the first test.
    QDir().mkpath(otra);
    // Answers are taken in the order in which the messages appear, so this sequence must match the
    // run step by step. A message added or removed in the flow shifts the answers that follow.
    mensajes.answer(forms::vbOK);  // the first bank's file told
    mensajes.answer(forms::vbYes); // its check listing
    mensajes.answer(forms::vbOK);  // the disk for the second bank
    mensajes.answer(forms::vbOK);  // the folder still holds the first file: another is chosen
    mensajes.chooseFolder(otra);
    mensajes.answer(forms::vbOK); // the second file told
    mensajes.answer(forms::vbNo);
    press(*v, "CmdAceptar");
    const auto grabado = [](const QString& carpeta) {
        return "Se ha grabado el fichero " + QDir::toNativeSeparators(carpeta + NombreFicheroDisco);
    };
    // The message shows the folder without its closing slash, which chopped(1) takes off, and with
    // the platform's separators.
    const QString ocupada =
        "La carpeta " + QDir::toNativeSeparators(disquete.chopped(1)) +
        " tiene aún el fichero CSB34.DAT del banco anterior, grabado ahora: no se "
        "sustituye.\nPulse Aceptar para elegir otra carpeta para el fichero del siguiente "
        "banco, o Cancelar para no grabarlo.";
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{"Debe introducir la fecha de envio", grabado(disquete), PreguntaComprobacion,
                           PreguntaDiscoNuevo, ocupada, grabado(otra), PreguntaComprobacion}));
    // Positions count from the missing date at 0: the first file told is 1, its check-listing
    // question 2, the request for a new disk 3 and the folder still holding a file 4.
    EXPECT_EQ(mensajes.messages().at(2).title, TituloAtencion);
    EXPECT_EQ(mensajes.messages().at(2).style, forms::vbYesNo | forms::vbQuestion);
    EXPECT_EQ(mensajes.messages().at(3).style, forms::vbOKCancel);
    EXPECT_EQ(mensajes.messages().at(4).style, forms::vbOKCancel | forms::vbExclamation);
    ASSERT_EQ(mensajes.folderBoxes().size(), 1);
    // The folder box starts from the folder that was refused, not from an empty path.
    EXPECT_EQ(mensajes.folderBoxes()[0].proposed, QDir::toNativeSeparators(disquete.chopped(1)));
    // Position 49 follows from the lengths before it: 14 characters up to the tax number, 12
    // blanks, 3 digits, two dates of 6 and 8 digits of bank and branch. With no lines, value(0)
    // gives an empty string and the comparison simply fails.
    EXPECT_EQ(files::decodeLines(fichero(), files::CodePage::Cp1252).value(0).mid(49, 10), "0200051332")
        << "the first bank's file stays";
    EXPECT_FALSE(visible(*v, "PBarra"));
    EXPECT_FALSE(visible(*v, "lbPor"));
    EXPECT_EQ(v->control("lbPor").prop("Caption").toString(), "100%");
    EXPECT_TRUE(visible(*v, "PanelDisco")) << "the panel stays open";

    // The bytes are decoded as Windows-1252 before they are split into records. One transfer takes
    // 12 records, the total that the check listing prints for the first bank's file as well.
    const QStringList registros = files::decodeLines(fichero(otra), files::CodePage::Cp1252);
    ASSERT_EQ(registros.size(), 12) << "the second bank's file";
    // The account 3035-0222-61-2220012345 is spread over the record: bank and branch, then the ten
    // digits of the account, and the two check digits "61" further on.
    EXPECT_EQ(registros[0], "0306 B31000001" + QString(12, ' ') + "001150301160301" + "30350222" +
                                "2220012345" + "1" + "   " + "61" + QString(7, ' '));
    // The last 12 of these 15 characters are the amount in cents without a comma: 987,65 becomes
    // 000000098765.
    EXPECT_EQ(registros[4].mid(26, 15), "010000000098765");

    // The second question was answered No, so one document is printed although two files were
    // written.
    ASSERT_EQ(impresora->documents().size(), 1) << "the first bank's check listing";
    // Captions and values alternate as separate texts. The amount is shown as the file holds it,
    // 000000123450 for 1234,50, and the sum repeats it because this bank has a single transfer.
    EXPECT_EQ(paginas(0).at(0), (QStringList{"LISTADO DE COMPROBACIÓN DEL DISCO DE TRANSFERENCIAS",
                                             "CABECERA DEL ORDENANTE",
                                             "NIF del ordenante: ",
                                             " B31000001",
                                             "Fecha de envio del soporte: ",
                                             "15/03/01",
                                             "Fecha de emisión del soporte: ",
                                             "16/03/01",
                                             "Cuenta de cargo del ordenante: ",
                                             "2100-0418-45-0200051332",
                                             "Nombre del ordenante: ",
                                             "Talleres Zubiri, S.L.",
                                             "Domicilio del ordenante: ",
                                             "C/ MAYOR  12",
                                             "Plaza del ordenante: ",
                                             "31001 PAMPLONA",
                                             "REGISTRO DE BENEFICIARIOS",
                                             "Número de S.S: ",
                                             "28/12345678/40",
                                             "Importe: ",
                                             "000000123450",
                                             "Cuenta del beneficiario: ",
                                             "0049-1500-05-1234567890",
                                             "Nombre del beneficiario: ",
                                             "GARCIA RUIZ ANA",
                                             "Domicilio del beneficiario: ",
                                             "C/ LARGA 3",
                                             "Plaza del beneficiario: ",
                                             "31002 PAMPLONA",
                                             "Provincia del beneficiario: ",
                                             "NAVARRA",
                                             "N.I.F, Número de beneficiario: ",
                                             "00000000011111111H",
                                             "000",
                                             "REGISTRO DE TOTALES",
                                             "Suma de Importes: ",
                                             "000000123450",
                                             "Gastos a cargo de ordenante: ",
                                             "ORDENANTE",
                                             "Detalle del cargo: ",
                                             "CON RELACION",
                                             "Número de registros individuales: ",
                                             "00000001",
                                             "Número total de registros: ",
                                             "0000000012"}));

    // Cancelling after the run closes the panel and unlocks the selection.
    press(*v, "CmdCancelar");
    EXPECT_FALSE(visible(*v, "PanelDisco"));
    EXPECT_TRUE(v->control("FrameDatos").Enabled());
}

TEST_F(LisTransferenciaTest, LookupsFillTheCodeAndItsName) {
    auto v = abre();
    // Each lookup picture has the index of the code box it fills.
    const auto clic = [&](int imagen) {
        QTest::mouseClick(v->control("Image1", imagen).widget(), Qt::LeftButton);
    };
    // Payment methods are looked up within a company, so with this box empty the list must not
    // open and a message asks for the company instead.
    pon(*v, Empresa, "");
    const testkit::LookupList sinEmpresa = testkit::pickFromLookup([&] { clic(FormaPagoDesde); }, "02");
    EXPECT_FALSE(sinEmpresa.opened);
    EXPECT_EQ(mensajes.prompts(), QStringList{"Debe seleccionar una empresa"});

    // Picks the company back, which the payment-method lookup after it depends on, and fills its
    // name without the box being typed in or left.
    const testkit::LookupList empresas = testkit::pickFromLookup([&] { clic(Empresa); }, "00001");
    EXPECT_EQ(empresas.title, "Consulta de Empresas");
    EXPECT_EQ(caja(*v, Empresa), "00001");
    EXPECT_EQ(caja(*v, NombreEmpresa), "Talleres Zubiri, S.L.");
    const testkit::LookupList formas = testkit::pickFromLookup([&] { clic(FormaPagoHasta); }, "02");
    EXPECT_EQ(formas.title, "Consulta de Formas de Pago");
    EXPECT_EQ(formas.order, 0);
    EXPECT_EQ(caja(*v, FormaPagoHasta), "02");
    EXPECT_EQ(caja(*v, FormaPagoHasta + 1), "BANCO VASCO");
}

} // namespace
} // namespace relavo::prueba
