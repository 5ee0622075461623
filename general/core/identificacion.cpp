#include "general/core/identificacion.h"

#include <QRegularExpression>

#include <algorithm>

namespace general {
namespace {

const QString LetrasNif = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");

bool soloCifras(const QString& texto) {
    return !texto.isEmpty() &&
           std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::optional<QString> NifCorregido(const QString& nif) {
    QString limpio = nif.toUpper();
    limpio.remove(QRegularExpression(QStringLiteral("[\\s./-]")));
    // A NIE stands for the NIF whose first figure its letter gives: X 0, Y 1, Z 2.
    static const QRegularExpression forma(QStringLiteral("^([XYZ]?)(\\d{1,8})([A-Z]?)$"));
    const QRegularExpressionMatch partes = forma.match(limpio);
    if (!partes.hasMatch()) return std::nullopt;
    const QString prefijo = partes.captured(1);
    const QString cifras = partes.captured(2).rightJustified(prefijo.isEmpty() ? 8 : 7, u'0');
    if (cifras.size() > (prefijo.isEmpty() ? 8 : 7)) return std::nullopt;
    const qlonglong numero =
        (QString::number(prefijo.isEmpty() ? 0 : QStringLiteral("XYZ").indexOf(prefijo)) + cifras)
            .toLongLong();
    const QChar letra = LetrasNif.at(int(numero % 23));
    if (partes.captured(3) == letra) return std::nullopt;
    return prefijo + cifras + letra;
}

QString DigitosControlAfiliacion(const QString& provincia, const QString& numero) {
    if (!soloCifras(provincia) || !soloCifras(numero) || numero.size() > 8) return {};
    const qlonglong cifras = numero.toLongLong();
    const qlonglong figura =
        provincia.toLongLong() * (cifras < 10'000'000 ? 10'000'000 : 100'000'000) + cifras;
    return QStringLiteral("%1").arg(figura % 97, 2, 10, QChar(u'0'));
}

} // namespace general
