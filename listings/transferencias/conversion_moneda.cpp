/*
 * Converts amounts between pesetas and euros into a company's currency and rounds them.
 * `ConversionEmpresa` reads the company's flag, has `de` turn it and the session's rate into a
 * conversion, and warns the user when the flag gives none. Amounts are rounded by way of `texto`,
 * so the numbers and the texts written from them agree.
 */
#include "listings/transferencias/conversion_moneda.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "store/schema/database_files.h"

namespace relavo {

std::optional<ConversionMoneda> ConversionMoneda::de(const QString& monedaEmpresa, const QString& cambioEuro,
                                                     int ancho) {
    if (monedaEmpresa != QLatin1String("P") && monedaEmpresa != QLatin1String("E")) return std::nullopt;
    return ConversionMoneda(monedaEmpresa == QLatin1String("P"), general::ConvierteNumero(cambioEuro), ancho);
}

double ConversionMoneda::importe(double valor, const QString& moneda) const {
    // With a rate of 166.386, 10 euros become 1663.86 and then 1664 pesetas. A flag other than "E"
    // counts as pesetas already.
    if (pesetas_) return redondea(moneda == QLatin1String("E") ? valor * cambio_ : valor);
    // At the same rate, 1000 pesetas become 6.0101 and then 6.01 euros.
    return redondea(moneda == QLatin1String("P") ? valor / cambio_ : valor);
}

double ConversionMoneda::redondea(double valor) const {
    // Formatting and reading back gives the very value that `texto` shows, with the same error
    // when it is too wide.
    return general::ConvierteNumero(texto(valor));
}

QString ConversionMoneda::texto(double valor) const {
    return general::FormateaImporte(ancho_, valor, formato());
}

QString ConversionMoneda::formato() const {
    return pesetas_ ? QStringLiteral("100 S") : QStringLiteral("112 S");
}

void LeeMonedaEmpresa(const store::Sesion& sesion, const QString& empresa, QString& moneda) {
    const auto general =
        dao::DBEngine::OpenDatabase(schema::databasePath(sesion, schema::DatabaseKind::General));
    const auto fila =
        general->OpenRecordset(QStringLiteral("SELECT Campo14 FROM EmpresasNom WHERE Campo0 = ?"),
                               dao::dbOpenSnapshot, {empresa.trimmed()});
    if (!fila->Eof()) moneda = general::QuitaNulo(fila->value(0));
}

std::optional<ConversionMoneda> ConversionEmpresa(const store::Sesion& sesion, const QString& empresa,
                                                  QString& moneda, int ancho, const QString& calculo,
                                                  AvisosTransferencia& avisos) {
    // `moneda` is both input and output: without a row for the company, the value the caller
    // passed decides the conversion.
    LeeMonedaEmpresa(sesion, empresa, moneda);
    auto conversion = ConversionMoneda::de(moneda, sesion.empresa().cambioEuro, ancho);
    if (!conversion)
        avisos.Aviso(
            QStringLiteral("La empresa %1 no tiene indicada su moneda (pesetas o euros) en sus datos de "
                           "nómina: no se puede calcular %2.")
                .arg(empresa.trimmed(), calculo));
    return conversion;
}

} // namespace relavo
