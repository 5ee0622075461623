#pragma once

#include "agreements/extras/reglas_extras.h"
#include "store/schema/database_files.h"
#include "store/schema/ranuras.h"

#include "platform/runtime/variant.h"

#include <QString>
#include <vector>

namespace pactor {

// The lookup of the formulas that a line of type F names: its columns, statement and title, and where the
// formula's number stands in the line chosen.
struct ConsultaFormulas {
    std::vector<rt::Variant> columnas;
    QString sql;
    QString titulo;
    int posicionNumero;
};

// What tells the agreement window of one level from the other's: the general agreements in the companies
// database, or the active company's own copies of them in its database.
struct NivelConvenio {
    QString nombre;         // the window's name
    QString titulo;         // its caption bar
    int contextoAyuda;      // F1
    ranuras::Ranura lineas; // the concept lines
    ranuras::Ranura extras; // the extras records
    schema::DatabaseKind base;
    QString tablaLineas;
    ranuras::Ranura formulas; // the formula table whose formulas a line of type F takes
    QString ventanaFormulas;  // the formula editor of the button ConsultaFormula
    ConsultaFormulas consultaFormulas;
    QString preguntaFormulas;   // the second line of the question when no formula is stored
    QString tipoIncorrecto;     // the refusal of an unfinished type
    QString ayudaBorrar;        // the delete button's tooltip
    char columnaNumeroConcepto; // how the concept lookup lays out the concept's number
    extras::ReglasCajas reglasExtras;
    // The company level: its agreements are those of the general lines, and its header and extras boxes
    // follow the company window's own entry rules.
    bool empresa;
};

const NivelConvenio& NivelGeneral();
const NivelConvenio& NivelEmpresa();

} // namespace pactor
