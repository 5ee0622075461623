#pragma once

#include "employees/listados/criterios.h"

#include "platform/runtime/figure.h"

#include <QString>
#include <array>
#include <optional>

namespace obrant::listados {

// The option frames of the dialog that a mode shows; the others of the middle of the window are hidden.
enum Marco : unsigned {
    MarcoPapel = 1u << 0,               // "Tipo de Papel"
    MarcoMoneda = 1u << 1,              // "Moneda"
    MarcoTipoListados = 1u << 2,        // "Tipo de Listados": by agreements or by concepts
    MarcoConveniosTrabajador = 1u << 3, // "Listados de Convenios Trabajador": all months or one
    MarcoCopias = 1u << 4,              // "Número de copias"
    MarcoImpresion = 1u << 5,           // "Impresión"
    MarcoTextoConcepto = 1u << 6,       // "Texto concepto"
    MarcoRelClientes = 1u << 7,         // "Tipo de Relación" of the clients
    MarcoRelGastos = 1u << 8,           // "Tipo de Relación" of the expenses
    MarcoRelSaldos = 1u << 9,           // "Tipo de Relación" of the balances
    MarcoRelSupuestos = 1u << 10,       // "Tipo de Relación" of the movements
    MarcoResumen = 1u << 11,            // "Resumen del Libro"
    MarcoExtracto = 1u << 12,           // "Tipo de Extracto"
    MarcoDesglose = 1u << 13,           // "Desglose Trimestral"
};

// What the print button builds in a mode.
enum class Generador {
    Ninguno,
    TablaPen,          // sick-leave or special-situation incidents
    IncidenciasVar,    // variable incidents of a month
    Conceptos,         // agreement concept lines of the mode's level
    Extractos,         // the accounting extract of the extract type chosen
    ExtractoGastos,    // the accounting expense extract
    ClientesContables, // the accounting client listing of the relation chosen
    RelFacturas,       // the issued invoices
    RelSaldos,         // the balances, the movements of a client or the movements by number, by relation
    LibroSuplidos,     // the register of provisions and disbursements, by movement number or invoice date
    RelConceptos,      // the accounting concepts
};

// A criteria row as a mode sets it up: the label (with its blanks), whether the row is shown as the dialog
// opens, its length limit (0 for any length), and whether the name to its right and the lookup button
// beside it are shown with it; the figure of a row read as a number (a code of digits, a month).
struct FilaCriterio {
    QString etiqueta;
    bool visible = false;
    int longitud = 0;
    bool conNombre = false;
    bool conConsulta = false;
    std::optional<rt::Figure> cifra = {};
};

struct DefinicionModo {
    Modo modo = Modo::Desconocido;
    QString nombre;
    // False for the names that leave the dialog as designed.
    bool ajusta = false;
    // Rows 1, 3 and 5.
    std::array<FilaCriterio, 3> filas;
    unsigned marcos = 0;
    Generador generador = Generador::Ninguno;
    // The level of the concept listing: 1 general, 2 company, 3 employee agreements.
    int nivelConceptos = 0;
};

// The mode of the window name given, compared exactly; the unknown mode for any other name.
const DefinicionModo& BuscaModo(const QString& nombreLlamador);

} // namespace obrant::listados
