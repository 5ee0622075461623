/*
 * Builds the text lines of the TA.2 code lists and finds the description of a kept movement.
 * Causes, variations and other types come from the code tables in red, while the remaining lists
 * are written out here. The description lookup reads those tables directly, so changes made to a
 * display line do not reach it.
 */
#include "documents/altavo/listas_ta2.h"

#include "documents/red/codigos_ta2.h"

namespace altavo {
namespace {

// Keeps the table's order, one line a code: code "1" with text "Alta" gives "1 - Alta".
QStringList lineas(const std::vector<red::CodigoTa2>& codigos) {
    QStringList lista;
    for (const red::CodigoTa2& c : codigos) lista << c.codigo + QStringLiteral(" - ") + c.texto;
    return lista;
}

// The literals hold accented letters, so they are decoded as UTF-8 explicitly.
QStringList deTextos(std::initializer_list<const char*> textos) {
    QStringList lista;
    for (const char* t : textos) lista << QString::fromUtf8(t);
    return lista;
}

// Blanks around the code looked for are ignored, those in the table are not. The first match wins,
// and an unknown code gives an empty string.
QString textoDe(const std::vector<red::CodigoTa2>& codigos, const QString& codigo) {
    for (const red::CodigoTa2& c : codigos)
        if (codigo.trimmed() == c.codigo) return c.texto;
    return {};
}

} // namespace

namespace listas {

QStringList causasAlta() {
    return lineas(red::CausasAlta());
}

QStringList causasBaja() {
    // The blank goes on the third line by position, so the table must hold at least three causes
    // and keep the death in third place.
    QStringList lista = lineas(red::CausasBaja());
    // The form's line for a death ends in a blank.
    lista[2] += u' ';
    return lista;
}

// With n alta causes, line n is the first baja cause; the baja part keeps the blank added to its
// third line.
QStringList todasLasCausas() {
    return causasAlta() + causasBaja();
}

QStringList variaciones() {
    return lineas(red::Variaciones());
}

QStringList otrosTipos() {
    return lineas(red::OtrosTipos());
}

// These lines have no blanks around the hyphen, unlike the long list; the codes and their order
// are the same in both.
QStringList relacionesEspecialesCortas() {
    return deTextos({"0100-Personal de Alta Dirección", "0300-Penados inst. penitenciarias",
                     "0401-Jugadores de fútbol", "0402-Jugadores de baloncesto",
                     "0403-Jugadores de balonmano", "0404-Ciclistas", "0600-Minusválidos en Centros Esp.",
                     "0700-Estibadores portuarios", "0800-Artistas espectáculos pub."});
}

QStringList relacionesEspecialesLargas() {
    return deTextos({"0100 - Personal de Alta Dirección", "0300 - Penados en Instituciones Penitenciarias",
                     "0401 - Deportistas Profesionales Jugadores de Futbol",
                     "0402 - Deportistas Profesionales Jugadores de Baloncesto",
                     "0403 - Deportistas Profesionales Jugadores de Balonmano",
                     "0404 - Deportistas Profesionales Ciclistas",
                     "0600 - Minusválidos en Centros Especiales de Empleo", "0700 - Estibadores Portuarios",
                     "0800 - Artistas en Espectáculos Públicos"});
}

QStringList condicionesDesempleo() {
    return deTextos(
        {"1 - Desempleado inscrito en la Oficina de Empleo",
         "2 - Desempleado inscrito en la Oficina de Empleo durante mas de12 meses",
         "3 - Desempleado Subsidio Régimen Especial Agrario",
         "4 - Beneficiario Prestación Desempleo -Contributiva o Asistencial- durante más de un año",
         "9 - No Inscrito en la Oficina de Empleo"});
}

// No code stands in these lines, so only the position ties each one to its numbered line in the
// long list: the first to 1, the fourth to 4.
QStringList sustitucionesCortas() {
    return deTextos({"Excedencia familiar", "Descanso maternidad", "Jubilado <64 años", "Minusválido"});
}

QStringList sustitucionesLargas() {
    return deTextos({"1 - Sustitución por Excedencia por Cuidado de Familiares",
                     "2 - Sustitución por Descanso por Maternidad o Riesgo durante el Embarazo",
                     "3 - Sustitución Jubilado Anticipadamente a los 64 años",
                     "4 - Sustitución Minusválido"});
}

} // namespace listas

// An alta cause is tried before a baja one, so a code in both tables gets the alta text. A blank
// or unknown cause falls through to the movement code, looked up among the variations and then the
// other types. An entry whose text is empty counts as not found.
QString descripcionMovimiento(const QString& movimiento, const QString& causa) {
    for (const auto* porCausa : {&red::CausasAlta(), &red::CausasBaja()})
        if (const QString texto = textoDe(*porCausa, causa); !texto.isEmpty()) return texto;
    for (const auto* porCodigo : {&red::Variaciones(), &red::OtrosTipos()})
        if (const QString texto = textoDe(*porCodigo, movimiento); !texto.isEmpty()) return texto;
    return {};
}

} // namespace altavo
