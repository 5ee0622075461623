#pragma once

#include "platform/dao/dao.h"
#include "platform/runtime/variant.h"
#include "store/session/sesion.h"

#include <QString>
#include <vector>

namespace obrant::listados {

// A listing built into its work table, ready for the grid.
struct Listado {
    QString base;                         // path of the database file that holds the work table
    QString tabla;                        // the work table
    std::vector<rt::Variant> descripcion; // lookup::gridDescription, without the order options
    long filas = 0;
};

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
