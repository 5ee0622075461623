/*
 * Holds the layout of the three certificate annexes and works on their sheets through
 * VentanaModelo, so no window type is needed here. The layout from diseno sets how far DatoExiste
 * searches and BorraModelo clears.
 */
#include "taxforms/certificados/anexos_certificado.h"

#include "taxforms/core/ventana_modelo.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"

#include <array>
#include <utility>

namespace fiscarn {
namespace {

namespace empresas = campos::Empresas;

constexpr double MilimetrosLinea = 4.233333334; // a sixth of an inch

} // namespace

const DisenoAnexo& diseno(Anexo anexo) {
    static const std::array<DisenoAnexo, 3> anexos = {{
        {"MCReNAn1", "mcrenan1", 52, 86, 47, 48, 4, 20},
        {"MCReNAn2", "mcrenan2", 39, 63, 34, 35, 4, 0},
        {"MCReNAn3", "mcrenan3", 23, 38, 18, 19, 5, 0},
    }};
    // An annex value outside the three makes at() throw.
    return anexos.at(static_cast<std::size_t>(anexo) - 1);
}

// Heights are in millimetres: 72 lines give about 304.8. Blank paper takes its height from the
// line count whatever the annex.
double AltoPagina(Anexo anexo, bool papelBlanco, bool hojasSueltas, double lineasPapel) {
    const double lineas = lineasPapel * MilimetrosLinea;
    if (papelBlanco) return lineas;
    switch (anexo) {
    case Anexo::I:
        return 304.8;
    case Anexo::II:
        return hojasSueltas ? lineas : 279.4;
    case Anexo::III:
        return 203.2;
    }
    return lineas;
}

// Zero and negative amounts do not count as data.
bool DatoExiste(const VentanaModelo& hoja, const DisenoAnexo& anexo) {
    for (int i = PrimerImporte; i <= anexo.ultimoImporte; ++i)
        if (general::ConvierteNumero(hoja.Text1(i)) > 0) return true;
    return false;
}

void BorraModelo(VentanaModelo& hoja, const DisenoAnexo& anexo) {
    for (int i = 1; i <= anexo.cajas; ++i) hoja.SetText1(i, QString());
}

void AsignaEmpresa(VentanaModelo& hoja, dao::Recordset& empresas) {
    // The telephone before the address's last line, the postal code after it, as the form asks for them.
    static constexpr std::pair<int, int> bloque[] = {
        {3, empresas::campo4},   {4, empresas::campo5},   {5, empresas::campo6},   {6, empresas::campo7},
        {7, empresas::campo8},   {8, empresas::campo9},   {9, empresas::campo10},  {10, empresas::campo11},
        {11, empresas::campo15}, {12, empresas::campo13}, {13, empresas::campo14}, {14, empresas::campo12},
    };
    // Fills boxes 3 to 14 from the record the table stands on; the caller must have placed it on
    // the company.
    for (const auto& [caja, campo] : bloque) hoja.SetText1(caja, general::TextoCampo(empresas, campo));
}

} // namespace fiscarn
