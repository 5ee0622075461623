#include "contracts/impresion/despacho_impresion.h"

#include "contracts/impresion/impresora_documentos.h"

#include "platform/printer/pdf_printer.h"

namespace mudral {
namespace {

bool esDocumento(const QString& nombre) {
    return nombre == u"MPRORRO" || nombre == u"MINCENTI" || nombre == u"MNOTIFIN" || nombre == u"MFINIQUITO";
}

// A contract model: a window with a page 1 of its own.
bool esContrato(const QString& nombre) {
    const ModeloImpreso* impreso = modeloImpreso(nombre);
    return impreso && impreso->pagina1;
}

// One print job: what `imprime` prints, ended and sent. When it fails (an error, or a trapping printer that
// has shown its own) the job is thrown away: a half page never reaches the printer.
bool trabajo(ImpresoraContratos& impresora, const std::function<bool()>& imprime) {
    bool terminado = false;
    const bool sinError = impresora.atrapa([&] {
        terminado = imprime();
        if (terminado && impresora.impresora().EndDoc())
            if (const QString aviso = printer::writtenFileMessage(impresora.impresora()); !aviso.isEmpty())
                impresora.aviso(aviso);
    });
    if (sinError && terminado) return true;
    impresora.impresora().KillDoc();
    return false;
}

bool imprimeContrato(ImpresoraContratos& impresora, const ModeloContrato& modelo,
                     const PeticionImpresion& peticion) {
    const auto pagina1 = [&] { return impresora.ImprimePagina(modelo); };
    const auto dorso = [&] { return impresora.SaltoPagina(modelo); };
    const auto basica = [&] {
        impresora.basica(modelo);
        return true;
    };
    // A sheet turned over by hand has its back in a job of its own, printed whether or not its front was.
    const auto hojaYDorso = [&](const std::function<bool()>& hoja) {
        if (!impresora.vueltaAMano()) return trabajo(impresora, [&] { return hoja() && dorso(); });
        const bool delante = trabajo(impresora, hoja);
        return trabajo(impresora, dorso) && delante;
    };
    bool todas = true;
    for (int copia = 1; copia <= peticion.copias; ++copia) todas = hojaYDorso(pagina1) && todas;
    if (peticion.basica) todas = hojaYDorso(basica) && todas;
    return todas;
}

} // namespace

bool ImprimeLlamador(ImpresoraContratos& impresora, const ModeloContrato& modelo,
                     const PeticionImpresion& peticion) {
    EstadoImprContrato& estado = impresora.estado();
    estado.ajusteVertical = AjusteVerticalContratos;
    if (!impresora.atrapa([&] {
            impresora.eligeImpresora();
            impresora.impresora().setScaleMode(printer::ScaleMillimetres);
        }))
        return false;

    const QString nombre = modelo.Name();
    if (esContrato(nombre)) return imprimeContrato(impresora, modelo, peticion);

    ImpresoraDocumentos documentos(impresora);
    std::function<bool()> copia;
    if (nombre == u"MTA2") {
        copia = [&] {
            documentos.Imprimeta2(modelo);
            return true;
        };
    } else if (nombre == u"MCERTEMP") {
        copia = [&] {
            if (peticion.hojasEnBlanco)
                documentos.Impcert(modelo);
            else
                documentos.Impcert1(modelo);
            return true;
        };
    } else if (esDocumento(nombre)) {
        estado.paginaContinua(AltoDocumentoContinuo);
        copia = [&] { return documentos.Imprimematri(modelo); };
    } else {
        return true;
    }
    bool todas = true;
    for (int n = 1; n <= peticion.copias; ++n) todas = trabajo(impresora, copia) && todas;
    return todas;
}

} // namespace mudral
