#pragma once

#include "contracts/impresion/modelo_contrato.h"

#include "platform/printer/printer.h"

#include <QList>
#include <QRectF>
#include <memory>
#include <optional>

namespace mudral {

// The smallest size, in points, a text is condensed to so that it ends before the next on its line: below it
// a contract no longer reads.
inline constexpr float TamanoLegible = 6;
// And the narrowest its letters are drawn, in percent of their width, once that size is reached.
inline constexpr int AnchoLegible = 60;

// Whether a control takes part in printing: a caption when its trimmed tag is longer than 3 characters and
// its trimmed caption is not blank; a value box when its trimmed tag is longer than 3 characters, whatever
// its value; a box of the printers that take any tag (certificate, documents, model 09) when its trimmed tag
// is not empty.
bool rotuloImprimible(const ControlContrato& rotulo);
bool cajaImprimible(const ControlContrato& caja);
bool cajaConEtiqueta(const ControlContrato& caja);
using PruebaCaja = bool (*)(const ControlContrato&);

// How far left of its X a text of an alignment starts, in the printer's scale: nothing for alignment 0, its
// printed width in whole units for 1 (so that it ends at X), half its width for 2 (centred on X). Every
// printer of tag or table positions places its texts this way.
double corrimientoAlineacion(const printer::Printer& impresora, const QString& texto, int alineacion);

// Every control: the signature captions print whatever their tags and captions hold.
bool todos(const ControlContrato& control);

// One printing pass of a page printer over a window's controls, each placed at its tag print position in
// millimetres. The tag is read by fixed columns, never by its brackets: X in columns 6-8 and Y in 10-12, or
// 18-20 and 22-24 while the tag column offset is 12, read strictly (a slice that is not a number raises
// 13); the flag in column 15; character-box groups "Txx[ddd]" wherever a capital T stands.
// The tag column offset belongs to the dialog and outlives the pass; the X and Y offsets of a "D" flag live
// for the pass.
class PasadaEtiquetas {
public:
    // `obedeceBanderas`: whether column 15 is read at all (continuous paper for the contract printers).
    PasadaEtiquetas(printer::Printer& impresora, int& desplazamientoTag, double ajusteVertical,
                    bool obedeceBanderas);

    // Column 15: "D" reads the first pair from now on, displaced by the second; "C" reads the second pair
    // alone. Anything else (a lower-case letter, "R", a "T", nothing) changes nothing.
    void aplicaBandera(const QString& tag);
    // The text whole: its left edge at X, its right edge for alignment 1 (whole millimetres of its width in
    // the printer's font), centred on X for alignment 2; its top at Y less the vertical adjustment.
    void imprimeEntero(const QString& tag, const QString& texto, int alineacion);
    // A value box: in its character-box groups when the tag holds a capital T, else whole.
    void imprimeValor(const ControlContrato& caja);

    // Where members `desde` to `hasta` of `matriz` that `imprimible` takes would print their highest text
    // that shows: the least Y, read as this pass reads them, the flags they carry left in force as printing
    // them leaves them. A look that prints nothing: nothing when no text shows. A member that cannot be
    // placed ends the look, for the pass that prints it to report.
    std::optional<double> arriba(const ModeloContrato& modelo, Matriz matriz, int desde, int hasta,
                                 PruebaCaja imprimible);

    // This pass's texts make room for those `hoja` printed on the sheet, and the other way round.
    void comparteHoja(const PasadaEtiquetas& hoja) { impresos_ = hoja.impresos_; }

    // Label1(desde) to Label1(hasta): each printable caption in its own font, set before it is measured.
    void rotulos(const ModeloContrato& modelo, int desde, int hasta);
    // Text1(desde) to Text1(hasta), or the members of another array of boxes: each box that `imprimible`
    // takes, in the font the printer has.
    void valores(const ModeloContrato& modelo, int desde, int hasta, PruebaCaja imprimible = cajaImprimible,
                 Matriz matriz = Matriz::Text1);

private:
    // A text of a control as it is placed: where it starts, before any room is made.
    struct Trozo {
        double x;
        double y;
        QString texto;
    };

    double x(const QString& tag) const;
    double y(const QString& tag) const;
    // A text placed whole at its tag by its alignment.
    Trozo entero(const QString& tag, const QString& texto, int alineacion) const;
    // What a box prints: its text whole, or the slices of its character-box groups.
    QList<Trozo> trozos(const ControlContrato& caja) const;
    // Where the texts of the boxes that the coming loop prints start, the flags in force left as they are.
    QList<Trozo> anunciados(const ModeloContrato& modelo, int desde, int hasta, PruebaCaja imprimible,
                            Matriz matriz);
    // Prints at (x, y), unless a text the pass printed before on the sheet stands there on the same line:
    // then just after it, one blank on, so that no text is drawn over another whatever was typed. A text
    // that would run into the next one on its line (one printed before, or one of the loop in progress) or
    // past what a printer prints of the sheet is printed in a smaller size, as far as the smallest that
    // reads, so that it ends a blank before; nothing of it is ever left out.
    void imprimeEn(double x, double y, const QString& texto);
    // Where the text at `caja` must end: a blank before the nearest text on its line that starts right of
    // it, or the right edge a printer prints to.
    double limiteDerecho(const QRectF& caja) const;

    printer::Printer& prn_;
    int& desplazamientoTag_;
    double ajusteVertical_;
    bool obedeceBanderas_;
    double dx_ = 0;
    double dy_ = 0;
    // Where the pass's texts stand on the sheet in progress, their trailing blanks left out.
    std::shared_ptr<QList<QRectF>> impresos_ = std::make_shared<QList<QRectF>>();
    // The texts of the loop of boxes in progress, printed or still to print.
    QList<Trozo> anunciados_;
};

} // namespace mudral
