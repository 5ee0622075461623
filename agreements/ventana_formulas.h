#pragma once

#include "agreements/listado_tabla.h"
#include "agreements/ventana_clave.h"

namespace pactor {

// Where the concept lines that follow a "C" in a formula are listed from.
struct ConceptosFormula {
    ranuras::Ranura tabla;     // the agreement lines whose concept numbers are offered
    schema::DatabaseKind base; // the database the lookup reads them from
    QString sql;               // the concept number (field 4) and its reduced text (field 5), by number
    QString titulo;
};

// What the two formula editors share: the last box holds the formula, upper-cased and checked as it is left
// (the check only warns), and its lookup appends one of the allowed values, a "C" followed by the number of a
// concept line chosen in a second lookup. A value that would take the formula past its 40 characters is
// refused and told.
class VentanaFormulas : public VentanaClave {
    Q_OBJECT
public:
    // The lines of the allowed values' lookup, each value in its first four characters.
    static const std::vector<rt::Variant>& valoresPermitidos();

protected:
    VentanaFormulas(FormaClave forma, SesionPactor& sesion, const QString& disposicion,
                    ConceptosFormula conceptos);

    int cajaFormula() const { return numeroCampos(); }
    // The formula box's row: its leave check and its lookup.
    void filaFormula(forms::FieldRow& fila);
    // The payroll lookup dialog over a query: the line chosen, or the empty text.
    QString consulta(const std::vector<rt::Variant>& columnas, const QString& sql, schema::DatabaseKind base,
                     const QString& titulo, const std::vector<rt::Variant>& parametros = {});

private:
    void dejaFormula();
    void consultaValores();
    // Whether `caracteres` more fit in the formula; told when they do not.
    bool cabeEnFormula(qsizetype caracteres);

    ConceptosFormula conceptos_;
};

} // namespace pactor
