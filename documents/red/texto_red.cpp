#include "documents/red/texto_red.h"

#include <utility>

namespace red {
namespace {

// The letters the message writes in its own way. Each stands twice: as the letter typed and as the Windows
// character of the byte that holds the letter in the DOS code page, which texts brought from DOS carry.
constexpr std::pair<char16_t, char16_t> Sustituciones[] = {
    {u'Ñ', u'{'},
    {u'ñ', u'|'},
    {u'Ç', u'}'},
    {u'ç', u'~'},
    {u'á', u'a'},
    {u'ä', u'a'},
    {u'à', u'a'},
    {u'é', u'e'},
    {u'ë', u'e'},
    {u'è', u'e'},
    {u'í', u'i'},
    {u'ï', u'i'},
    {u'ì', u'i'},
    {u'ó', u'o'},
    {u'ö', u'o'},
    {u'ò', u'o'},
    {u'ú', u'u'},
    {u'ü', u'u'},
    {u'ù', u'u'},
    {u'ª', u'.'},
    {u'º', u'.'},
    // The same letters as the Windows characters of their DOS bytes 0xA5, 0xA4, 0x80, 0x87, 0xA0, 0x84, ...
    {u'¥', u'{'},
    {u'¤', u'|'},
    {u'€', u'}'},
    {u'‡', u'~'},
    {u'\u00A0', u'a'},
    {u'„', u'a'},
    {u'…', u'a'},
    {u'‚', u'e'},
    {u'‰', u'e'},
    {u'Š', u'e'},
    {u'¡', u'i'},
    {u'‹', u'i'},
    {u'\u008D', u'i'},
    {u'¢', u'o'},
    {u'”', u'o'},
    {u'•', u'o'},
    {u'£', u'u'},
    {u'\u0081', u'u'},
    {u'—', u'u'},
    {u'¦', u'.'},
    {u'§', u'.'},
};

bool admitido(char16_t c) {
    return c == u' ' || c == u'"' || (c >= 37 && c <= 63) || (c >= u'A' && c <= u'Z') ||
           (c >= u'a' && c <= u'z');
}

char16_t limpio(char16_t c) {
    for (const auto& [letra, escrita] : Sustituciones)
        if (c == letra) return escrita;
    return admitido(c) ? c : u'?';
}

} // namespace

QString LIMPIA(const QString& texto, int ancho) {
    QString resultado;
    resultado.reserve(ancho);
    for (const QChar c : texto.left(ancho)) resultado += QChar(limpio(c.unicode()));
    return resultado.leftJustified(ancho, u' ');
}

QString RELLENA(const QString& texto, int ancho, Relleno tipo) {
    QString cifras;
    for (const QChar c : texto.left(ancho))
        if (c.isDigit() && c.unicode() < 128)
            cifras += c;
        else if (c == u'.')
            cifras += c;
    return tipo == Relleno::CerosIzquierda ? cifras.rightJustified(ancho, u'0')
                                           : cifras.leftJustified(ancho, u'0');
}

QString DocumentoIdentidad(const QString& texto) {
    constexpr int Ancho = 14;
    QString guardado;
    for (const QChar c : texto.left(Ancho).toUpper())
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'Ñ') guardado += c;
    return guardado.rightJustified(Ancho, u'0');
}

long long ValorNumerico(const QString& texto) {
    long long valor = 0;
    for (const QChar c : texto) {
        if (c == u' ') continue;
        if (c < u'0' || c > u'9') break;
        valor = valor * 10 + (c.unicode() - u'0');
        if (valor > 999'999'999'999'999LL) break;
    }
    return valor;
}

} // namespace red
