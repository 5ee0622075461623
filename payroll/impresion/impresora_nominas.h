#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "payroll/impresion/ajustes_impresion.h"
#include "payroll/impresion/lector_parametros.h"
#include "payroll/impresion/modelo_nomina.h"

#include "platform/printer/printer.h"

#include <functional>
#include <optional>

namespace rendak {

using MatrizConceptosNomina = Matriz<kFilasConceptos, kColumnasConceptos>;

// The payslip printers of the print dialog: each prints one copy of the payslip that a payslip window
// carries, on the library's printer, with the dialog's settings, and ends its page, leaving the end of the
// document to the caller: one print command is one document. Every layout, blank paper's too, takes its
// lines from the company's layout file; without it nothing is printed, after one warning for the printer's
// life (one print command). Nothing is trapped: an error ends the copy where it stands and reaches the
// caller.
class ImpresoraNominas {
public:
    // `textoConcepto`: the concept's normal name in the catalogue by its number (Texto_Concepto); `aviso`:
    // a warning with the exclamation icon.
    ImpresoraNominas(printer::Printer& impresora, const AjustesImpresion& ajustes,
                     std::function<QString(const QString&)> textoConcepto,
                     std::function<void(const QString&)> aviso);

    // Places a calculated payslip's concept lines into the window's line boxes in the order of the
    // company's official-model layout; prints nothing and empties no line.
    void Asignar_Matriz(const MatrizConceptosNomina& matriz, ModeloNomina& modelo);
    // Blank paper: the form drawn whole, the window's captions and boxes at their tags.
    void Blanco(const ModeloNomina& modelo);
    // The official pre-printed model, at the positions of the company's layout.
    void Imp_Parametros(const ModeloNomina& modelo);
    // The old official model: the same layout, with row totals of the accruals.
    void Imp_Antiguo(const ModeloNomina& modelo);
    // The invoice style, at the positions of the company's invoice-style layout.
    void Imp_NomFact(const ModeloNomina& modelo);

    // The warning of a company without the layout it asks for, naming where it is made.
    static QString SinParametrizacion(const FormatoParametros& formato);

private:
    struct Desplazamiento {
        double dx = 0;
        double dy = 0;
    };

    // Printer, draft quality, portrait, the paper (unless the version marker is "3.10"), millimetres, and
    // the chosen font at 9 points.
    void preparaPagina(double altoMm);
    // The company's layout text, or nothing after the warning (given once).
    std::optional<LectorParametros> parametros(const FormatoParametros& formato);
    // The offsets and the page of a pre-printed model's settings, then its layout text as parametros gives
    // it.
    std::optional<LectorParametros> abreModelo(const AjustesPapel& papel, const FormatoParametros& formato);
    // Prints a text whose left edge is at x, or whose right edge is for alignment 1, after the offsets, on
    // the sheet's last line at the lowest; the width that places it is that of `medida`, the printed text
    // itself unless given.
    void imprime(double x, double y, const QString& texto, int alineacion, const QString* medida = nullptr);
    void imprime(const Punto& punto, const QString& texto, int alineacion, const QString* medida = nullptr) {
        imprime(punto.x, punto.y, texto, alineacion, medida);
    }
    // The amount format of the company's currency, with the fifth character given.
    QString formato(QChar cero) const;
    // A figure the printer works out itself: it goes only to paper, so it prints whole however wide.
    QString importe(double valor, QChar cero = u'S') const;
    QString textoConceptoDe(const QString& entrada) const;

    // The window's box i when it takes an entry in the walk of a layout: a box with a tag, but for the
    // monthly remuneration and the prorated extra pays, whose entries come after the walk.
    const CajaNomina* cajaDelRecorrido(const ModeloNomina& modelo, int i) const;
    // The official models' concept entry of 22 characters at p: the row's text at its position, nothing
    // where the position is blank.
    void imprimeConcepto(const LectorParametros& r, int p, const CajaNomina& caja);
    // Any other box's entry of 7 characters at p: its text at the position unless blank; the goods in kind
    // (box 179) print at the place of the withholding on them (box 141).
    void imprimeCaja(const ModeloNomina& modelo, const LectorParametros& r, int p, int i,
                     const CajaNomina& caja);
    // A box i, not a concept text, that a model prints its own way from the entry at p: how far the walk
    // moves on (i moved past the boxes it printed too); nothing for the common step.
    using PasoPropio = std::function<std::optional<int>(int& i, const CajaNomina& caja, int p)>;
    // The official models' walk of the layout over the window's printed boxes in index order, a concept text
    // taking a concept entry and any other box a position entry; the place after the walk.
    int recorreModelo(const ModeloNomina& modelo, const LectorParametros& r, const PasoPropio& propio = {});
    // Unemployment and vocational training on one line from the entries at p: the unemployment base, the two
    // rates added and the contribution of the base at that rate, in the amount format with `cero`.
    void lineaConjunta(const ModeloNomina& modelo, const LectorParametros& r, int p, int alineacion,
                       QChar cero);
    // The entries after the walk, from p: the euro net pay, the payslip date, the monthly remuneration and
    // prorated extra pays and their total; with `bases`, the other three base figures of the official models.
    void imprimeCola(const ModeloNomina& modelo, const LectorParametros& r, int p, QChar cero, bool bases);

    printer::Printer& prn_;
    const AjustesImpresion& ajustes_;
    std::function<QString(const QString&)> textoConcepto_;
    std::function<void(const QString&)> aviso_;
    Desplazamiento d_;
    bool avisado_ = false;
};

// A concept-text box of the payslip window: a line's text, 8 characters long.
bool esTextoConcepto(int indice, const CajaNomina& caja);
// A number as the printer's output writes it: the value in full with a decimal comma, a blank before it for
// its sign when it is not negative.
QString numeroLlano(double valor);
// Whether the layout gives the three entries at `p` (unemployment) the same positions as the next three
// (vocational training).
bool Posiciones_Iguales(const LectorParametros& r, int p);
// The value of a box's text, with a decimal comma.
double valor(const ModeloNomina& modelo, int indice);

} // namespace rendak
