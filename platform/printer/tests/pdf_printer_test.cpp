#include "platform/printer/pdf_printer.h"
#include "platform/printer/printer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Page objects of a PDF: "/Type /Page", not the "/Type /Pages" of the page tree.
int pdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

TEST(PdfPrinter, WritesTheDocumentAsAPdfFileInItsFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto device = std::make_shared<printer::PdfPrinter>(dir.filePath("salida"));
    printer::Printer prn(device);
    prn.setScaleMode(printer::ScaleMillimetres);
    prn.setHeight(15822);
    prn.setWidth(11512);
    prn.setCurrentX(20);
    prn.setCurrentY(20);
    prn.Print({"Relación de Transferencias Bancarias"});
    prn.Line(20, 30, 180, 30, printer::LineShape::Box);
    prn.NewPage();
    prn.Print({"Página 2"});
    prn.NewPage();
    prn.EndDoc();

    const QStringList files = QDir(device->folder()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QDir(device->folder()).filePath(files[0]), device->lastFile());
    QFile file(device->lastFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_TRUE(pdf.contains("LiberationSans")); // Arial drawn with its installed twin
}

TEST(PdfPrinter, KilledDocumentLeavesNoFile) {
    QTemporaryDir dir;
    auto device = std::make_shared<printer::PdfPrinter>(dir.path());
    printer::Printer prn(device);
    prn.Print({"borrador"});
    prn.KillDoc();
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
}

} // namespace
