/*
 * Runs pdftotext on a file and scans its word boxes with one pattern, building pages in
 * millimetres.
 */
#include "palabras_pdf.h"

#include <QProcess>
#include <QRegularExpression>

namespace perlant::prueba {

QList<PaginaPdf> paginasPdf(const QString& fichero) {
    // A point is 1/72 inch, so a width of 595 points becomes about 209.9 mm.
    constexpr double MmPorPunto = 25.4 / 72;
    QProcess extractor;
    extractor.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fichero, QStringLiteral("-")});
    // False when the program cannot start or outlasts 30 seconds; the caller then gets no pages.
    if (!extractor.waitForFinished(30000)) return {};
    const QString html = QString::fromUtf8(extractor.readAllStandardOutput());
    static const QRegularExpression marca(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
                       "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PaginaPdf> paginas;
    for (auto it = marca.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto mm = [&](int i) { return m.captured(i).toDouble() * MmPorPunto; };
        // Group 1 is filled only by a page tag; a word joins the latest page, so output order
        // decides its place.
        if (!m.captured(1).isEmpty())
            paginas.append({QSizeF(mm(1), mm(2)), {}});
        else if (!paginas.isEmpty())
            paginas.back().palabras.append(
                {m.captured(7), QRectF(QPointF(mm(3), mm(4)), QPointF(mm(5), mm(6)))});
    }
    return paginas;
}

} // namespace perlant::prueba
