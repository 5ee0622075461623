#pragma once

#include "taxforms/core/ventana_modelo.h"

#include <array>
#include <vector>

namespace fiscarn {

// The boxes every layout of the withholding returns shares: the key (company, year, period), and the
// declarant's data of the company record, boxes 1 to 3 (the tax office) and 7 to 18 taking the company's
// fields 1 to 3 and 4 to 15. The return's own boxes follow: box i from 19 on is the return's field i - 15.
inline constexpr int CajaEmpresa = 4;
inline constexpr int CajaEjercicio = 5;
inline constexpr int CajaPeriodo = 6;
inline constexpr int PrimeraCajaDeclarante = 7;
inline constexpr int UltimaCajaDeclarante = 18;
inline constexpr int PrimeraCajaModelo = UltimaCajaDeclarante + 1;
// A box of the return shows field (box - DesfaseCampo); boxes 4 to 6 the fields 1 to 3.
inline constexpr int DesfaseCampo = 15;

// The figures a sum over the form-190 payees gives, in the order a section gives them boxes.
enum Cifra : int {
    Perceptores,        // payees with a cash amount above 0
    Percepciones,       // cash amounts
    Retenciones,        // withholdings on them
    PerceptoresEspecie, // payees with a value in kind above 0
    Valoracion,         // values in kind
    IngresosCuenta,     // payments on account, made and passed on
    NumeroCifras
};

// A section of the settlement: the form-190 keys it adds up, each key once, and the box of each figure in
// Cifra's order. 0 sends a figure to no box; figures given the same box add up in it.
struct GrupoClaves {
    const char* claves;
    std::array<int, NumeroCifras> cajas;
};

// When Escape saves the return instead of closing the window: the company's and the period's numbers not 0,
// and the year box not empty, or its number not 0 as well.
enum class EscapeGraba { ConEjercicio, EjercicioDistintoDeCero };

// A title bar of the form, painted as the window loads: its member of Picture3, its caption and its colours
// from the top.
struct BarraTitulo {
    int indice;
    const char* titulo;
    const char* colorInicial;
    const char* colorFinal;
};

// One layout of the withholding-return window: what tells one return from another. The window is the same
// code for each; its controls and their print positions are in the layout file.
struct DisenoDeclaracion {
    const char* nombre;       // the window's name, which the printing and listing windows read
    const char* layout;       // its layout file
    const char* titulo;       // the window's title
    const char* periodicidad; // "Trimestral" (quarters "1T" to "4T") or "Mensual" (months "01" to "12")
    int tabla;                // the slot of its return table
    int cajas;                // Text1(1) to Text1(cajas)
    IndicesModelo indices;    // its result and payment boxes
    std::vector<int> marcas;  // the mark boxes: a key toggles "X"
    // The boxes whose amounts may fall below zero, and so take a sign: the sections' amounts, values in kind,
    // withholdings and payments on account (a payee's negative amounts lower them, and a withholding may be
    // typed negative), the total and the result. The payee counts, the amount paid, the deduction of the
    // earlier returns, the signature day and the receipt number take none.
    std::vector<int> conSigno;
    std::vector<GrupoClaves> grupos; // none: the sections are typed
    // The total: the sum of these boxes into the total box, as `formato` writes amounts.
    std::vector<int> sumandos;
    int cajaTotal;
    // A complementary return's result: the total as written less the deduction box (what the earlier
    // returns of the period paid) into the result box. 0, 0: the total is the result.
    int cajaDeduccion;
    int cajaResultado;
    const char* formato;
    int contextoAyuda;
    EscapeGraba escape;
    // The lookup picture of the company's bank accounts.
    int imagenCuentas;
    // Whether the pointer passing over Borrar gives it its tooltip.
    bool ayudaBorrar;
    // Where a layout's printing is not available, what Impresora and Laser say instead (nullptr: they print).
    const char* avisoImpresora;
    const char* avisoLaser;
    std::vector<BarraTitulo> barras;
};

// The quarterly return 110 (window M110Pa01, table M110) and the monthly return 111 (M111pa01, M111).
const DisenoDeclaracion& Modelo110();
const DisenoDeclaracion& Modelo111();
// Their later layouts, with the complementary return: the quarterly return 110 (N110Pa01, table N110), the
// monthly return 111 (N111Pa01, N111) and return 110 with its amounts in euros (E110Pa01, E110).
const DisenoDeclaracion& ModeloN110();
const DisenoDeclaracion& ModeloN111();
const DisenoDeclaracion& ModeloE110();

} // namespace fiscarn
