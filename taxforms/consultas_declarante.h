#pragma once

namespace fiscarn {

struct ModuloFiscarn;
class VentanaModelo;

// The lookups of the declarant's part that the return windows and the form-190 summary share, each offered
// only while its table has rows, through the tax-forms lookup dialog: picture 1 the tax offices, 2 the
// administrations of the office in box 3 (those whose code begins with its first two characters), 4 the
// companies, 9 the street types. The tax office, administration or street type chosen goes into its boxes.
// True when a company was chosen and the companies table stands on it, for the window to show it.
bool ConsultaDeclarante(ModuloFiscarn& modulo, VentanaModelo& cajas, int indice);

} // namespace fiscarn
