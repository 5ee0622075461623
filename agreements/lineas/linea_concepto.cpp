/*
 * Turns a table row into a concept line and filters the keys typed into two of its boxes. The
 * filters keep no state: each takes what the box holds and the key pressed, and answers the key to
 * use in its place, with 0 for none.
 */
#include "agreements/lineas/linea_concepto.h"

#include "general/core/bas_general.h"

#include "platform/dao/recordset.h"

namespace pactor {
namespace {

constexpr int Intro = 13;
constexpr int Retroceso = 8;

// The letters that may follow each start of a kind.
struct Continuacion {
    const char* texto;
    const char* letras;
};
// With F in the box, i leads to FI, and n then to FIN. A text not listed here, such as TM or N,
// takes no more letters.
constexpr Continuacion continuaciones[] = {
    {"", "FLNTDV"}, {"L", "SV"}, {"T", "M"}, {"V", "A"}, {"F", "I"}, {"FI", "N"}, {"VA", "R"},
};

} // namespace

LineaConcepto LineaDeFila(dao::Recordset& tabla, int primerCampo) {
    LineaConcepto linea;
    for (int campo = 0; campo < CamposLinea; ++campo)
        linea << general::QuitaNulo(tabla.value(primerCampo + campo));
    return linea;
}

QStringList TiposConcepto() {
    return {QStringLiteral("TM  - Total Mensual"),   QStringLiteral("N   - Días Naturales"),
            QStringLiteral("L   - Días Laborables"), QStringLiteral("LV  - Lunes a Viernes"),
            QStringLiteral("LS  - Lunes a Sábado"),  QStringLiteral("FIN - Sábados, Domingos y Festivos"),
            QStringLiteral("FI  - Valor Fijo"),      QStringLiteral("D   - Domingos y Festivos"),
            QStringLiteral("F   - Fórmula"),         QStringLiteral("VAR - Variable")};
}

// L, F and FI can also go on, but they are kinds in themselves, so they do not count as
// unfinished.
bool TipoIncompleto(const QString& tipo) {
    const QString t = tipo.trimmed();
    return t == QLatin1String("T") || t == QLatin1String("V") || t == QLatin1String("VA");
}

TeclaTipo ValidaTipos(const QString& texto, int tecla) {
    if (tecla == Intro || tecla == Retroceso) return {tecla};
    if (texto == QLatin1String("F") && tecla >= '0' && tecla <= '8') return {0, true};
    const QChar letra = QChar(tecla).toUpper();
    // The limit of 128 keeps out letters such as ı, whose capital is a plain I.
    for (const Continuacion& c : continuaciones)
        if (texto == QLatin1String(c.texto))
            return {QString::fromLatin1(c.letras).contains(letra) && tecla < 128 ? int(letra.unicode()) : 0};
    return {};
}

TeclaAbono FiltraAbono(const QString& anterior, int tecla) {
    if (tecla == Retroceso) return {tecla};
    const QChar letra = QChar(tecla).toUpper();
    if (letra == u'A' || letra == u'D') return {letra.unicode()};
    // Another key answers the letter already there: with A in the box, x gives A again, with the
    // flag set.
    return {anterior.isEmpty() ? 0 : anterior.at(0).unicode(), true};
}

} // namespace pactor
