#include "contracts/perlant/mcon01.h"
#include "contracts/perlant/modulo_perlant.h"

#include "entorno_perlant.h"
#include "palabras_pdf.h"

#include "platform/forms/modal.h"
#include "platform/printer/pdf_printer.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace perlant::prueba {
namespace {

using HojasSueltasTest = EntornoPerlant;

bool contiene(const PaginaPdf& pagina, const QString& texto) {
    for (const Palabra& p : pagina.palabras)
        if (p.texto == texto) return true;
    return false;
}

// Contract 01 on loose sheets printed as a user prints it, its front and its back. To the PDF printer: one
// file of two A4 pages, the front then the back, with every word at least 5 mm inside each edge, named once
// it is written, and no question to turn the paper (the mend: two files, the question between them, the
// front's first line 1.3 mm from the top). To a printer: the front, the question, then the back, a job
// each. With TOVEL_PDF_CONTRATOS set, the file is kept there as mcon01_hojas_sueltas.pdf, to be looked at.
TEST_F(HojasSueltasTest, Contract01PrintsItsFrontAndBackOnTheSheetsOfThePrinter) {
    const auto imprime = [&](const printer::DevicePtr& impresora) {
        moduloPerlant().imprContrato = {};
        const printer::PrintersOverride impresoras({impresora}, 0);
        porLaEntrada(MCON01(), [&](mudral::VentanaContrato& v) {
            tecleaYDeja(v, 1, "12");
            tecleaYDeja(v, 3, "010203");
            forms::InterceptModal dialogo([&](forms::Ventana& d) {
                QTest::mouseClick(d.control("Papel", 0).widget(), Qt::LeftButton);
                ASSERT_TRUE(d.control("Papel", 0).prop("Value").toBool()) << "\"&Hojas sueltas\" chosen";
                testkit::setBox(d, 1, "1");
                d.control("Text1", 2).setProp("Text", "N");
                testkit::press(d, "Impresora");
            });
            testkit::press(v, "Impresora");
            EXPECT_EQ(dialogo.count(), 1);
        });
    };

    const QString carpeta = programa.path("pdf");
    imprime(std::make_shared<printer::PdfPrinter>(carpeta));
    const QFileInfoList ficheros = QDir(carpeta).entryInfoList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(ficheros.size(), 1);
    const QString fichero = ficheros[0].filePath();
    EXPECT_EQ(mensajes.prompts(),
              QStringList{"Se ha grabado el fichero " + QDir::toNativeSeparators(fichero)});
    const QList<PaginaPdf> paginas = paginasPdf(fichero);
    ASSERT_EQ(paginas.size(), 2);
    const QSizeF a4(210, 297);
    for (int n = 0; n < paginas.size(); ++n) {
        const PaginaPdf& hoja = paginas[n];
        EXPECT_NEAR(hoja.tamano.width(), a4.width(), 0.5) << n;
        EXPECT_NEAR(hoja.tamano.height(), a4.height(), 0.5) << n;
        EXPECT_TRUE(contiene(hoja, n == 0 ? "CONTRATO" : "CLAUSULAS")) << "the front, then the back";
        // 5 mm, less the rounding of a twip.
        constexpr double Margen = 5 - 0.05;
        const QRectF dentro = QRectF(QPointF(0, 0), hoja.tamano).adjusted(Margen, Margen, -Margen, -Margen);
        for (const Palabra& p : hoja.palabras)
            EXPECT_TRUE(dentro.contains(p.caja))
                << n << ": " << p.texto.toStdString() << " at " << p.caja.left() << ", " << p.caja.top();
    }

    const auto impresora = std::make_shared<printer::RecordingPrinter>();
    const qsizetype antes = mensajes.prompts().size();
    imprime(impresora);
    EXPECT_EQ(mensajes.prompts().mid(antes), QStringList{"Antes de Aceptar debe dar la vuelta al papel"});
    ASSERT_EQ(impresora->documents().size(), 2);
    EXPECT_TRUE(impresora->documents()[0].pages[0].textList().join(' ').contains("CONTRATO"));
    EXPECT_TRUE(impresora->documents()[1].pages[0].textList().join(' ').contains("CLAUSULAS"));

    const QString guardar = qEnvironmentVariable("TOVEL_PDF_CONTRATOS");
    if (!guardar.isEmpty()) {
        QDir().mkpath(guardar);
        const QString copia = QDir(guardar).filePath("mcon01_hojas_sueltas.pdf");
        QFile::remove(copia);
        QFile::copy(fichero, copia);
    }
}

} // namespace
} // namespace perlant::prueba
