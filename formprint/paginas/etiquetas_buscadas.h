#pragma once

#include "contracts/impresion/modelo_contrato.h"

#include "platform/printer/printer.h"

namespace tipral {

// Millimetres every text of an official form prints above the Y its tag or table gives.
inline constexpr double MargenSuperior = 12.7;

// How one page of an official form reads its tags.
struct LecturaPagina {
    // Continuous paper: the "D" and "C" groups are read; on loose sheets they are not.
    bool continuo = false;
    // The general settings' company-number flag is "S": member 4 of page 1 (the company number) prints.
    bool imprimeNumEmpresa = false;
    // The page window "MCAAPA03" prints two of its boxes a second time (the print window's pages only).
    bool repiteCasillas = false;
};

// The page number of a page window: the number its name's last two characters begin with, 0 for none.
int numeroPagina(const QString& nombre);

// The Text1 boxes of a page window and, on the pages after the first, its Cabe captions, each printed at the
// position its tag gives, in millimetres, as the official forms read the tag: the N pair in columns 6-8 and
// 10-12 (read strictly: 13 otherwise, naming the control); on continuous paper a "D1[dx,dy]" group keeps that
// pair and shifts it, else a "C1[x,y]" group takes its own pair, else the pair and shift of the box before
// stand; character groups "Txx[ddd]" (or "Txx[NAD]", characters skipped) wherever a capital T stands; an "R"
// prints a year's two last digits three blanks apart. Every Y is less the top margin.
void ImprimeEtiquetas(printer::Printer& impresora, const mudral::ModeloContrato& pagina,
                      const LecturaPagina& lectura);

} // namespace tipral
