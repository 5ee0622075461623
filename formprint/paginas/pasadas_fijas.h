#pragma once

#include "contracts/impresion/modelo_contrato.h"
#include "formprint/paginas/tablas_posicion.h"

#include "platform/printer/printer.h"

#include <functional>
#include <vector>

namespace tipral {

// A page window of a fixed-layout model as its printer reaches it: its controls, the model's first page
// window (element 1 of the job's page windows, whose boxes the fixed prints take; none when the job has
// none) and its layout methods.
struct PaginaFija {
    const mudral::ModeloContrato& modelo;
    const mudral::ModeloContrato* primeraPagina = nullptr;
    // Calls the page window's layout method Formato<numero>, which fills the position tables.
    std::function<void(int numero)> formato;
};

// The passes that the fixed-layout printers build a page of: each Text1 box or Cabe caption printed where its
// item of the position tables says, less the top margin. An item is placed when its x text begins with a
// number above 0; an unplaced item prints nothing and its box is not read. A placed item whose x or y is no
// number raises 13, an item beyond its table 9, a box the window lacks 340.
class PasadasFijas {
public:
    PasadasFijas(printer::Printer& impresora, const TablasPosicion& tablas, const PaginaFija& pagina,
                 double margenSuperior);

    // The layout method of the block.
    void formato(int numero);
    // Box print: Text1 member `miembro` from item `item` of MatrizPosiciones, placed by the member's
    // alignment, `h` millimetres lower and shifted by dx, dy.
    void caja(int miembro, int item, double h, double dx, double dy);
    // First-page pass: each member from its own item, with the shift `dy` gives the member.
    void primeraPagina(double dx, const std::function<double(int miembro)>& dy);
    void primeraPagina(double dx, double dy);
    // Grid pass: `columnas` boxes a row, rows `filas` in order, `paso` millimetres apart. With `salto`, row
    // 10 starts a second block that takes items 11 onwards, at those items' own y.
    void rejilla(int columnas, const std::vector<int>& filas, double paso, bool salto, double dx, double dy);
    // Caption pass: caption i from item i + 1 of MatrizCabeceras, neither measured nor aligned.
    void cabeceras(double dx, double dy);
    // Fixed print: the text of member `miembro` of the first page window at (x, y), no alignment.
    void fija(int miembro, double x, double y);
    // Aligned fixed print: as the fixed print, placed by the width and alignment of this page's member.
    void fijaAlineada(int miembro, double x, double y);

private:
    const mudral::ModeloContrato& primera() const;
    void imprimeEn(double x, double y, const QString& texto);

    printer::Printer& prn_;
    const TablasPosicion& tablas_;
    const PaginaFija& pagina_;
    double margen_;
};

// Rows `desde` to `hasta` of a grid.
std::vector<int> filas(int desde, int hasta);

} // namespace tipral
