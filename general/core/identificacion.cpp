#include "general/core/identificacion.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace general {
namespace {

const QString LetrasNif = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");
const QString LetrasControlCif = QStringLiteral("JABCDEFGHI");

// A tax number as it is read: in capitals, without blanks, dots, dashes and slashes.
QString limpio(const QString& numero) {
    QString texto = numero.toUpper();
    texto.remove(QRegularExpression(QStringLiteral("[\\s./-]")));
    return texto;
}

bool soloCifras(const QString& texto) {
    return !texto.isEmpty() &&
           std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::optional<QString> NifCorregido(const QString& nif) {
    // A NIE stands for the NIF whose first figure its letter gives: X 0, Y 1, Z 2.
    static const QRegularExpression forma(QStringLiteral("^([XYZ]?)(\\d{1,8})([A-Z]?)$"));
    const QRegularExpressionMatch partes = forma.match(limpio(nif));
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

std::optional<QString> CifCorregido(const QString& cif) {
    static const QRegularExpression forma(QStringLiteral("^([ABCDEFGHJNPQRSUVW])(\\d{7})([0-9A-J]?)$"));
    const QRegularExpressionMatch partes = forma.match(limpio(cif));
    if (!partes.hasMatch()) return std::nullopt;
    const QString tipo = partes.captured(1);
    const QString cifras = partes.captured(2);
    // The digits in even places count as they are, those in odd places doubled, the figures of the double.
    int suma = 0;
    for (int i = 0; i < cifras.size(); ++i) {
        const int cifra = cifras.at(i).digitValue();
        suma += i % 2 == 1 ? cifra : cifra * 2 / 10 + cifra * 2 % 10;
    }
    const int control = (10 - suma % 10) % 10;
    const QString digito = QString::number(control);
    const QString letra = LetrasControlCif.at(control);
    const QString dado = partes.captured(3);
    const bool conLetra = QStringLiteral("NPQRSW").contains(tipo);
    const bool conDigito = QStringLiteral("ABEH").contains(tipo);
    if ((dado == letra && !conDigito) || (dado == digito && !conLetra)) return std::nullopt;
    return tipo + cifras + (conLetra ? letra : digito);
}

QString DigitosControlAfiliacion(const QString& provincia, const QString& numero) {
    if (!soloCifras(provincia) || !soloCifras(numero) || numero.size() > 8) return {};
    const qlonglong cifras = numero.toLongLong();
    const qlonglong figura =
        provincia.toLongLong() * (cifras < 10'000'000 ? 10'000'000 : 100'000'000) + cifras;
    return QStringLiteral("%1").arg(figura % 97, 2, 10, QChar(u'0'));
}

std::optional<QString> AfiliacionCorregida(const QString& numero) {
    // Written apart, the three parts are the ones the separators give; written together, the province is
    // the first two digits and the control digits the last two.
    static const QRegularExpression separadores(QStringLiteral("[\\s./-]+"));
    const QStringList grupos = numero.trimmed().split(separadores, Qt::SkipEmptyParts);
    QString provincia, cuerpo, digitos;
    if (grupos.size() == 3) {
        provincia = grupos[0];
        cuerpo = grupos[1];
        digitos = grupos[2];
    } else if (grupos.size() == 1 && grupos[0].size() >= 5 && grupos[0].size() <= 12) {
        provincia = grupos[0].left(2);
        cuerpo = grupos[0].mid(2, grupos[0].size() - 4);
        digitos = grupos[0].right(2);
    }
    if (!soloCifras(digitos) || digitos.size() > 2) return std::nullopt;
    const QString debidos = DigitosControlAfiliacion(provincia, cuerpo);
    if (debidos.isEmpty() || debidos == digitos.rightJustified(2, u'0')) return std::nullopt;
    // The text keeps its separators: only its control digits change.
    QString corregido = numero;
    corregido.replace(corregido.lastIndexOf(digitos), digitos.size(), debidos);
    return corregido;
}

} // namespace general
