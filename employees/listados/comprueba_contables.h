#pragma once

#include "employees/listados/criterios.h"

#include "store/session/sesion.h"

#include <functional>
#include <memory>

namespace obrant::listados {

// The slots of the recordset array that only the accounting product fills; this system has no schema for
// them.
enum RanuraContable : int {
    ClientesContables = 202,      // campo0 client code, campo1 name, campo5 telephone, campo7 tax number
    Proveedores = 203,            // campo0 code, campo1 name
    RegistroGastos = 204,         // the expense register
    FacturasIngresos = 205,       // campo0 the caller's code, campo4 date, campo5 client, campo31 total
    BienesInversion = 206,        // the investment-goods register
    MovimientosProveedores = 207, // campo0 the caller's code, campo1 movement number, campo6 text
    ExtractoTrabajo = 260,        // the extracts' work table
    ClientesSaldos = 301,         // campo0 client number, campo1 the caller's code
    ConceptosContables = 302,     // campo0 code, campo1 text
    MovimientosSaldos =
        303,              // campo0 the caller's code, campo1 number, campo3 date, campo4 client, campo5 text
    ListadoTrabajo = 360, // the listing work table: text fields, as many as the widest report and one more
};

// The text of a field of an accounting table, empty for Null. These tables have no schema here: their
// fields are read by their names, "campo0", "campo1", ...
QString TextoContable(dao::Recordset& tabla, const char* campo);

// Seeks the table on its current index, then lets the engine free the read locks: whether a row was found.
bool Busca(dao::Recordset& tabla, const QString& comparacion, const std::vector<rt::Variant>& clave);

// What the accounting modes read besides the criteria fields.
struct ContextoContable {
    // The text of the opening window's own first field.
    QString codigoLlamador;
    // The option chosen in the mode's relation frame, by its index: clients 0 by code, 1 by company name,
    // 2 by trade name; balances 0 by client, 1 by client and date, 2 by movements; movements 1 by number,
    // 2 by invoice date.
    int relacion = 0;
    // The accounting clients, opened by the accounting reports (none until they do).
    std::shared_ptr<dao::Recordset> RsClientes;
    // The clients' trade-name and bank table (campo0 client code, campo2 trade name), for the clients mode by
    // trade name; none otherwise.
    std::shared_ptr<dao::Recordset> RsComerciales;
    // The date check of a field as it is left: the "dd/mm/yy" date of its text, or the empty text after
    // telling the user what is wrong.
    std::function<QString(const QString& texto, int indice)> validaFecha;
};

// The check of the criteria field `indice` just left, in the accounting modes and in "MCON09": the value
// sought in the mode's table, the record found completing the field and its name, a value not found
// emptying the field (and in "MCON09" told). Other modes: nothing.
Aviso CompruebaContable(store::Sesion& sesion, Modo modo, int indice, Criterios& c,
                        const ContextoContable& contexto);

// Whether the check of the accounting mode (or "MCON09") reads criteria field `indice` as a number under the
// relation chosen: a client's, a concept's, a movement's or a contract's code; not a name nor a date.
bool CriterioNumerico(Modo modo, int indice, int relacion);

// Completes field `indice` and its name from the record on which the accounting mode's check left its
// table.
void BuscaDatosModo(store::Sesion& sesion, Modo modo, int indice, Criterios& c,
                    const ContextoContable& contexto);

// What a key typed in a criteria field of these modes fills in: in "MFImMa01" Enter in the empty client
// field takes all the clients; in "Mconma01" any key in the from-field (to-field) takes the first (last)
// concept; in "MCON09" Enter in an empty field takes the first contract's worker, or the last one's name.
void CompletaContableAlPulsar(store::Sesion& sesion, Modo modo, int indice, bool intro, Criterios& c);

} // namespace obrant::listados
