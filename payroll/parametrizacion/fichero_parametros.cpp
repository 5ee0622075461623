/*
 * Finds a company's layout file and reads or rewrites the three print settings at the end of its
 * text. The text functions split off or replace the last 18 characters; the file functions wrap
 * them between leeTextoRegistro and grabaTextoRegistro, so the fields before the settings are
 * carried over as read.
 */
#include "payroll/parametrizacion/fichero_parametros.h"

#include "payroll/parametrizacion/texto_registro.h"

#include "platform/files/path_lookup.h"
#include "platform/files/safe_names.h"

namespace rendak {
namespace {

constexpr int AnchoAjuste = 6;

QString ajuste(const QString& valor) {
    // The last argument cuts a longer value to its first six characters, so the three settings
    // together always fill 18; "297" gets three blanks in front.
    return valor.trimmed().rightJustified(AnchoAjuste, u' ', true);
}

} // namespace

QString ficheroParametros(const QString& rutaDatos, const FormatoParametros& formato,
                          const QString& codigoEmpresa) {
    return files::findPath(files::plainNameIn(rutaDatos, QString::fromLatin1(formato.prefijo) +
                                                             codigoEmpresa + QStringLiteral(".DAT")));
}

AjustesPapel leeAjustes(const QString& texto) {
    const QString cola = texto.right(LongitudAjustes);
    return {cola.mid(0, AnchoAjuste).trimmed(), cola.mid(AnchoAjuste, AnchoAjuste).trimmed(),
            cola.mid(2 * AnchoAjuste, AnchoAjuste).trimmed()};
}

QString conAjustes(const QString& texto, const AjustesPapel& ajustes) {
    // left() returns the whole string for a negative count, so without the floor of 0 a text
    // shorter than 18 would be kept in front of the settings.
    return texto.left(std::max<qsizetype>(0, texto.size() - LongitudAjustes)) + ajuste(ajustes.papel) +
           ajuste(ajustes.vertical) + ajuste(ajustes.horizontal);
}

std::optional<AjustesPapel> leeAjustesFichero(const QString& ruta, const FormatoParametros& formato) {
    const std::optional<QString> texto = leeTextoRegistro(ruta, formato.longitudRegistro);
    if (!texto) return std::nullopt;
    return leeAjustes(*texto);
}

bool grabaAjustesFichero(const QString& ruta, const FormatoParametros& formato, const AjustesPapel& ajustes) {
    const std::optional<QString> texto = leeTextoRegistro(ruta, formato.longitudRegistro);
    if (!texto || texto->trimmed().isEmpty()) return false;
    grabaTextoRegistro(ruta, formato.longitudRegistro, conAjustes(*texto, ajustes));
    return true;
}

} // namespace rendak
