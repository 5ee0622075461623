/*
 * Turns a paper length in lines into a printer page measured in twips.
 */
#include "listings/pagina_transferencias.h"

#include "general/core/bas_general.h"

#include <cmath>

namespace relavo {
namespace {

constexpr double TwipsPorMilimetro = 56.71;
constexpr double AnchoMilimetros = 203;
constexpr double MilimetrosPorLinea = 4.233333334;

} // namespace

void PreparaPagina(printer::Printer& impresora, const PaginaTransferencias& pagina) {
    impresora.setDevice(pagina.dispositivo);
    impresora.setPrintQuality(printer::QualityDraft);
    impresora.setOrientation(printer::Portrait);
    int lineas = int(general::ConvierteNumero(pagina.lineasPapel));
    // The minimum of 3 keeps the height below above zero: 3 lines leave one, 240 twips.
    if (lineas < 3) lineas = 72;
    // 203 * 56.71 is 11512.13, rounded to 11512; the height is truncated instead.
    impresora.setWidth(int(std::lround(AnchoMilimetros * TwipsPorMilimetro)));
    impresora.setHeight(int((lineas - 2) * MilimetrosPorLinea * TwipsPorMilimetro));
    impresora.setFontName(QStringLiteral("Arial"));
    impresora.setFontSize(8);
    impresora.setFontBold(false);
    impresora.setFontUnderline(false);
}

} // namespace relavo
