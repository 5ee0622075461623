/*
 * Rewrites a caption in two passes: sums with grouped thousands are converted first, then the
 * currency words still left are replaced. The order matters, because a sum is recognised by the
 * peseta word after it.
 */
#include "contracts/modelo/moneda_rotulos.h"

#include <QRegularExpression>

namespace mudral {
namespace {

// The fixed rate of the peseta to the euro.
constexpr double PesetasPorEuro = 166.386;

QString euros(const QString& pesetas) {
    // The points are thousands separators and must go before the conversion: "650.000" becomes
    // 650000 / 166.386, written "3906.58".
    const double importe = QString(pesetas).remove(u'.').toDouble() / PesetasPorEuro;
    // Thousands grouped with points and two decimals after a comma, as the law's sums are written.
    const QString cifras = QString::number(importe, 'f', 2);
    QString entera = cifras.left(cifras.size() - 3);
    // Working from the right keeps the remaining positions valid, and stopping at 0 avoids a
    // leading point: "3906" becomes "3.906".
    for (qsizetype p = entera.size() - 3; p > 0; p -= 3) entera.insert(p, u'.');
    return entera + u',' + cifras.right(2) + QStringLiteral(" euros");
}

} // namespace

QString RotuloEnEuros(const QString& rotulo) {
    // At least one group of three digits after a point is required, so "500 pesetas" keeps its
    // figure and only its word changes.
    static const QRegularExpression suma(QStringLiteral("(\\d{1,3}(?:\\.\\d{3})+)\\s*(?:pesetas|ptas\\.?)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString texto = rotulo;
    // Each replacement ends in "euros", which the pattern does not match, so the loop runs out of
    // sums and ends.
    for (QRegularExpressionMatch m = suma.match(texto); m.hasMatch(); m = suma.match(texto))
        texto.replace(m.capturedStart(), m.capturedLength(), euros(m.captured(1)));
    // Must precede the single-word replacements, which would otherwise turn the phrase into "euros
    // brutas".
    texto.replace(QStringLiteral("pesetas brutas"), QStringLiteral("euros brutos"));
    texto.replace(QRegularExpression(QStringLiteral("\\bpesetas\\b")), QStringLiteral("euros"));
    texto.replace(QRegularExpression(QStringLiteral("\\bPesetas\\b")), QStringLiteral("Euros"));
    texto.replace(QRegularExpression(QStringLiteral("\\bPtas\\.")), QStringLiteral("Euros"));
    texto.replace(QRegularExpression(QStringLiteral("\\bptas\\.")), QStringLiteral("euros"));
    return texto;
}

} // namespace mudral
