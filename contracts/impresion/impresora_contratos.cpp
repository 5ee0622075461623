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
    prn_.setScaleMode(printer::ScaleMillimetres);
}

void ImpresoraContratos::preparaPagina() {
    estado_.paginaContinua(AltoPapelContinuo);
    estado_.ajusteVertical = AjusteVerticalContratos;
    preparaImpresora(estado_.altoPagina, estado_.anchoPagina);
}

void ImpresoraContratos::imprimeHoja(const ModeloContrato& modelo, const Hoja& hoja, PruebaCaja imprimible) {
    const auto hasta = [&](int cota, Matriz matriz) {
        return cota == HastaElUltimo ? modelo.Count(matriz) : cota;
    };
    PasadaEtiquetas pasada(prn_, estado_.desplazamientoTag, estado_.ajusteVertical, estado_.papelContinuo);
    pasada.rotulos(modelo, 1, hasta(hoja.rotulos, Matriz::Label1));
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

void ImpresoraContratos::DibujaMarco(Marco marco) {
    const DibujoMarco& dibujo = dibujoMarco(marco);
    for (const Segmento& s : dibujo.segmentos) prn_.Line(float(s.x1), float(s.y1), float(s.x2), float(s.y2));
    if (dibujo.fin == FinMarco::NuevaPagina)
        saltoDeHoja();
    else if (dibujo.fin == FinMarco::LineaVacia)
        prn_.Print();
}

void ImpresoraContratos::reponeFuente(float tamano) {
    const QString nombre = prn_.Fonts(estado_.indiceFuente);
    printer::Font& fuente =
        estado_.fuenteCompartida ? *estado_.fuenteCompartida : estado_.fuenteCompartida.emplace();
    fuente.name = nombre;
    fuente.bold = false;
    fuente.size = tamano;
    prn_.setFont(fuente);
}

void ImpresoraContratos::saltoDeHoja() {
    if (!prn_.PageIsBlank()) prn_.NewPage();
}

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
        if (!impreso || impreso->primerRotuloDorso == 0) return;
        if (!estado_.papelContinuo) aviso_(QStringLiteral("Antes de Aceptar debe dar la vuelta al papel"));
        // The back's tags begin nearer the top than page 1's: it takes the vertical adjustment off only as
        // far as its highest line stays its margin below the sheet's top.
        const double ajuste = std::max(0.0, lineaMasAlta(modelo, impreso->primerRotuloDorso,
                                                         impreso->primerValorDorso, estado_.desplazamientoTag,
                                                         estado_.ajusteVertical + MargenSuperiorDorso) -
                                                MargenSuperiorDorso);
        PasadaEtiquetas pasada(prn_, estado_.desplazamientoTag, ajuste, estado_.papelContinuo);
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
    basica2(modelo);
}

void ImpresoraContratos::basica2(const ModeloContrato& modelo) {
    preparaPagina();
    const ModeloImpreso* impreso = modeloImpreso(modelo.Name());
    if (impreso && impreso->grupoBasica == 2) imprimeHoja(modelo, *impreso->basica, pruebaCajas(*impreso));
    saltoDeHoja();
}

} // namespace mudral
