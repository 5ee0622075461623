/*
 * Drives the print dialog through its two entries: the payslip on the screen, by
 * ImprimeNominaPantalla, and a calculation run, by ImprimeCalculo. An interceptor plays the user
 * while the modal dialog is open; the tests then look at the recorded documents, the messages told
 * and the layout files on disk. Which layout files a test writes beforehand decides what can
 * print. In the Option1 group, 0 is blank paper and 3 the invoice style.
 */
#include "entorno_impresion.h"

#include "payroll/parametrizacion/fichero_parametros.h"
#include "payroll/parametrizacion/parametros_nomina.h"
#include "payroll/parametrizacion/texto_registro.h"
#include "payroll/ventanas_impresion/impr_nomina.h"
#include "payroll/ventanas_impresion/ventanas_impresion.h"
#include "store/schema/campos.h"

#include "platform/forms/buttons.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/small_controls.h"
#include "platform/printer/pdf_printer.h"

#include <QFile>
#include <QTest>

namespace rendak::prueba {
namespace {

namespace N = campos::Nomina;

class ImprNominaTest : public EntornoImpresion {
protected:
    // Opens the dialog for the payslip window, whose screen holds a payslip with its net pay, and acts on it.
    void abre(const std::function<void(ImprNomina&)>& actua) {
        // The interceptor has to be in place before the call below, because the dialog opens and
        // ends inside that call. The cast to a reference throws if some other window opens
        // instead.
        forms::InterceptModal intercepta([&](forms::Ventana& v) { actua(dynamic_cast<ImprNomina&>(v)); });
        ImprimeNominaPantalla(impresion, [](ModeloNomina& hoja) {
            hoja.PonTexto(N::campo4, "Alfa, S.L.");
            hoja.PonTexto(N::campo155, "943,80");
        });
        EXPECT_EQ(intercepta.count(), 1);
    }
    static void opcion(ImprNomina& v, int i) {
        // The value is set and then Click is fired by hand, so the dialog's answer to the choice
        // runs whatever SetValue does by itself.
        v.get<forms::OptionButton>("Option1", i).SetValue(true);
        v.control("Option1", i).fire(forms::Evento::Click);
    }
    // Reads the settings back from the file, not from the dialog, as "paper|vertical|horizontal".
    // The company's layout file must be there beforehand.
    QString ajustes(const FormatoParametros& formato) {
        const AjustesPapel a =
            *leeAjustesFichero(ficheroParametros(sesion().RutaDatos, formato, "00001"), formato);
        return QStringList{a.papel, a.vertical, a.horizontal}.join('|');
    }
};

TEST_F(ImprNominaTest, OpensOnTheCompanysPrinterFontAndPaperSettings) {
    parametros(DefectoOficial, "PAR00001.DAT", 1600);
    parametros(DefectoFactura, "FAC00001.DAT", 2200);
    // The settings go in as paper, vertical, horizontal, while the boxes run the other way in
    // part: 297, -3 and 5 show in boxes 3, 2 and 1, but the invoice's 290, 2 and empty show in 4,
    // 6 and 5. Different values in each place make a swapped pair visible.
    grabaAjustesFichero(sesion().RutaDatos + "PAR00001.DAT", ParametrosOficial, {"297", "-3", "5"});
    grabaAjustesFichero(sesion().RutaDatos + "FAC00001.DAT", ParametrosFactura, {"290", "2", ""});
    abre([&](ImprNomina& v) {
        abiertaComoSeVe(v);
        EXPECT_EQ(v.control("Titulo", 1).prop("Text").toString(), "00001");
        const auto& lista = v.get<forms::ListBox>("List1", 0);
        ASSERT_EQ(lista.ListCount(), 2);
        EXPECT_EQ(lista.List(0), "Otra");
        EXPECT_EQ(lista.ListIndex(), 1) << "the printer in use";
        EXPECT_GT(v.get<forms::ListBox>("List1", 1).ListCount(), 0);
        EXPECT_TRUE(v.get<forms::OptionButton>("Option1", 0).Value()) << "Papel en Blanco";
        EXPECT_TRUE(v.get<forms::OptionButton>("Option1", 4).Value()) << "Reducido";
        EXPECT_EQ(testkit::boxText(v, 0), "1");
        // Entry 0 only fills the place of the copies box, checked just above; the loop starts at
        // 1.
        const QStringList esperados{"", "5", "-3", "297", "290", "", "2"};
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(testkit::boxText(v, i), esperados[i]) << "Text1(" << i << ")";
        EXPECT_TRUE(v.control("FrameCon", 0).Visible());
        EXPECT_FALSE(v.control("FrameCon", 1).Visible());
        opcion(v, 3);
        EXPECT_TRUE(v.control("FrameCon", 1).Visible()) << "the invoice style shows its own frame";
        EXPECT_FALSE(v.control("FrameCon", 0).Visible());
        captura(v, "impr_nomina");
        EXPECT_EQ(forms::layoutFaults(v), QStringList());
    });
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

TEST_F(ImprNominaTest, ThePayslipOnTheScreenPrintsOncePerCopy) {
    parametros(DefectoOficial, "PAR00001.DAT", 1600);
    abre([&](ImprNomina& v) {
        testkit::setBox(v, 0, "3");
        opcion(v, 1);
        testkit::press(v, "Impresora");
        ASSERT_EQ(grabadora->documents().size(), 1) << "the pre-printed copies are pages of one document";
        EXPECT_EQ(grabadora->documents()[0].pages.size(), 3);
        EXPECT_TRUE(grabadora->documents()[0].pages[0].textList().contains("943,80"));
        EXPECT_TRUE(v.isLoaded()) << "the dialog stays open";
        testkit::setBox(v, 0, "2");
        opcion(v, 0);
        testkit::press(v, "Impresora");
        ASSERT_EQ(grabadora->documents().size(), 2) << "blank paper too: one document";
        EXPECT_EQ(grabadora->documents()[1].pages.size(), 2);
        // With zero copies the press sends nothing, so the count stays at the two documents of the
        // earlier prints, and no message is told either.
        testkit::setBox(v, 0, "0");
        testkit::press(v, "Impresora");
        EXPECT_EQ(grabadora->documents().size(), 2);
    });
    EXPECT_TRUE(otra->documents().isEmpty());
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A payslip printed to the PDF printer says the file it went to, with its full path; a file the user
// declines is neither written nor told.
TEST_F(ImprNominaTest, APayslipSavedAsPdfSaysItsFile) {
    parametros(DefectoOficial, "PAR00001.DAT", 1600);
    struct Destino : printer::PdfDestination {
        std::optional<QString> choose(const QString&) override { return elegido; }
        std::optional<QString> elegido;
    };
    // The test keeps its own pointer to the destination so that it can change the answer between
    // rounds: first a path, then no value, which is the user declining.
    auto destino = std::make_shared<Destino>();
    printer::setPdfDestination(destino);
    auto pdf = std::make_shared<printer::PdfPrinter>(entorno.folder.programFolder() + "pdf");
    printer::PrintersOverride conPdf{{otra, pdf}, 1};
    const QString fichero = entorno.folder.programFolder() + "nomina.pdf";
    for (const std::optional<QString>& elegido :
         {std::optional<QString>(fichero), std::optional<QString>()}) {
        destino->elegido = elegido;
        // The messages pile up over both rounds; the size taken here lets each round compare just
        // its own.
        const qsizetype antes = mensajes.prompts().size();
        abre([&](ImprNomina& v) { testkit::press(v, "Impresora"); });
        EXPECT_EQ(mensajes.prompts().mid(antes),
                  elegido ? QStringList{"Se ha grabado el fichero " + fichero} : QStringList());
        EXPECT_EQ(QFile::exists(fichero), bool(elegido));
        // Without this the file of the first round would still exist in the second, where its
        // absence is checked.
        QFile::remove(fichero);
    }
    // The destination was set through a free function and not through the fixture, so it is taken
    // off here; later tests would otherwise meet this one's answers.
    printer::setPdfDestination(nullptr);
}

TEST_F(ImprNominaTest, WithoutALayoutNothingPrintsAndThePrintIsToldOnce) {
    abre([&](ImprNomina& v) {
        // Two prints of two copies each must give two messages, not four: the missing layout is
        // told by print and not by copy. The paper length typed below has no layout file to go to,
        // and no message is expected for that either.
        testkit::setBox(v, 0, "2");
        testkit::setBox(v, 3, "297");
        for (const int layout : {1, 0}) {
            opcion(v, layout);
            testkit::press(v, "Impresora");
        }
    });
    EXPECT_EQ(mensajes.prompts(), QStringList(2, ImpresoraNominas::SinParametrizacion(ParametrosOficial)))
        << "once a print";
    EXPECT_TRUE(grabadora->documents().isEmpty());
}

TEST_F(ImprNominaTest, ALayoutThatCannotBeReadIsToldAndItsPageNeverSent) {
    parametros(DefectoOficial, "PAR00001.DAT", 1600);
    abre([&](ImprNomina& v) {
        testkit::setBox(v, 0, "2");
        opcion(v, 1);
        testkit::press(v, "Impresora");
        // The layout goes bad: its first position is no number, past the company's name.
        QStringList campos(200, QString());
        // The first position can be read and the second cannot, so the copy fails after it has
        // begun. That is the case that matters: a page already started must not reach the printer,
        // nor turn up in the next document.
        campos[0] = "015,019";
        campos[1] = "ab,cde";
        grabaTextoRegistro(sesion().RutaDatos + "PAR00001.DAT", 1600, parametros_nomina::codifica(campos));
        testkit::press(v, "Impresora");
        // Blank paper prints both copies with the same spoilt file in place, and adds no message
        // to the one already told.
        opcion(v, 0);
        testkit::press(v, "Impresora");
    });
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("13  La parametrización PAR00001.DAT"))
        << mensajes.prompts()[0].toStdString();
    ASSERT_EQ(grabadora->documents().size(), 2) << "the good print, then the blank-paper copies";
    EXPECT_EQ(grabadora->documents()[0].pages.size(), 2) << "nothing of the failed copy comes with them";
    EXPECT_EQ(grabadora->documents()[1].pages.size(), 2);
}

TEST_F(ImprNominaTest, ClosingStoresThePaperSettingsInTheLayoutFiles) {
    parametros(DefectoOficial, "PAR00001.DAT", 1600);
    parametros(DefectoFactura, "FAC00001.DAT", 2200);
    abre([&](ImprNomina& v) {
        testkit::setBox(v, 3, "297");
        testkit::setBox(v, 2, "-3");
        testkit::setBox(v, 1, "5");
        opcion(v, 3);
        // Box 4 is the only one of the invoice's three filled here, so the file is expected to
        // give 300 with 0 for the other two. Escape, pressed in that same box, closes the dialog.
        testkit::setBox(v, 4, "300");
        QTest::keyClick(v.control("Text1", 4).widget(), Qt::Key_Escape);
        EXPECT_FALSE(v.isLoaded());
    });
    EXPECT_EQ(ajustes(ParametrosOficial), "297|-3|5");
    EXPECT_EQ(ajustes(ParametrosFactura), "300|0|0");
    // A dialog closed by the stored-payslip print leaves the files alone.
    abre([&](ImprNomina& v) {
        // 210 differs from the 297 stored before, so a save on this way out would show in the
        // file.
        testkit::setBox(v, 3, "210");
        v.CierraSinGuardar();
    });
    EXPECT_EQ(ajustes(ParametrosOficial), "297|-3|5");
}

TEST_F(ImprNominaTest, TheCopiesStepBetweenOneAndTheMostTheBoxHolds) {
    abre([&](ImprNomina& v) {
        auto& spin = v.get<forms::SpinButton>("Spin");
        spin.SpinDown();
        EXPECT_EQ(testkit::boxText(v, 0), "1");
        spin.SpinUp();
        EXPECT_EQ(testkit::boxText(v, 0), "2");
        // Eight nines fill the box; one step more would need a ninth digit, so the value stays.
        testkit::setBox(v, 0, "99999999");
        spin.SpinUp();
        EXPECT_EQ(testkit::boxText(v, 0), "99999999");
    });
}

// A run prints through the dialog's printers and its document is ended; the next run's dialog comes back
// with the choices of this one.
TEST_F(ImprNominaTest, ARunPrintsThroughTheDialogAndItsNextDialogKeepsTheChoices) {
    parametros(DefectoOficial, "PAR00001.DAT", 1600);
    MatrizConceptosNomina matriz;
    int corridas = 0;
    // Plays the calculation: it fills the net pay, passes the boxes on and prints, once for each
    // of two payslips. It reads the number of copies but does not repeat the print for them, so
    // the document has 2 pages although 2 copies were asked for, not 4.
    const auto calcula = [&](ImpresionNomina& impresion) {
        ++corridas;
        EXPECT_EQ(impresion.NumeroCopias(), "2");
        EXPECT_FALSE(impresion.PapelEnBlanco());
        for (const char* liquido : {"111,11", "222,22"}) {
            impresion.PonCasilla(N::campo155, liquido);
            impresion.Asignar_Matriz();
            impresion.Imp_Parametros();
        }
    };
    {
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            testkit::setBox(v, 0, "2");
            opcion(dynamic_cast<ImprNomina&>(v), 2);
            testkit::setBox(v, 3, "297");
            testkit::press(v, "Impresora");
            EXPECT_FALSE(v.isVisible()) << "the dialog hides while the run prints";
        });
        ImprimeCalculo(
            impresion, matriz, [] { return true; }, calcula);
    }
    ASSERT_EQ(grabadora->documents().size(), 1) << "ended after the run";
    EXPECT_EQ(grabadora->documents()[0].pages.size(), 2);
    // The first interceptor ended with its block, which leaves this one to act on the second
    // dialog. Both calls share `impresion` and `matriz`.
    forms::InterceptModal intercepta([&](forms::Ventana& v) {
        EXPECT_EQ(testkit::boxText(v, 0), "2");
        EXPECT_TRUE(v.get<forms::OptionButton>("Option1", 2).Value());
        testkit::press(v, "Impresora");
    });
    // The selection check answers false this time, so the press must not reach `calcula` and the
    // counter stays at 1.
    ImprimeCalculo(
        impresion, matriz, [] { return false; }, calcula);
    EXPECT_EQ(corridas, 1) << "a selection that fails starts no run";
}

} // namespace
} // namespace rendak::prueba
