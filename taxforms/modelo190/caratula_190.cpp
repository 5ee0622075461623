/*
 * Builds the carrier sheet's record by appending fields, in their order on the sheet, to one
 * Linea190 that carries the company's name for refusals. Both destinations share the same walk and
 * differ only in the widths of street, municipality and date and in the date's form.
 */
#include "taxforms/modelo190/caratula_190.h"

#include "taxforms/modelo190/linea_190.h"

#include "store/schema/campos.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/variant.h"

namespace modelo190 {
namespace {

namespace E = campos::Empresas;
namespace C = campos::C190;

} // namespace

QString FechaCaratula(const QString& fecha) {
    const std::optional<rt::Date> dia = rt::textToDate(fecha);
    return dia ? rt::Format(rt::Variant(*dia), QStringLiteral("yyyymmdd")) : fecha;
}

QString LineaCaratula(Caratula destino, const Fila& empresa, const Fila& resumen, const QString& cajaAnio) {
    const auto lee = [](const Fila& fila, int campo) { return fila(campo); };
    const bool laser = destino == Caratula::Laser;
    const QString postal = lee(empresa, E::campo12);
    Linea190 linea(QStringLiteral("Empresa ") + lee(empresa, E::campo0));
    linea.fijo(QStringLiteral("1190")).cifras(Ajusta(cajaAnio, 4), 4, "el ejercicio");
    linea.nif(lee(empresa, E::campo4), 9, false);
    linea.cifras(lee(empresa, E::campo3).left(5), 5, "el código de administración");
    linea.texto(lee(empresa, E::campo6), 2).texto(lee(empresa, E::campo7), laser ? 20 : 17);
    linea.cifras(lee(empresa, E::campo8).left(5), 5, "el número de la calle");
    linea.texto(lee(empresa, E::campo13), laser ? 12 : 20);
    // The province is the head of the postal code: "08001" gives "08" and then "08001".
    linea.cifras(postal.left(2), 2, "la provincia").cifras(postal.left(5), 5, "el código postal");
    const QString fecha = lee(resumen, C::campo17);
    if (laser)
        linea.texto(FechaCaratula(fecha), 8);
    else
        linea.texto(fecha, 10);
    linea.texto(lee(resumen, C::campo20), 30).texto(lee(resumen, C::campo21), 25);
    // The fields common to both add up to 91; street, municipality and date add 20 + 12 + 8 = 40
    // for 131, or 17 + 20 + 10 = 47 for 138.
    return linea.termina(laser ? 131 : 138);
}

} // namespace modelo190
