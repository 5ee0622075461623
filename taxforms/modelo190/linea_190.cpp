/*
 * Builds a fixed-width record by appending fields to one string, so the order of the calls is the
 * layout and a field's position is simply the length reached so far. Text fields are cut, padded
 * or cleaned to their width, while numeric ones refuse what they cannot carry. The closing call
 * checks the length before handing the line over.
 */
#include "taxforms/modelo190/linea_190.h"

#include "taxforms/core/campos_fichero.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"

#include "platform/files/code_page.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"

#include <cmath>

namespace modelo190 {

QString Ajusta(const QString& texto, int ancho) {
    return files::fixedField(texto, ancho, files::CodePage::Cp1252);
}

// The cut comes before the cleaning, so punctuation uses up width: "12.345.678-Z" just fits in 12
// and gives "12345678Z", but one more leading blank would push the letter out.
QString Identificador(const QString& texto, int ancho, bool mayusculas) {
    QString campo = Ajusta(mayusculas ? texto.toUpper() : texto, ancho);
    fiscarn::FormateaCampo(campo, 3, ancho);
    return campo.right(9);
}

// The range test accepts just the ASCII digits: "91-123 45 67" gives "911234567".
QString SoloDigitos(const QString& texto) {
    QString digitos;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9') digitos += c;
    return digitos;
}

double Unidades(double importe) {
    // The whole digits of the amount's text read back: a blank fill writes nothing but them and the sign.
    return general::ConvierteNumero(general::ImporteImpreso(importe, QStringLiteral("100 ")));
}

Linea190& Linea190::fijo(const QString& texto) {
    linea_ += texto;
    return *this;
}

Linea190& Linea190::texto(const QString& texto, int ancho) {
    linea_ += Ajusta(texto, ancho);
    return *this;
}

Linea190& Linea190::blancos(int ancho) {
    linea_ += QString(ancho, u' ');
    return *this;
}

// Positions come from the line's present length, so this must run before the refused field is
// appended: after 135 characters a field of 9 is reported as 136 to 144.
void Linea190::rechaza(int numero, const char* nombre, int ancho, const QString& motivo) const {
    const qsizetype desde = linea_.size() + 1;
    throw rt::Error(numero, QStringLiteral("%1, %2 (posiciones %3 a %4): %5")
                                .arg(quien_, QString::fromUtf8(nombre))
                                .arg(desde)
                                .arg(desde + ancho - 1)
                                .arg(motivo));
}

Linea190& Linea190::cifras(double importe, int ancho, const char* nombre) {
    QString texto;
    try {
        texto =
            general::FormateaImporte(ancho, importe, QStringLiteral("1000"), general::ReglaRedondeo::Fiscal);
    } catch (const rt::Error& error) {
        // Error 6 is the amount not fitting; it is raised again with the field's name and
        // positions, and other errors pass through unchanged.
        if (error.number() != 6) throw;
        rechaza(6, nombre, ancho,
                QStringLiteral("el importe %1 no cabe en %2 cifras.").arg(rt::CStr(importe)).arg(ancho));
    }
    // The minus sign would stand among the zeros, where the agency's programs read a digit.
    if (texto.contains(u'-'))
        rechaza(
            5, nombre, ancho,
            QStringLiteral("el importe %1 es negativo y el campo no lleva signo.").arg(rt::CStr(importe)));
    linea_ += texto;
    return *this;
}

Linea190& Linea190::cifras(const QString& texto, int ancho, const char* nombre) {
    return cifras(general::ConvierteNumero(texto), ancho, nombre);
}

// The sign goes in first, so a refusal by cifras names the positions of the digits alone. With a
// width of 13, -1250.6 gives "N0000000001251"; zero gets a blank.
Linea190& Linea190::conSigno(double importe, int ancho, const char* nombre) {
    linea_ += importe < 0 ? u'N' : u' ';
    return cifras(std::abs(importe), ancho, nombre);
}

Linea190& Linea190::nif(const QString& texto, int ancho, bool mayusculas) {
    linea_ += Identificador(texto, ancho, mayusculas);
    return *this;
}

// Upper-casing comes first because the cleaning blanks small letters, and because it can lengthen
// a text ("ß" becomes "SS"), which the cut must still see.
Linea190& Linea190::nombre(const QString& texto, int ancho) {
    QString campo = Ajusta(texto.toUpper(), ancho);
    fiscarn::FormateaCampo(campo, 2, ancho, soporte_ == Soporte::Laser);
    linea_ += campo;
    return *this;
}

// Digits beyond the cut are lost even when separators are dropped: "12-345" in a width of 4 is cut
// to "12-3" and gives "0123".
Linea190& Linea190::digitos(const QString& texto, int ancho) {
    QString campo = Ajusta(texto, ancho);
    fiscarn::FormateaCampo(campo, 1, ancho);
    linea_ += campo;
    return *this;
}

// The length is measured on the converted bytes, but the text returned is still unconverted.
QString Linea190::termina(int longitud) const {
    const qsizetype bytes = fiscarn::ConvierteCaracteresDos(linea_).size();
    if (bytes != longitud)
        throw rt::Error(5, QStringLiteral("%1: el registro tiene %2 bytes en lugar de %3.")
                               .arg(quien_)
                               .arg(bytes)
                               .arg(longitud));
    return linea_;
}

} // namespace modelo190
