#include "taxforms/declaraciones/laser_110.h"

#include "taxforms/core/campos_fichero.h"
#include "taxforms/core/ventana_modelo.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "store/records/reg_datos_generales.h"

#include "platform/files/code_page.h"
#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"
#include "platform/files/record.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <cmath>

namespace fiscarn {
namespace {

namespace generales = records::datos_generales;

constexpr int AnchoNombre = 53;
const QString FormatoLaser = QStringLiteral("1000");

// Character by character, so that the line keeps one character per character typed.
QString mayusculas(QString texto) {
    for (QChar& c : texto) c = c.toUpper();
    return texto;
}

// Left-aligned in `ancho` bytes of the file: blanks after it, cut on the right.
QString rellena(const QString& texto, int ancho) {
    return files::fixedField(texto, ancho, files::CodePage::Cp1252);
}

// An amount whole and zero-filled in `ancho` digits; one wider refuses the line, naming its box (`caja`, as
// the form numbers it) and what the box holds.
QString cifras(double valor, int ancho, const QString& caja, const QString& texto) {
    try {
        return general::FormateaImporte(ancho, valor, FormatoLaser, general::ReglaRedondeo::Fiscal);
    } catch (const rt::Error& error) {
        if (error.number() != 6) throw;
        throw rt::Error(6,
                        QStringLiteral("%1 lleva %2, que no cabe en las %3 cifras que le da la entrada de la "
                                       "impresión en láser.")
                            .arg(caja, texto.trimmed())
                            .arg(ancho));
    }
}

// A settlement box (19 to 43, the form's boxes 01 to 25): its value without sign, rounded and zero-filled;
// "N" in place of the first digit of a negative value that does not round to 0.
QString importe(const VentanaModelo& v, int indice, int ancho) {
    const QString texto = v.Text1(indice);
    const double valor = general::ConvierteNumero(texto);
    const QString caja = QStringLiteral("La casilla %1").arg(indice - 18, 2, 10, QChar(u'0'));
    const QString digitos = cifras(std::abs(valor), ancho, caja, texto);
    if (valor < 0 && digitos != QString(ancho, u'0')) return u'N' + digitos.mid(1);
    return digitos;
}

// The first blank at or after `desde` (from 1), or the place after the text when there is none.
qsizetype blancoDesde(const QString& texto, qsizetype desde) {
    const qsizetype donde = texto.indexOf(u' ', desde - 1);
    return donde < 0 ? texto.size() + 1 : donde + 1;
}

QString nif(const QString& texto) {
    QString campo = mayusculas(texto + QString(12, u' '));
    FormateaCampo(campo, 3, 12);
    return rt::Right(campo, 9);
}

// The digits of the whole number as typed, the first nine.
QString telefono(const QString& texto) {
    QString campo = texto + QString(9, u' ');
    FormateaCampo(campo, 4, int(campo.size()));
    return rt::Left(campo, 9);
}

} // namespace

std::pair<QString, QString> DivideNombre(const QString& nombre) {
    QString s = mayusculas(nombre + QString(AnchoNombre, u' '));
    FormateaCampo(s, 2, AnchoNombre);
    const qsizetype p1 = blancoDesde(s, 1);
    qsizetype p2 = blancoDesde(s, p1 + 1);
    if (rt::Mid(s, p2 + 1, 15).trimmed().isEmpty()) p2 = p1;
    return {rellena(rt::Left(s, p2 - 1), 30), rellena(rt::Mid(s, p2 + 1, 15), 15)};
}

QString LineaLaser110(const VentanaModelo& v) {
    const auto caja = [&v](int indice, int ancho) { return rellena(v.Text1(indice), ancho); };
    const auto [apellidos, nombre] = DivideNombre(v.Text1(8));
    QString linea = QStringLiteral("11001 ") + caja(3, 5) + nif(v.Text1(7)) + apellidos + nombre +
                    caja(9, 2) + caja(10, 17) + caja(11, 4) + caja(12, 2) + caja(13, 2) + caja(14, 2) +
                    caja(15, 5) + caja(16, 20) + caja(17, 15) + telefono(v.Text1(18)) + caja(5, 4) +
                    caja(6, 1);
    // Boxes 01 to 25: the payee counts (01, 04, ... 22) in six characters, the amounts in twelve.
    for (int i = 19; i <= 43; ++i) linea += importe(v, i, i <= 42 && (i - 19) % 3 == 0 ? 6 : 12);
    linea += caja(44, 1) + caja(45, 1) + caja(46, 1);
    // The amount paid loses its decimals.
    linea += cifras(rt::Val(v.Text1(47)), 12, QStringLiteral("El importe del ingreso"), v.Text1(47));
    linea += caja(48, 4) + caja(49, 4) + caja(50, 2) + caja(51, 10) + caja(52, 16) + caja(53, 2) +
             caja(54, 10) + caja(55, 4);
    return mayusculas(linea);
}

void EscribeFicheroLaser(const QString& ruta, const QString& linea) {
    const QByteArray bytes = ConvierteCaracteresDos(linea);
    if (bytes.size() != LongitudLaser110)
        throw rt::Error(5, QStringLiteral("Modelo 110, fichero %1: la línea tiene %2 bytes en lugar de %3.")
                               .arg(ruta)
                               .arg(bytes.size())
                               .arg(LongitudLaser110));
    const QString destino = files::findPath(ruta);
    files::PosixFile fichero = files::PosixFile::createBeside(destino);
    fichero.append(bytes + QByteArrayLiteral("\r\n"));
    fichero.replace(destino);
    fichero.close();
}

QStringList ArgumentosLaser(const QString& ficheroEntrada, const files::Record& datosGenerales) {
    const auto marcado = [&](const records::Campo& campo, const char* opcion) {
        return campo.lee(datosGenerales) == u"S" ? QString::fromLatin1(opcion) : QString();
    };
    return {ficheroEntrada, marcado(generales::CargaFuentesLaser, "S"),
            marcado(generales::CopiaInteresado, "A"), generales::PuertoLaser.lee(datosGenerales)};
}

} // namespace fiscarn
