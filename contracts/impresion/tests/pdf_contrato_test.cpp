#include "modelo_prueba.h"

#include "testkit/temp_program_folder.h"

#include "platform/printer/pdf_printer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace modelo_prueba {
namespace {

// Page 1 and the back of MCON01 on continuous paper as a PDF of two pages. With TOVEL_PDF_CONTRATOS set, the
// file is kept there as mcon01.pdf, to be looked at.
TEST_F(ImpresionContratos, Model01PrintsItsSheetAndBackToPdf) {
    testkit::TempProgramFolder carpeta;
    auto pdf = std::make_shared<printer::PdfPrinter>(carpeta.path("pdf"));
    estado.impresora = pdf;
    const ModeloPrueba modelo = modeloDePrueba("MCON01");
    ASSERT_TRUE(impresora.ImprimePagina(modelo));
    ASSERT_TRUE(impresora.SaltoPagina(modelo));
    prn.EndDoc();

    QFile fichero(pdf->lastFile());
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray bytes = fichero.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    EXPECT_EQ(QString::fromLatin1(bytes).count(pagina), 2);
    const QString guardar = qEnvironmentVariable("TOVEL_PDF_CONTRATOS");
    if (!guardar.isEmpty()) {
        QDir().mkpath(guardar);
        QFile::remove(QDir(guardar).filePath("mcon01.pdf"));
        QFile::copy(pdf->lastFile(), QDir(guardar).filePath("mcon01.pdf"));
    }
}

} // namespace
} // namespace modelo_prueba
