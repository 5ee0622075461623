// The form-190 run of the paper listing window and its page printer: the payees of each company of the range,
// four blocks to a sheet at the places of the official interior sheet, each sheet with its header and totals.
#include "taxforms/impr_inte.h"
#include "taxforms/listados/bloques_modelos.h"
#include "taxforms/man190/man190.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/cifra_caja.h"
#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/numbers.h"

#include <algorithm>
#include <memory>

namespace fiscarn {
namespace {

namespace M = campos::Man190;
const QString Formato190 = QStringLiteral("190");

// One sum above zero is enough for the payee to print: {0, -50, 12.5} does, {0, -50, 0} does not.
bool conImportes(const listados::Sumas190& sumas) {
    return std::any_of(sumas.begin(), sumas.end(), [](double suma) { return suma > 0; });
}

} // namespace

// The record test sums the payee's year once; the block takes the run's record's sums. The sheet count tests
// copies of the table, whose sums are not kept.
void ImprInte::Genera190() {
    auto& cuerpo = modulo_.TablaCuerpo;
    // Shared because the lambdas are copied into the model: .imprime writes the sums and .llena
    // reads them later, so both must hold the same object.
    const auto sumas = std::make_shared<listados::Sumas190>();
    generaHojas({.claves = {texto(1), QString(), QString(), QString(), QString(), QString()},
                 .imprime =
                     [this, sumas](dao::Recordset& r, Fase) {
                         const listados::Sumas190 delPerceptor = listados::SumasAnuales190(r);
                         // For the first block generaHojas tests the record, then writes the
                         // header, whose sheet count runs this same test over a clone, and only
                         // then fills the block. Without the address check that block could take
                         // the sums of another payee.
                         if (&r == modulo_.RsListado.get()) *sumas = delPerceptor;
                         return conImportes(delPerceptor);
                     },
                 .formato = Formato190,
                 .bloque = *listados::BloqueDeFormato(Formato190),
                 .cabecera = {D::Nif, D::Anio, D::Hoja, D::Hojas},
                 .llena = [&, sumas] { listados::LlenaTabla190(*modulo_.RsListado, *sumas, cuerpo); },
                 .acumula = [&] { listados::AcumulaEnCabecera(Formato190, cuerpo, modulo_.TablaCabecera); }});
}

// Has to run before text is placed, since imprime asks the printer for widths, which depend on the
// font and size set here.
void ImprInte::fuente() {
    printer::Font letra = impresora_->Font();
    letra.name = impresora_->Fonts(get<forms::ListBox>("List1", 1).ListIndex());
    letra.bold = false;
    double tamano = general::ImporteCaja(*this, 7);
    // A size of 0 becomes 9, and the box is rewritten so that the window shows the size really
    // used.
    if (tamano == 0) {
        tamano = 9;
        get<forms::TextBox>("Text1", 7).SetText(QStringLiteral("9"));
    }
    impresora_->setFont(letra);
    impresora_->setFontSize(float(tamano));
}

template <class Tabla>
void ImprInte::imprime(const Tabla& tabla, int hasta, double bajada, const listados::Margen& margen) {
    // Row 0 is never printed, and hasta is the last row printed, not one past it.
    for (int fila = 1; fila <= hasta; ++fila) {
        const QString& valor = tabla.at(fila)[3];
        if (valor.isEmpty()) continue;
        const QPointF sitio =
            listados::PosicionItem(tabla.at(fila), impresora_->TextWidth(valor), bajada, margen);
        impresora_->setCurrentX(float(sitio.x()));
        impresora_->setCurrentY(float(sitio.y()));
        impresora_->Print({valor});
    }
}

void ImprInte::imprimeCabecera(listados::Pieza pieza, const QString& formato) {
    fuente();
    const listados::Margen margen = listados::MargenPapel(pieza, formato, continuo());
    if (margen.clave) {
        impresora_->setCurrentX(193);
        impresora_->setCurrentY(float(28 - 12.7));
        impresora_->Print({texto(5)});
    }
    const auto& cabecera = modulo_.TablaCabecera;
    // For a table of ten rows, Cabecera prints rows 1 to 8 and CabeceraPie rows 1 to 9.
    imprime(cabecera, int(cabecera.size()) - (pieza == listados::Pieza::Cabecera ? 2 : 1), 0, margen);
}

void ImprInte::ImprimeCab(const QString& formato) {
    imprimeCabecera(listados::Pieza::Cabecera, formato);
}

// Closes a sheet: generaHojas calls it after the blocks, when their totals and the sheet number
// are already in the header table.
void ImprInte::ImprimeCabPie(const QString& formato) {
    imprimeCabecera(listados::Pieza::CabeceraPie, formato);
    impresora_->NewPage();
}

void ImprInte::ImprimeCuerpo(int linea, double desplazamiento, const QString& formato) {
    fuente();
    // Block 0 starts a new single sheet. The message reads empresaHoja_ and claveHoja_, so
    // cabeceraHoja must have run for this sheet first.
    if (!continuo() && linea == 0)
        forms::MsgBox(QStringLiteral("Introduzca Nueva Hoja\r") + empresaHoja_.nombre + u'\r' + claveHoja_ +
                      QStringLiteral(" NIF: ") + empresaHoja_.nif);
    auto& cuerpo = modulo_.TablaCuerpo;
    // These formats show the block's place on the sheet in row 1, counted from one: linea 0 prints
    // "1".
    if (formato == u"A2" || formato == u"C2" || formato == u"194A2")
        cuerpo[1][3] = QString::number(linea + 1);
    // With blocks 60 apart, linea 2 prints 120 below linea 0.
    imprime(cuerpo, int(cuerpo.size()) - 1, linea * desplazamiento,
            listados::MargenPapel(listados::Pieza::Cuerpo, formato, continuo()));
}

} // namespace fiscarn
