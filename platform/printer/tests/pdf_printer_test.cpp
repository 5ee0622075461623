/*
 * Prints short documents to real PDF files in temporary folders and checks the files themselves:
 * where they are, how many pages they have and which font they embed. It also covers the two ways
 * a document ends without a file, when the installed destination declines it and when the document
 * is killed. The destination is shared by the whole process, so the test that installs one removes
 * it at the end.
 */
#include "platform/printer/pdf_printer.h"
#include "platform/printer/printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Page objects of a PDF: "/Type /Page", not the "/Type /Pages" of the page tree.
int pdfPageCount(const QByteArray& pdf) {
    // The lookahead rejects a letter after "/Page", which leaves out "/Pages"; the space between
    // the two names is optional in a PDF.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    // Latin-1 maps each byte to one character, so the binary parts of the file cannot upset the
    // search.
    return int(QString::fromLatin1(pdf).count(page));
}

TEST(PdfPrinter, WritesTheDocumentAsAPdfFileInItsFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // This folder does not exist yet, so a file can appear in it only if printing creates it.
    auto device = std::make_shared<printer::PdfPrinter>(dir.filePath("salida"));
    printer::Printer prn(device);
    prn.setScaleMode(printer::ScaleMillimetres);
    // A custom sheet of about 203 by 279 mm, which the box drawn below fits inside.
    prn.setHeight(15822);
    prn.setWidth(11512);
    prn.setCurrentX(20);
    prn.setCurrentY(20);
    prn.Print({"Relación de Transferencias Bancarias"});
    prn.Line(20, 30, 180, 30, printer::LineShape::Box);
    prn.NewPage();
    prn.Print({"Página 2"});
    // Nothing follows this page, so the file must have two pages and not three.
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

// The destination installed chooses each document's file, proposed in the printer's folder, or declines it:
// nothing is written then.
TEST(PdfPrinter, TheDestinationChoosesTheFileOrDeclinesIt) {
    // Keeps each file name proposed and answers with the one the test has set; an empty optional
    // declines the document.
    struct Destino : printer::PdfDestination {
        std::optional<QString> choose(const QString& proposed) override {
            propuestos << proposed;
            return elegido;
        }
        std::optional<QString> elegido;
        QStringList propuestos;
    };
    QTemporaryDir dir;
    auto destino = std::make_shared<Destino>();
    printer::setPdfDestination(destino);
    auto device = std::make_shared<printer::PdfPrinter>(dir.filePath("carpeta"));
    // Each call prints one document with a new Printer on the same device, so the device's last
    // file can be compared between runs.
    const auto imprime = [&] {
        printer::Printer prn(device);
        prn.Print({"Listado"});
        prn.EndDoc();
    };
    // Outside the printer's own folder, to show that the answer wins over the proposal.
    destino->elegido = dir.filePath("elegido.pdf");
    imprime();
    ASSERT_EQ(destino->propuestos.size(), 1);
    EXPECT_EQ(QFileInfo(destino->propuestos[0]).absolutePath(), QDir(dir.filePath("carpeta")).absolutePath());
    EXPECT_TRUE(QFileInfo(destino->propuestos[0]).fileName().startsWith("Impresion "));
    EXPECT_TRUE(QFile(dir.filePath("elegido.pdf")).size() > 0);
    EXPECT_EQ(device->lastFile(), dir.filePath("elegido.pdf"));

    // From here on the destination declines.
    destino->elegido.reset();
    imprime();
    EXPECT_EQ(destino->propuestos.size(), 2);
    // Declining also clears the name left by the document before.
    EXPECT_TRUE(device->lastFile().isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files), QStringList{"elegido.pdf"});
    EXPECT_TRUE(QDir(dir.filePath("carpeta")).entryList({"*.pdf"}, QDir::Files).isEmpty())
        << "a declined document writes nothing";
    printer::setPdfDestination(nullptr);
}

TEST(PdfPrinter, KilledDocumentLeavesNoFile) {
    QTemporaryDir dir;
    auto device = std::make_shared<printer::PdfPrinter>(dir.path());
    printer::Printer prn(device);
    prn.Print({"borrador"});
    prn.KillDoc();
    // Checked while the printer is still alive; its destructor then finds no open document to
    // send.
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
}

} // namespace
