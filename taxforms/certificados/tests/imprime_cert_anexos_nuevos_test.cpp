// The certificate print window as the library entry opens it: its choices, its two presses and what they
// print on the recording printer.
#include "entorno_certificados.h"

#include "taxforms/cls_fiscarn.h"

#include "store/schema/ranuras.h"

#include "platform/com/create_object.h"
#include "platform/dao/recordset.h"
#include "platform/forms/buttons.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/ventana.h"
#include "platform/printer/pdf_printer.h"
#include "platform/runtime/dates.h"
#include "session/module_library.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace fiscarn::prueba {
namespace {

using testkit::enterBox;
using testkit::press;
using testkit::pressKey;
using testkit::setBox;

class VentanaCertificados : public EntornoCertificados {
protected:
    VentanaCertificados() {
        sesion->setFecha(rt::DateSerial(2001, 3, 5));
        sesion->setAnioPrograma(QStringLiteral("01"));
        perceptores({{"00001", "12345678Z", "2001", "A", "01", "PÉREZ LÓPEZ, ANA",
                      todoElAnio(Mes("100000", "15000"))},
                     {"00001", "23456789D", "2001", "A", "01", "GIL ROS, LUIS", {Mes("2000", "100")}},
                     {"00003", "34567890V", "2001", "A", "01", "SAN JUAN, EVA", {Mes("3000", "200")}}});
    }

    // The library entry as the main program calls it for the window; `usuario` acts on the window while it
    // is open. The names of the windows that opened.
    QStringList abre(const std::function<void(forms::Ventana&)>& usuario) {
        QStringList abiertas;
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            abiertas << v.Name();
            usuario(v);
        });
        auto fiscarn = com::CreateObject<session::TaxFormsLibrary>(kClsFiscarnClassId);
        session::RecordsetArray MiT = modulo().sesion.MiT;
        fiscarn->Carga_Modelo(QStringLiteral("ImprimeCertAnexosNuevos"), tribel, empresas, MiT, sesion);
        return abiertas;
    }

    // The companies and payees typed and left, as the user does before printing.
    static void eligeRangos(forms::Ventana& v, const QString& de, const QString& a,
                            const QString& dePerceptor = {}, const QString& aPerceptor = {}) {
        setBox(v, 1, de);
        setBox(v, 3, a);
        setBox(v, 5, dePerceptor);
        setBox(v, 6, aPerceptor);
        enterBox(v, 1);
    }

    static bool visible(const forms::Ventana& v, const QString& nombre) {
        return v.control(nombre).Visible();
    }
    static void marca(forms::Ventana& v, const QString& opcion, int indice = -1) {
        v.get<forms::OptionButton>(opcion, indice).SetValue(true);
    }

    std::shared_ptr<session::ClsMarcoll> sesion =
        com::CreateObject<session::ClsMarcoll>(session::kClsMarcollClassId);
};

TEST_F(VentanaCertificados, OpensFromTheLibraryEntryWithTheSavedPrinterAndFont) {
    modulo().sesion.MiT[ranuras::Man190]->setIndex("Icampo0_2_1_3");
    const QStringList abiertas = abre([&](forms::Ventana& v) {
        EXPECT_EQ(v.Caption(), "Impresión de certificados de retenciones");
        EXPECT_EQ(v.HelpContextID(), 4006);
        EXPECT_TRUE(visible(v, "Picture2"));
        EXPECT_FALSE(visible(v, "firma"));
        EXPECT_TRUE(v.get<forms::OptionButton>("Oficial").Value());
        EXPECT_TRUE(v.get<forms::OptionButton>("AnexoI").Value());
        EXPECT_TRUE(v.get<forms::OptionButton>("Papel", 1).Value());
        const auto& impresoras = v.get<forms::ListBox>("List1", 0);
        EXPECT_EQ(impresoras.ListIndex(), 1);
        EXPECT_EQ(impresoras.List(1), "Impresora de pruebas");
        const auto& fuentes = v.get<forms::ListBox>("List1", 1);
        ASSERT_GE(fuentes.ListIndex(), 0);
        EXPECT_EQ(fuentes.List(fuentes.ListIndex()), "Courier New");
        EXPECT_EQ(modulo().sesion.MiT[ranuras::Man190]->Index(), "Icampo0_1_2_3_4_5");
    });
    EXPECT_EQ(abiertas, QStringList{"ImprimeCertAnexosNuevos"});
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The mend: with no printer the load failed, and the entry passed over it without a word.
TEST_F(VentanaCertificados, WithoutAPrinterTheErrorBoxSaysWhy) {
    const printer::PrintersOverride ninguna({}, 0);
    mensajes.answer(forms::vbOK);
    EXPECT_EQ(abre([](forms::Ventana&) { ADD_FAILURE() << "the window opened"; }), QStringList());
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("484  Problema al obtener información de la impresora"))
        << mensajes.prompts()[0].toStdString();
}

TEST_F(VentanaCertificados, LeavingTheRangeBoxesCompletesThem) {
    abre([&](forms::Ventana& v) {
        eligeRangos(v, "2", "", "", "");
        EXPECT_EQ(testkit::boxText(v, 1), "00003");
        EXPECT_EQ(testkit::boxText(v, 2), "Almacenes Ruiz");
        EXPECT_EQ(testkit::boxText(v, 3), "00007") << "an empty last company is the last of the table";
        EXPECT_EQ(testkit::boxText(v, 4), "Talleres Zubiri");
        EXPECT_EQ(testkit::boxText(v, 5), "000000000000");
        EXPECT_EQ(testkit::boxText(v, 6), "zzzzzzzzzzzz");
        setBox(v, 3, "6");
        enterBox(v, 5);
        EXPECT_EQ(testkit::boxText(v, 3), "00003");
        // A first company above every company: both boxes emptied, the focus kept.
        setBox(v, 1, "8");
        enterBox(v, 5);
        EXPECT_EQ(testkit::boxText(v, 1), "");
        EXPECT_EQ(testkit::boxText(v, 2), "");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
    });
}

// The lookup lists the companies in table order after a right-button press, sorted after any other, and F2
// takes the order last chosen; the arrows move the focus, never a list's choice.
TEST_F(VentanaCertificados, TheCompanyLookupAndTheArrows) {
    abre([&](forms::Ventana& v) {
        const auto pulsa = [&](int imagen, Qt::MouseButton boton) {
            return [&v, imagen, boton] { QTest::mouseClick(v.control("Image1", imagen).widget(), boton); };
        };
        const testkit::LookupList desordenada =
            testkit::pickFromLookup(pulsa(3, Qt::RightButton), "Almacenes");
        EXPECT_EQ(desordenada.title, "Consulta de Empresas");
        EXPECT_EQ(desordenada.order, 0);
        EXPECT_EQ(testkit::boxText(v, 3), "00003");
        EXPECT_EQ(testkit::boxText(v, 4).trimmed(), "Almacenes Ruiz");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 5));
        EXPECT_EQ(testkit::pickFromLookup(pulsa(1, Qt::LeftButton), "Talleres").order, 1);
        EXPECT_EQ(testkit::boxText(v, 1), "00007");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 3));
        enterBox(v, 1);
        EXPECT_EQ(testkit::pickFromLookup([&] { pressKey(v, Qt::Key_F2); }, "Zapater").order, 1);
        EXPECT_EQ(testkit::boxText(v, 1), "00001");

        auto& impresoras = v.get<forms::ListBox>("List1", 0);
        impresoras.SetFocus();
        pressKey(v, Qt::Key_Down);
        EXPECT_EQ(impresoras.ListIndex(), 1);
        EXPECT_EQ(v.ActiveControl(), &v.control("List1", 1));
    });
}

// A code typed into the first company and the last company picked with the lookup: the lookup's move of the
// focus leaves the typed box, which is completed like any other, and the certificates print.
TEST_F(VentanaCertificados, ACodeTypedBeforeALookupIsCompletedAndPrints) {
    abre([&](forms::Ventana& v) {
        testkit::typeInto(v, 1, "1");
        testkit::pickFromLookup([&] { QTest::mouseClick(v.control("Image1", 3).widget(), Qt::LeftButton); },
                                "Almacenes");
        EXPECT_EQ(testkit::boxText(v, 1), "00001");
        EXPECT_EQ(testkit::boxText(v, 2), "Zapatería Bernal, S.L.");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 5));
        pressKey(v, Qt::Key_Return);
        pressKey(v, Qt::Key_Return);
        press(v, "Impresora");
        press(v, "Impresora");
    });
    EXPECT_EQ(mensajes.prompts(), QStringList());
    ASSERT_EQ(documentos().size(), 1);
    EXPECT_EQ(documentos()[0].size(), 3) << "two payees of 00001 and one of 00003";
}

// A run that finds nothing to print says so, naming the ranges, and sends no document: the payee boxes
// never visited, then a company without payees.
TEST_F(VentanaCertificados, ARunWithNothingToPrintSaysSo) {
    abre([&](forms::Ventana& v) {
        setBox(v, 1, "1");
        setBox(v, 3, "3");
        press(v, "Impresora");
        press(v, "Impresora");
        eligeRangos(v, "7", "7");
        press(v, "Impresora");
        press(v, "Impresora");
    });
    const QString aviso =
        QStringLiteral("No se ha impreso ningún certificado: ningún perceptor de las empresas "
                       "%1 con NIF de %2 tiene importes en este certificado.");
    EXPECT_EQ(mensajes.prompts(), (QStringList{aviso.arg("00001 a 00003", "(en blanco) a (en blanco)"),
                                               aviso.arg("00007 a 00007", "000000000000 a zzzzzzzzzzzz")}));
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbInformation);
    EXPECT_TRUE(impresora->documents().isEmpty());
}

// The first press checks the range and asks for the signature, the second prints; Escape goes back without
// printing.
TEST_F(VentanaCertificados, TheFirstPressOpensTheSignatureAndTheSecondPrints) {
    abre([&](forms::Ventana& v) {
        enterBox(v, 5);
        press(v, "Impresora");
        EXPECT_EQ(mensajes.prompts(),
                  QStringList{"Faltan Datos. Es preciso especificar:\rDe Empresa:\rA Empresa:"});
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 5));
        EXPECT_TRUE(visible(v, "Picture2"));
        eligeRangos(v, "3", "1");
        press(v, "Impresora");
        EXPECT_EQ(mensajes.prompts().last(),
                  "El rango de empresas 00003 a 00001 está al revés: De Empresa va "
                  "después de A Empresa.");
        EXPECT_TRUE(visible(v, "Picture2"));

        eligeRangos(v, "1", "1", "12345678Z", "12345678Z");
        press(v, "Impresora");
        EXPECT_TRUE(visible(v, "firma"));
        EXPECT_FALSE(visible(v, "Picture2"));
        EXPECT_TRUE(visible(v, "Frame2")) << "one company and one payee of annex I";
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 7));
        setBox(v, 12, "60000");
        pressKey(v, Qt::Key_Escape);
        EXPECT_TRUE(visible(v, "Picture2"));
        EXPECT_FALSE(visible(v, "firma"));
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));

        setBox(v, 6, "2");
        enterBox(v, 1);
        press(v, "Impresora");
        EXPECT_FALSE(visible(v, "Frame2")) << "a range of payees";
        EXPECT_EQ(testkit::boxText(v, 12), "") << "no contributions for a range";
        setBox(v, 7, "Pamplona");
        setBox(v, 8, "31");
        setBox(v, 9, "diciembre");
        setBox(v, 10, "2001");
        setBox(v, 11, "Ana Ruiz");
        EXPECT_TRUE(impresora->documents().isEmpty());
        pressKey(v, Qt::Key_Return);
        EXPECT_TRUE(visible(v, "Picture2"));
        EXPECT_FALSE(visible(v, "firma"));
    });
    // One document of one sheet on the official form: the boxes alone.
    ASSERT_EQ(impresora->documents().size(), 1);
    const auto& paginas = impresora->documents()[0].pages;
    ASSERT_EQ(paginas.size(), 1);
    const QStringList textos = paginas[0].textList();
    EXPECT_TRUE(textos.contains("1200000")) << textos.join('|').toStdString();
    EXPECT_TRUE(textos.contains("Ana Ruiz"));
    EXPECT_FALSE(textos.contains("Datos correspondientes al ejercicio 2001"));
    EXPECT_EQ(paginas[0].setup.paperHeight, 17285);
}

// On loose sheets each certificate is asked for; a Cancel skips its sheet only. Blank paper carries the
// texts.
TEST_F(VentanaCertificados, LooseSheetsAskForEachCertificate) {
    abre([&](forms::Ventana& v) {
        eligeRangos(v, "1", "3");
        marca(v, "Papel", 0);
        marca(v, "Blanco");
        press(v, "Impresora");
        mensajes.answer(forms::vbOK);
        mensajes.answer(forms::vbCancel);
        mensajes.answer(forms::vbOK);
        press(v, "Impresora");
    });
    EXPECT_EQ(mensajes.prompts(), (QStringList{"Introduzca modelo para: \rZapatería Bernal, S.L.\r",
                                               "Introduzca modelo para: \rZapatería Bernal, S.L.\r",
                                               "Introduzca modelo para: \rAlmacenes Ruiz\r"}));
    EXPECT_EQ(mensajes.messages()[0].title, "Impresión hojas sueltas");
    EXPECT_EQ(mensajes.messages()[0].style, forms::vbOKCancel + forms::vbExclamation);
    ASSERT_EQ(impresora->documents().size(), 1);
    const auto& paginas = impresora->documents()[0].pages;
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].textList().contains("PÉREZ LÓPEZ, ANA"));
    EXPECT_TRUE(paginas[0].textList().contains("Datos correspondientes al ejercicio 2001"));
    EXPECT_TRUE(paginas[1].textList().contains("SAN JUAN, EVA"));
}

// A press of the print button or Escape while the run waits on a loose-sheet prompt starts nothing and
// closes nothing: the run ends once, back on the selection panel of the window still open.
TEST_F(VentanaCertificados, APressDuringTheRunIsIgnored) {
    abre([&](forms::Ventana& v) {
        eligeRangos(v, "1", "3");
        marca(v, "Papel", 0);
        press(v, "Impresora");
        mensajes.whileNextShown([&] {
            v.control("Impresora").fire(forms::Evento::Click);
            QTest::keyClick(&v, Qt::Key_Escape);
        });
        press(v, "Impresora");
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(visible(v, "Picture2"));
        EXPECT_FALSE(visible(v, "firma"));
        EXPECT_TRUE(v.control("Impresora").Enabled());
    });
    EXPECT_EQ(mensajes.prompts().size(), 3);
    ASSERT_EQ(documentos().size(), 1);
    EXPECT_EQ(documentos()[0].size(), 3);
}

// A printer that fails mid-run: the error box, what reached the printer sent as the document, and the next
// run starting from an empty layout.
TEST_F(VentanaCertificados, APrinterFailureIsShownAndWhatPrintedIsSent) {
    abre([&](forms::Ventana& v) {
        eligeRangos(v, "1", "3");
        press(v, "Impresora");
        press(v, "Impresora");
        ASSERT_EQ(impresora->documents().size(), 1);
        const QStringList primera = impresora->documents()[0].pages[0].textList();

        impresora->failAtText(int(primera.size()) + 3);
        mensajes.answer(forms::vbOK);
        press(v, "Impresora");
        press(v, "Impresora");
        ASSERT_EQ(mensajes.prompts().size(), 1);
        EXPECT_TRUE(mensajes.prompts()[0].startsWith("482  ")) << mensajes.prompts()[0].toStdString();
        ASSERT_EQ(impresora->documents().size(), 2);
        EXPECT_EQ(impresora->killedJobs(), 0);
        const auto& interrumpida = impresora->documents()[1].pages;
        ASSERT_EQ(interrumpida.size(), 2);
        EXPECT_EQ(interrumpida[0].textList(), primera);
        EXPECT_EQ(interrumpida[1].texts.size(), 2);

        // The second payee's amounts of the failed run are gone from the layout.
        eligeRangos(v, "3", "3");
        press(v, "Impresora");
        press(v, "Impresora");
    });
    ASSERT_EQ(impresora->documents().size(), 3);
    const QStringList tercera = impresora->documents()[2].pages[0].textList();
    EXPECT_TRUE(tercera.contains("3000")) << tercera.join('|').toStdString();
    EXPECT_FALSE(tercera.contains("5000"));
    EXPECT_FALSE(tercera.contains("GIL ROS, LUIS"));
}

// Annex I on blank paper through the PDF printer. With TOVEL_PDF_CERTIFICADOS set, the file is kept there as
// anexo1.pdf, to be looked at.
TEST_F(VentanaCertificados, AnnexIPrintsToPdf) {
    auto pdf = std::make_shared<printer::PdfPrinter>(programa.path("pdf"));
    const printer::PrintersOverride conPdf({pdf}, 0);
    abre([&](forms::Ventana& v) {
        eligeRangos(v, "1", "1", "12345678Z", "12345678Z");
        marca(v, "Blanco");
        press(v, "Impresora");
        setBox(v, 7, "Pamplona");
        setBox(v, 8, "31");
        setBox(v, 9, "diciembre");
        setBox(v, 10, "2001");
        setBox(v, 11, "Ana Ruiz Gil");
        setBox(v, 12, "60000");
        press(v, "Impresora");
    });
    QFile fichero(pdf->lastFile());
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << pdf->lastFile().toStdString();
    const QByteArray bytes = fichero.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    EXPECT_EQ(QString::fromLatin1(bytes).count(pagina), 1);
    const QString guardar = qEnvironmentVariable("TOVEL_PDF_CERTIFICADOS");
    if (!guardar.isEmpty()) {
        QDir().mkpath(guardar);
        QFile::remove(QDir(guardar).filePath("anexo1.pdf"));
        QFile::copy(pdf->lastFile(), QDir(guardar).filePath("anexo1.pdf"));
    }
}

} // namespace
} // namespace fiscarn::prueba
