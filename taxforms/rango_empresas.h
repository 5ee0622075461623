#pragma once

#include <QString>

namespace forms {
class TextBox;
class Ventana;
} // namespace forms

namespace fiscarn {

struct EstadoFiscarn;

// The company-range boxes of the tax-form print and listing windows: a company code box of five characters
// with a lookup picture, and a name box after it that is not typed into. The companies are the table of
// slot 3, on its code index.

// Leaving a code box: the code is rewritten with five digits (a blank for none or 0). The first company at or
// after it (`ultima` false) or the last at or before it (`ultima` true; a blank code is "99999") goes into
// the two boxes (MuestraEmpresa); when none qualifies both are emptied (LimpiaEmpresa) and the answer is
// false. With no company at all the code is only rewritten. Errors go to the caller.
bool SaleCodigoEmpresa(EstadoFiscarn& estado, forms::TextBox& codigo, forms::TextBox& nombre, bool ultima);

// The companies lookup, listed by name and code in the order the library keeps (OrdenConsulta, which each
// lookup picture sets by its mouse button); the company chosen goes into the two boxes. Opens nothing with no
// company at all; answers whether a company was chosen. Errors go to the caller.
bool ConsultaEmpresas(EstadoFiscarn& estado, forms::TextBox& codigo, forms::TextBox& nombre);

// Leaving a box Text1 of a window with a company range (boxes `desde` and `hasta`, each with its name box
// after it): the box grey again; unless a lookup has just moved the focus, a range code goes through
// SaleCodigoEmpresa (the first company at or after it) and takes the focus back when none qualifies. Errors
// go to the standard error box.
void DejaCajaRango(EstadoFiscarn& estado, forms::Ventana& ventana, int indice, int desde, int hasta);

// Before a run over the range of the code boxes `desde` and `hasta` (as leaving them left them): a range
// whose first code comes after its last (compared as numbers, "1" as 00001), or that holds no company of
// the table, is told naming it ("De Empresa" and "A Empresa" as the boxes hold them), the focus goes into
// the first box and the answer is false. An error reading the companies is shown in the standard error box,
// and the answer is false.
bool CompruebaRangoEmpresas(EstadoFiscarn& estado, forms::Ventana& ventana, int desde, int hasta);

// A bound of a range as a message names it: "(en blanco)" for a blank one.
QString LimiteRango(const QString& texto);

} // namespace fiscarn
