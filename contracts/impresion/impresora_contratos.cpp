/*
 * Prints contract sheets by measuring first and drawing afterwards. A page printer looks up the
 * window's entry with modeloImpreso and has colocaHoja work out how high the sheet stands; the
 * passes over labels, values and signatures then draw with that result. The device and
 * EstadoImprContrato are held by reference, so the tag column offset and font left by one sheet
 * are what the next one starts from. SaltoPagina does no set-up, so it needs a printer already
 * prepared for the front.
 */
#include "contracts/impresion/impresora_contratos.h"

#include <algorithm>

namespace mudral {
namespace {

constexpr int PrinterInfoError = 484;
const QString MarcaSinPapel = QStringLiteral("3.10");

// The value test of the model's page 1 and basic copy.
PruebaCaja pruebaCajas(const ModeloImpreso& modelo) {
    return modelo.cajasConEtiqueta ? cajaConEtiqueta : cajaImprimible;
}

// The contract page on continuous paper is 300.4 mm high, the documents' 300.
constexpr double AltoPapelContinuo = 300.4;

} // namespace

ImpresoraContratos::ImpresoraContratos(printer::Printer& impresora, EstadoImprContrato& estado,
                                       std::function<void(const QString&)> aviso,
                                       std::function<void(const rt::Error&)> muestraError)
    : prn_(impresora), estado_(estado), aviso_(std::move(aviso)), muestraError_(std::move(muestraError)) {}

void ImpresoraContratos::eligeImpresora() {
    // With no printer chosen the error leaves before prn_ is touched. Otherwise the device goes in
    // first, so that quality and orientation land on the chosen printer.
    if (!estado_.impresora) rt::raise(PrinterInfoError);
    prn_.setDevice(estado_.impresora);
    prn_.setPrintQuality(printer::QualityDraft);
    prn_.setOrientation(printer::Portrait);
}

void ImpresoraContratos::preparaImpresora(double altoMm, int anchoMm) {
    eligeImpresora();
    if (estado_.marcaVersion != MarcaSinPapel) {
        if (estado_.papelContinuo) {
            prn_.setHeight(printer::paperTwips(altoMm));
            prn_.setWidth(printer::paperTwips(anchoMm));
        } else {
            // A loose sheet is the printer's own: a page of continuous paper's length fits it.
            prn_.setDevicePaper();
        }
    }
    // Set whatever the marker and the paper, since tag positions, frame segments and margins are
    // all in millimetres.
    prn_.setScaleMode(printer::ScaleMillimetres);
}

void ImpresoraContratos::preparaPagina() {
    estado_.paginaContinua(AltoPapelContinuo);
    // A starting value: colocaHoja replaces it before a sheet prints.
    estado_.ajusteVertical = AjusteVerticalContratos;
    preparaImpresora(estado_.altoPagina, estado_.anchoPagina);
}

void ImpresoraContratos::imprimeHoja(const ModeloContrato& modelo, const Hoja& hoja, PruebaCaja imprimible) {
    const auto hasta = [&](int cota, Matriz matriz) {
        return cota == HastaElUltimo ? modelo.Count(matriz) : cota;
    };
    const bool continuo = estado_.papelContinuo;
    const bool firmasAntes = hoja.firmas == Firmas::TrasMarco || hoja.firmas == Firmas::TrasRotulos;
    const auto firmas = [&](bool aqui) { return continuo && aqui ? modelo.Count(Matriz::Label2) : 0; };
    // These runs must match the passes below in members, order and flag reading. A flag met in one
    // run moves the offset for the runs after it, so another order could measure a text at the
    // wrong position pair. A run that does not apply ends at 0 and is empty.
    colocaHoja(modelo, {{Matriz::Label1, 1, hasta(hoja.rotulos, Matriz::Label1), rotuloImprimible, continuo},
                        {Matriz::Label2, 1, firmas(firmasAntes), todos, false},
                        {Matriz::Text1, 1, hasta(hoja.valores, Matriz::Text1), imprimible, continuo},
                        {Matriz::Text1, hoja.desde2, hoja.desde2 > 0 ? hoja.hasta2 : 0, imprimible, continuo},
                        {Matriz::Label2, 1, firmas(hoja.firmas == Firmas::TrasValores), todos, false}});
    // Built after colocaHoja, because it takes the vertical adjustment just stored there.
    PasadaEtiquetas pasada(prn_, estado_.desplazamientoTag, estado_.ajusteVertical, estado_.papelContinuo);
    pasada.rotulos(modelo, 1, hasta(hoja.rotulos, Matriz::Label1));
    // The value of firmas fixes the order. TrasMarco gives labels, frame, signatures, values;
    // TrasRotulos gives labels, signatures, values, frame; TrasValores gives labels, values,
    // signatures, frame.
    if (hoja.firmas == Firmas::TrasMarco && hoja.marco) DibujaMarco(*hoja.marco);
    if (hoja.firmas == Firmas::TrasMarco || hoja.firmas == Firmas::TrasRotulos) conti(modelo, &pasada);
    pasada.valores(modelo, 1, hasta(hoja.valores, Matriz::Text1), imprimible);
    if (hoja.desde2 > 0) pasada.valores(modelo, hoja.desde2, hoja.hasta2, imprimible);
    if (hoja.firmas == Firmas::TrasValores) conti(modelo, &pasada);
    if (hoja.firmas != Firmas::TrasMarco && hoja.marco) DibujaMarco(*hoja.marco);
}

void ImpresoraContratos::conti(const ModeloContrato& modelo, const PasadaEtiquetas* hoja) {
    if (!estado_.papelContinuo) return;
    PasadaEtiquetas firmas(prn_, estado_.desplazamientoTag, estado_.ajusteVertical, false);
    if (hoja) firmas.comparteHoja(*hoja);
    recorre(modelo, Matriz::Label2, 1, modelo.Count(Matriz::Label2), [&](const ControlContrato& firma) {
        firmas.imprimeEntero(firma.tag, firma.texto, firma.alineacion);
    });
}

// Uses the bajadaHoja of the current sheet, so colocaHoja must run first. With a bajadaHoja of
// 2.7, a segment at y 40 is drawn at 42.7 and keeps its distance to the texts.
void ImpresoraContratos::DibujaMarco(Marco marco) {
    const DibujoMarco& dibujo = dibujoMarco(marco);
    const double bajada = estado_.bajadaHoja;
    for (const Segmento& s : dibujo.segmentos)
        prn_.Line(float(s.x1), float(s.y1 + bajada), float(s.x2), float(s.y2 + bajada));
    if (dibujo.fin == FinMarco::NuevaPagina)
        saltoDeHoja();
    else if (dibujo.fin == FinMarco::LineaVacia)
        prn_.Print();
}

void ImpresoraContratos::colocaHoja(const ModeloContrato& modelo, std::initializer_list<Tramo> tramos) {
    // The look reads the tags as the sheet's passes will, on a copy of the tag column offset that the flags
    // move as printing will move the dialog's.
    int desplazamiento = estado_.desplazamientoTag;
    // Both passes work on the one local offset, so a flag read by the first also governs later
    // runs of the second. The adjustment of 0 gives heights as the tags state them.
    PasadaEtiquetas conBanderas(prn_, desplazamiento, 0, true);
    PasadaEtiquetas sinBanderas(prn_, desplazamiento, 0, false);
    std::optional<double> arriba;
    for (const Tramo& t : tramos)
        if (const std::optional<double> y = (t.banderas ? conBanderas : sinBanderas)
                                                .arriba(modelo, t.matriz, t.desde, t.hasta, t.imprimible))
            arriba = std::min(arriba.value_or(*y), *y);
    // A highest tag Y of 15 gives min(12.7, 10) = 10: that text prints at 5 and the frames come
    // down 2.7. A Y of 30 gives the full 12.7 and no lowering. A Y of 3 gives -2, which moves the
    // text down to 5. A sheet with no text keeps the full adjustment.
    const double ajuste =
        arriba ? std::min(AjusteVerticalContratos, *arriba - MargenHoja) : AjusteVerticalContratos;
    estado_.ajusteVertical = ajuste;
    estado_.bajadaHoja = AjusteVerticalContratos - ajuste;
}

bool ImpresoraContratos::vueltaAMano() const {
    // The null test comes before writesFile, so loose sheets with no printer chosen count as
    // turned by hand.
    return !estado_.papelContinuo && !(estado_.impresora && estado_.impresora->writesFile());
}

void ImpresoraContratos::reponeFuente(float tamano) {
    const QString nombre = prn_.Fonts(estado_.indiceFuente);
    // The first call creates the shared object; later calls rewrite its name, weight and size in
    // place.
    printer::Font& fuente =
        estado_.fuenteCompartida ? *estado_.fuenteCompartida : estado_.fuenteCompartida.emplace();
    fuente.name = nombre;
    fuente.bold = false;
    fuente.size = tamano;
    prn_.setFont(fuente);
}

void ImpresoraContratos::saltoDeHoja() {
    // Lets a caller ask for a break without knowing whether the sheet has already ended: after a
    // frame that closes with a new page, the break in ImprimePagina finds a blank page and adds
    // nothing.
    if (!prn_.PageIsBlank()) prn_.NewPage();
}

// Traps may nest: ImprimePagina shows its own error and returns false inside the trap of a whole
// job, so the outer one has nothing left to show. Exceptions other than rt::Error pass through.
bool ImpresoraContratos::atrapa(const std::function<void()>& cuerpo) {
    try {
        cuerpo();
        return true;
    } catch (const rt::Error& error) {
        muestraError_(error);
        return false;
    }
}

bool ImpresoraContratos::ImprimePagina(const ModeloContrato& modelo) {
    return atrapa([&] {
        preparaPagina();
        const ModeloImpreso* impreso = modeloImpreso(modelo.Name());
        if (impreso && impreso->pagina1) {
            imprimeHoja(modelo, *impreso->pagina1, pruebaCajas(*impreso));
            if (impreso->reponeFuente) reponeFuente();
        }
        saltoDeHoja();
    });
}

bool ImpresoraContratos::SaltoPagina(const ModeloContrato& modelo) {
    return atrapa([&] {
        const ModeloImpreso* impreso = modeloImpreso(modelo.Name());
        // Leaves the body and not the trap, so a window with no back gives true.
        if (!impreso || impreso->primerRotuloDorso == 0) return;
        if (vueltaAMano()) aviso_(QStringLiteral("Antes de Aceptar debe dar la vuelta al papel"));
        const bool continuo = estado_.papelContinuo;
        // The back is measured by itself and may stand at another height than its front. Its
        // values go through cajaImprimible even when the model's front uses cajaConEtiqueta.
        colocaHoja(modelo, {{Matriz::Label1, impreso->primerRotuloDorso, modelo.Count(Matriz::Label1),
                             rotuloImprimible, continuo},
                            {Matriz::Text1, impreso->primerValorDorso, modelo.Count(Matriz::Text1),
                             cajaImprimible, continuo}});
        PasadaEtiquetas pasada(prn_, estado_.desplazamientoTag, estado_.ajusteVertical, continuo);
        pasada.rotulos(modelo, impreso->primerRotuloDorso, modelo.Count(Matriz::Label1));
        pasada.valores(modelo, impreso->primerValorDorso, modelo.Count(Matriz::Text1));
        if (impreso->reponeFuente) reponeFuente();
    });
}

bool ImpresoraContratos::SaltoPagina1(const ModeloContrato& modelo) {
    return SaltoPagina(modelo);
}

void ImpresoraContratos::basica(const ModeloContrato& modelo) {
    preparaPagina();
    const ModeloImpreso* impreso = modeloImpreso(modelo.Name());
    if (impreso && impreso->grupoBasica == 1) imprimeHoja(modelo, *impreso->basica, pruebaCajas(*impreso));
    // Called whatever the group, because the closing page break is there.
    basica2(modelo);
}

void ImpresoraContratos::basica2(const ModeloContrato& modelo) {
    preparaPagina();
    const ModeloImpreso* impreso = modeloImpreso(modelo.Name());
    if (impreso && impreso->grupoBasica == 2) imprimeHoja(modelo, *impreso->basica, pruebaCajas(*impreso));
    saltoDeHoja();
}

} // namespace mudral
