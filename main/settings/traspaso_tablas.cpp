/*
 * Holds the fixed table of what is carried over and how, together with the rules that build the
 * database file names from a two-digit year.
 */
#include "traspaso_tablas.h"

#include "platform/runtime/numbers.h"

namespace settings {

const std::array<DefinicionTraspaso, 6>& tablasTraspaso() {
    // The rows must stay in the order of the TablaTraspaso enumerators, because definicion uses
    // the enumerator's value as the index.
    static const std::array<DefinicionTraspaso, 6> tablas{{
        {TablaTraspaso::Contratos, "Contratos", ranuras::Contratos, 2, "Icampo0_1", false,
         "TRASPASANDO CONTRATOS", "No existen contratos del año "},
        {TablaTraspaso::Irpf, "IRPF", ranuras::IRPF, 1, "Icampo0", true,
         "TRASPASANDO TABLA I.R.P.F. EN PESETAS", "No existen datos en la tabla de I.R.P.F. del año "},
        {TablaTraspaso::IrpfEuros, "IRPFE", ranuras::IRPFE, 1, "Icampo0", true,
         "TRASPASANDO TABLA I.R.P.F. EN EUROS", "No existen datos en la tabla de I.R.P.F. en euros del año "},
        {TablaTraspaso::Cotizacion, "Cotizacion", ranuras::Cotizacion, 1, "Icampo0", true,
         "TRASPASANDO COTIZACION EN PESETAS", "No existen cotizaciones del año "},
        {TablaTraspaso::CotizacionEuros, "CotizacionEuros", ranuras::CotizacionEuros, 1, "Icampo0", true,
         "TRASPASANDO COTIZACION EN EUROS", "No existen cotización en euros del año "},
        {TablaTraspaso::Centros, "Centros", ranuras::Centros, 1, "Icampo0", false, "TRASPASANDO CENTOS",
         "No existen centros del año "},
    }};
    return tablas;
}

const DefinicionTraspaso& definicion(TablaTraspaso tabla) {
    return tablasTraspaso()[static_cast<int>(tabla)];
}

QString anioAnterior(const QString& anio) {
    // Adding 100 keeps the remainder from going negative: "00" gives (0 - 1 + 100) % 100 = 99, and
    // "10" gives 9, padded below to "09".
    const int anterior = (static_cast<int>(rt::Val(anio)) - 1 + 100) % 100;
    return QStringLiteral("%1").arg(anterior, 2, 10, QLatin1Char('0'));
}

// Takes the working year and steps back itself: "01" gives "NOM00a00.MDB".
QString ficheroAnualAnterior(const QString& anio) {
    return QStringLiteral("NOM00a") + anioAnterior(anio) + QStringLiteral(".MDB");
}

// Uses the year as given, so a caller wanting last year's file passes anioAnterior first: "00012"
// and "00" give "N0001200.MDB".
QString ficheroEmpresaAnio(const QString& empresa, const QString& anio) {
    return QStringLiteral("N") + empresa + anio + QStringLiteral(".MDB");
}

} // namespace settings
