/*
 * Prints the sample payslip through a real PDF printer and inspects the resulting files. A table
 * pairs each layout's name with a closure that prints it, and one loop runs the closures in table
 * order, ending the document and reading the file back after each.
 */
#include "impresion_prueba.h"

#include "platform/printer/pdf_printer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace impresion_prueba {
namespace {

using PdfNominas = Impresion;

// Each layout of the sample payslip as a PDF of one page. With TOVEL_PDF_NOMINAS set, the files are kept
// there under the layout's name, to be looked at.
TEST_F(PdfNominas, EachLayoutPrintsOnePageToPdf) {
    ponDefecto(rendak::DefectoOficial, rendak::ParametrosOficial);
    ponDefecto(rendak::DefectoFactura, rendak::ParametrosFactura);
    const QString guardar = qEnvironmentVariable("TOVEL_PDF_NOMINAS");
    const struct {
        const char* nombre;
        std::function<void()> imprime;
    } modelos[] = {
        {"blanco", [&] { impresora.Blanco(hoja); }},
        {"oficial", [&] { impresora.Imp_Parametros(hoja); }},
        {"antiguo",
         [&] {
             // The old official model reads the same company file as the official one, so its
             // default replaces the other only here, after the "oficial" entry has printed.
             ponDefecto(rendak::DefectoAntiguo, rendak::ParametrosOficial);
             impresora.Imp_Antiguo(hoja);
         }},
        {"factura", [&] { impresora.Imp_NomFact(hoja); }},
    };
    auto pdf = std::make_shared<printer::PdfPrinter>(carpeta.path("pdf"));
    ajustes.impresora = pdf;
    for (const auto& modelo : modelos) {
        modelo.imprime();
        prn.EndDoc();
        QFile fichero(pdf->lastFile());
        ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << modelo.nombre;
        const QByteArray bytes = fichero.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF")) << modelo.nombre;
        // The lookahead keeps the page tree's /Type /Pages from counting as a page.
        static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
        EXPECT_EQ(QString::fromLatin1(bytes).count(pagina), 1) << modelo.nombre;
        if (!guardar.isEmpty()) {
            QDir().mkpath(guardar);
            // QFile::copy does not overwrite, so a copy kept by an earlier run is removed first.
            QFile::remove(QDir(guardar).filePath(QString(modelo.nombre) + ".pdf"));
            QFile::copy(pdf->lastFile(), QDir(guardar).filePath(QString(modelo.nombre) + ".pdf"));
        }
    }
    EXPECT_TRUE(avisos.isEmpty());
}

} // namespace
} // namespace impresion_prueba
