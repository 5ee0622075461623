#include "taxforms/core/campos_fichero.h"

#include "platform/files/code_page.h"
#include "platform/runtime/error.h"

#include <optional>

namespace fiscarn {
namespace {

bool esLetraAscii(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool esDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The character that code 165 is in the Windows page the texts are kept in: the MS-DOS "Ñ" of a text that
// was converted before.
constexpr QChar kEnyeDos = QChar(0x00A5);

// The MS-DOS code of a character the conversion changes.
std::optional<char> codigoDos(QChar c) {
    switch (c.unicode()) {
    case u'á':
    case u'à':
        return char(160);
    case u'é':
    case u'è':
        return char(130);
    case u'í':
    case u'ì':
        return char(161);
    case u'ó':
    case u'ò':
        return char(162);
    case u'ú':
    case u'ù':
        return char(163);
    case u'ü':
        return char(129);
    case u'ñ':
        return char(164);
    case u'Ñ':
        return char(165);
    case u'Ü':
        return char(154);
    case u'º':
        return char(167);
    case u'ª':
        return char(166);
    case u'Á':
    case u'À':
        return 'A';
    case u'É':
    case u'È':
        return 'E';
    case u'Í':
    case u'Ì':
        return 'I';
    case u'Ó':
    case u'Ò':
        return 'O';
    case u'Ú':
    case u'Ù':
        return 'U';
    default:
        return std::nullopt;
    }
}

} // namespace

void FormateaCampo(QString& cadena, int clase, int longitud, bool enyeDos) {
    if (clase < 1 || clase > 4) return;
    if (longitud < 0 || cadena.size() < longitud) rt::raise(5);
    QString campo;
    for (const QChar c : QStringView(cadena).left(longitud)) {
        switch (clase) {
        case 1:
        case 4:
            if (esDigito(c)) campo += c;
            break;
        case 2:
            campo += esLetraAscii(c) || esDigito(c) || c == u' ' || c == u'Ñ' || (enyeDos && c == kEnyeDos)
                         ? c
                         : u' ';
            break;
        case 3:
            if (esLetraAscii(c) || esDigito(c) || c == u'Ñ') campo += c;
            break;
        }
    }
    const bool blancos = clase == 2 || clase == 4;
    cadena = blancos ? campo.leftJustified(longitud, u' ') : campo.rightJustified(longitud, u'0');
}

QByteArray ConvierteCaracteresDos(QStringView linea) {
    QByteArray bytes;
    bytes.reserve(linea.size());
    qsizetype desde = 0; // the run of characters written as their Windows bytes
    for (qsizetype i = 0; i < linea.size(); ++i) {
        const std::optional<char> dos = codigoDos(linea[i]);
        if (!dos) continue;
        bytes += files::encode(linea.mid(desde, i - desde), files::CodePage::Cp1252);
        bytes += *dos;
        desde = i + 1;
    }
    bytes += files::encode(linea.mid(desde), files::CodePage::Cp1252);
    return bytes;
}

} // namespace fiscarn
