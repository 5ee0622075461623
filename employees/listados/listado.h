#pragma once

#include "platform/dao/dao.h"
#include "platform/runtime/variant.h"
#include "store/session/sesion.h"

#include <QString>
#include <vector>

namespace obrant::listados {

// The table open in a slot of the session's recordset array; error 91 while the slot holds none.
dao::Recordset& TablaAbierta(const store::Sesion& sesion, int ranura);

// A column of the listing grid: caption, alignment (0 left, 1 right, 2 centred) and width in twips.
struct Columna {
    QString titulo;
    int alineacion = 0;
    QString ancho;
};

// The column description the listing grid takes: the number of columns, then caption, alignment and width
// of each, then the title and whether the grid offers its two orders (never, for these listings).
std::vector<rt::Variant> DescripcionColumnas(const std::vector<Columna>& columnas, const QString& titulo);

// A listing built into its work table, ready for the grid.
struct Listado {
    QString base;  // path of the database file that holds the work table
    QString tabla; // the work table
    std::vector<rt::Variant> descripcion;
    long filas = 0;
};

// One row of a work table: the values of campo0, campo1, ... in order.
using FilaListado = std::vector<rt::Variant>;

// Replaces what the work table holds with the rows, in their order, in one transaction: a failure leaves
// the table as it was.
void EscribeListado(dao::Database& base, const QString& tabla, const std::vector<FilaListado>& filas);

// The group display of a key column: the key is written on the row where it changes and left empty on the
// rows that repeat it.
class Agrupa {
public:
    // Whether `clave` repeats the key remembered; a new key is remembered.
    bool repite(const QString& clave);
    void olvida() { ultima_.clear(); }

private:
    QString ultima_;
};

} // namespace obrant::listados
