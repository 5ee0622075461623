#pragma once

#include "contracts/impresion/estado_impr_contrato.h"
#include "contracts/impresion/marcos.h"
#include "contracts/impresion/modelo_contrato.h"
#include "contracts/impresion/modelos_impresos.h"
#include "contracts/impresion/posicion_etiqueta.h"

#include "platform/printer/printer.h"
#include "platform/runtime/error.h"

#include <functional>

namespace mudral {

// A run of a sheet's controls as one pass prints it: members `desde` to `hasta` of an array that `imprimible`
// takes, the continuous paper's flags read (`banderas`) or not.
struct Tramo {
    Matriz matriz;
    int desde;
    int hasta;
    PruebaCaja imprimible;
    bool banderas;
};

// The page printers of the contract print dialog for the contract models: page 1, the back of the sheet
// and the basic copy's first sheet, each from the calling window's controls at their tag print positions,
// on the dialog's printer and with its choices and shared state. None of them ends the print job: the
// dialog does.
class ImpresoraContratos {
public:
    // `aviso`: a plain message box; `muestraError`: the standard error box.
    ImpresoraContratos(printer::Printer& impresora, EstadoImprContrato& estado,
                       std::function<void(const QString&)> aviso,
                       std::function<void(const rt::Error&)> muestraError);

    // Page 1 of a contract model, ended with a page break. An error ends it where it stands, shown in the
    // error box; false then. Another window gets the printer set up and nothing printed.
    bool ImprimePagina(const ModeloContrato& modelo);
    // The back of the sheet (MINCENTI's second page) on the page in progress, with the set-up the printer
    // has; on loose sheets the user is first asked to turn the paper over. An error ends it where it stands,
    // shown in the error box; false then. A window with no back prints nothing and asks nothing.
    bool SaltoPagina(const ModeloContrato& modelo);
    // The dialog's second printer of the back, which no command offers: it prints what SaltoPagina prints,
    // from the same first label and value, so that with page 1 every element of a model prints once.
    bool SaltoPagina1(const ModeloContrato& modelo);
    // The basic copy's first sheet: the first group's models here, any other window through basica2. No
    // error is trapped.
    void basica(const ModeloContrato& modelo);
    // The second group's models, and the page break that ends every basic copy.
    void basica2(const ModeloContrato& modelo);
    // The signature captions Label2 on continuous paper, in the printer's font, at the pair the tag column
    // offset selects; no flag is read. With `hoja`, they make room for the texts of that pass on the sheet.
    void conti(const ModeloContrato& modelo, const PasadaEtiquetas* hoja = nullptr);
    // The frame's segments, lowered with the sheet's texts (colocaHoja), then a new page, an empty print line
    // or nothing, as the frame ends.
    void DibujaMarco(Marco marco);
    // Places the sheet about to print, whose texts `tramos` give in the order they print: its texts stand
    // the dialog's 12.7 mm above their tags, less as far as its highest text needs to stand MargenHoja below
    // the sheet's top edge, and its frames come down with them. Every sheet of every model, front and back,
    // is placed so before it prints.
    void colocaHoja(const ModeloContrato& modelo, std::initializer_list<Tramo> tramos);
    // Whether the user turns the sheet over by hand between its front and its back: loose sheets on a
    // printer. A file takes the back as the page after the front.
    bool vueltaAMano() const;

    // The printer chosen in the dialog made current, in draft quality and portrait.
    void eligeImpresora();
    // The printer chosen, draft quality, portrait, the page size of the paper (unless the version marker is
    // "3.10": on loose sheets the printer's own sheet, on continuous paper `altoMm` by `anchoMm`),
    // millimetres.
    void preparaImpresora(double altoMm, int anchoMm);
    // The shared font object, named after the font chosen in the dialog, not bold, `tamano` points, to the
    // printer.
    void reponeFuente(float tamano = 9);
    // Runs a trapping printer's body: an error goes to the error box and gives false.
    bool atrapa(const std::function<void()>& cuerpo);
    // A plain message box.
    void aviso(const QString& texto) { aviso_(texto); }

    printer::Printer& impresora() { return prn_; }
    EstadoImprContrato& estado() { return estado_; }

private:
    // The contract page for the chosen paper: the printer's own sheet on loose sheets, 300.4 x 210 mm on
    // continuous paper, stored in the dialog, with the vertical adjustment, then the printer set up.
    void preparaPagina();
    // A sheet's labels, values, signature captions and frame in the order the model gives.
    void imprimeHoja(const ModeloContrato& modelo, const Hoja& hoja, PruebaCaja imprimible);
    // A page break; one with nothing drawn since the last adds no sheet.
    void saltoDeHoja();

    printer::Printer& prn_;
    EstadoImprContrato& estado_;
    std::function<void(const QString&)> aviso_;
    std::function<void(const rt::Error&)> muestraError_;
};

} // namespace mudral
