/*
 * Starts jobs that write PDF files. startJob() proposes a free dated name in the folder, lets the
 * installed destination replace or decline it, and hands a QPdfWriter to a PainterJob. One
 * destination serves all PDF printers. A declined document still gets a job, so the printing code
 * runs the same way.
 */
#include "pdf_printer.h"

#include "painter_job.h"
#include "printer.h"

#include "platform/runtime/error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>

namespace printer {
namespace {

constexpr int PathNotFound = 76;

std::shared_ptr<PdfDestination>& destination() {
    static std::shared_ptr<PdfDestination> installed;
    return installed;
}

// A name of the folder not yet taken: the stem, else the stem numbered from 2.
QString freeFileName(const QDir& dir, const QString& stem) {
    QString name = stem + QStringLiteral(".pdf");
    for (int n = 2; dir.exists(name); ++n) name = QStringLiteral("%1 (%2).pdf").arg(stem).arg(n);
    return dir.filePath(name);
}

// A document whose file the user declined: what is printed goes nowhere.
class DeclinedJob : public Job {
public:
    void beginPage(const PageSetup&) override {}
    void drawText(QPointF, const Font&, const QString&) override {}
    void drawLine(QPointF, QPointF, LineShape) override {}
    void finish() override {}
    void abort() override {}
};

} // namespace

void setPdfDestination(std::shared_ptr<PdfDestination> installed) {
    destination() = std::move(installed);
}

PdfPrinter::PdfPrinter(QString folder) : folder_(std::move(folder)) {}

QString PdfPrinter::deviceName() const {
    return QStringLiteral("Archivo PDF");
}

std::unique_ptr<Job> PdfPrinter::startJob() {
    QDir dir(folder_);
    // Creates the folder itself, with any missing parents.
    if (!dir.mkpath(QStringLiteral("."))) rt::raise(PathNotFound);
    const QString proposed = freeFileName(dir, QStringLiteral("Impresion ") +
                                                   QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    const std::optional<QString> chosen = destination() ? destination()->choose(proposed) : proposed;
    // Set before the declined case returns, so that declining clears the previous file's name and
    // writtenFileMessage() stays empty.
    lastFile_ = chosen.value_or(QString());
    if (!chosen) return std::make_unique<DeclinedJob>();
    auto writer = std::make_unique<QPdfWriter>(lastFile_);
    // One device unit is then one twip, and PainterJob::scale() gives 1.
    writer->setResolution(1440);
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer->setCreator(QStringLiteral("Tovel"));
    // A copy for the callback, since the next startJob() changes lastFile_ while this job may
    // still be open.
    const QString file = lastFile_;
    return std::make_unique<PainterJob>(std::move(writer), nullptr, [file](QPainter& painter) {
        // The painter ends first, because ending it still writes to the file.
        if (painter.isActive()) painter.end();
        QFile::remove(file);
    });
}

QString writtenFileMessage(const Printer& printer) {
    const auto* pdf = dynamic_cast<const PdfPrinter*>(printer.device().get());
    if (!pdf || pdf->lastFile().isEmpty()) return {};
    return QStringLiteral("Se ha grabado el fichero ") + QDir::toNativeSeparators(pdf->lastFile());
}

} // namespace printer
