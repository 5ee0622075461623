#include "contracts/perlant/mcon01.h"
#include "contracts/perlant/modulo_perlant.h"

#include "entorno_perlant.h"
#include "palabras_pdf.h"

#include "platform/forms/modal.h"
#include "platform/printer/pdf_printer.h"
#include "platform/printer/printer_list.h"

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

// Contract 01 on loose sheets to the PDF printer, as a user prints it: the front, then, once the user has
// turned the paper, the back, each a file of one A4 page with every word on it and named as it is written
// (the mend: two pages of 22 by 123 cm, the text in their top part). With TOVEL_PDF_CONTRATOS set, the two
// files are kept there as mcon01_delante.pdf and mcon01_dorso.pdf, to be looked at.
TEST_F(HojasSueltasTest, Contract01PrintsItsFrontAndBackOnTheSheetsOfThePrinter) {
    moduloPerlant().imprContrato = {};
    const QString carpeta = programa.path("pdf");
    const auto pdf = std::make_shared<printer::PdfPrinter>(carpeta);
    const printer::PrintersOverride impresoras({pdf}, 0);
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
    QStringList ficheros;
    for (const QFileInfo& f : QDir(carpeta).entryInfoList({"*.pdf"}, QDir::Files)) ficheros << f.filePath();
    ASSERT_EQ(ficheros.size(), 2) << ficheros.join(", ").toStdString();
    // The back is the last job's file.
    if (ficheros[0] == pdf->lastFile()) ficheros.swapItemsAt(0, 1);
    // Each file is named as it is written.
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{"Se ha grabado el fichero " + QDir::toNativeSeparators(ficheros[0]),
                           "Antes de Aceptar debe dar la vuelta al papel",
                           "Se ha grabado el fichero " + QDir::toNativeSeparators(ficheros[1])}));
    const QSizeF a4(210, 297);
    for (const auto& [fichero, palabra] :
         {std::pair{ficheros[0], "CONTRATO"}, std::pair{ficheros[1], "CLAUSULAS"}}) {
        const QList<PaginaPdf> paginas = paginasPdf(fichero);
        ASSERT_EQ(paginas.size(), 1) << palabra;
        const PaginaPdf& hoja = paginas[0];
        EXPECT_NEAR(hoja.tamano.width(), a4.width(), 0.5) << palabra;
        EXPECT_NEAR(hoja.tamano.height(), a4.height(), 0.5) << palabra;
        EXPECT_TRUE(contiene(hoja, palabra)) << "the front, then the back";
        for (const Palabra& p : hoja.palabras)
            EXPECT_TRUE(QRectF(QPointF(0, 0), hoja.tamano).contains(p.caja)) << p.texto.toStdString();
    }
    const QString guardar = qEnvironmentVariable("TOVEL_PDF_CONTRATOS");
    if (!guardar.isEmpty()) {
        QDir().mkpath(guardar);
        for (const auto& [fichero, nombre] :
             {std::pair{ficheros[0], "mcon01_delante.pdf"}, std::pair{ficheros[1], "mcon01_dorso.pdf"}}) {
            QFile::remove(QDir(guardar).filePath(nombre));
            QFile::copy(fichero, QDir(guardar).filePath(nombre));
        }
    }
}

} // namespace
} // namespace perlant::prueba
