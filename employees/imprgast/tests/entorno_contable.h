#pragma once

#include "entorno_imprgast.h"

#include "platform/dao/dao.h"

namespace obrant::prueba {

using Filas = std::vector<QStringList>;
// A report's own columns: caption, alignment, width in twips.
using Columnas = std::vector<std::tuple<QString, int, int>>;

// Checks the result window's columns: the report's own, the column after them filling what they leave of
// the grid, every further one hidden and untitled.
void compruebaColumnas(const Rejilla& r, const Columnas& columnas);

// The accounting program's tables as it leaves them for the dialog, over company 00001: the clients in
// CONTA.MDB (slot 202, on its code index "ICampo0"), the listing work table there (slot 360, nine text
// fields, on its index "ICampo0_1"), and the management database E00001GE.MDB with the clients' trade names
// and bank accounts (MAse_clientes, index "ICampo0") and their addresses (MClientes).
class EntornoContable : public EntornoImprgast {
protected:
    EntornoContable();

    // Rows of a client table: code, company name, address, postcode, town, telephone, -, tax number.
    void clientes(const testkit::Rows& filas);
    // Rows of MAse_clientes: code, -, trade name, bank, branch, control digits, account.
    void comerciales(const testkit::Rows& filas);
    // Rows of MClientes: as the client table's first six fields.
    void domicilios(const testkit::Rows& filas);

    // Runs `accion` on the dialog and reads the result window it opens (closed at once): every column of
    // the work table, and its rows' first `campos` fields.
    Rejilla informe(const std::function<void()>& accion, int campos = 2);
    // The work table's rows, first `campos` fields, in the order written.
    Filas trabajo(int campos = 2);

    std::shared_ptr<dao::Database> conta;
    std::shared_ptr<dao::Database> gestion;
};

} // namespace obrant::prueba
