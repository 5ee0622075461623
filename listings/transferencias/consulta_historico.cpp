/*
 * Keeps a saved query over a table of another database for the lifetime of an object: the
 * constructor clears the name before creating the query, and the destructor drops it.
 */
#include "listings/transferencias/consulta_historico.h"

namespace relavo {
namespace {

void quita(dao::Database& base, const QString& nombre) {
    try {
        // The lookup is made only for its error: 3265 means there is nothing to drop.
        base.QueryDefs()(nombre);
    } catch (const rt::Error& error) {
        if (error.number() == 3265) return; // none
        throw;
    }
    base.Execute(QStringLiteral("DROP TABLE ") + nombre);
}

} // namespace

ConsultaHistorico::ConsultaHistorico(dao::Database& base, const QString& tabla, const QString& ficheroAnio)
    : base_(base), nombre_(QStringLiteral("C") + tabla) {
    quita(base_, nombre_);
    QString ruta = ficheroAnio;
    // A quote in the path is doubled so that it does not end the SQL literal.
    base_.CreateQueryDef(
        nombre_,
        QStringLiteral("SELECT * FROM %1 IN '%2'").arg(tabla, ruta.replace(u'\'', QStringLiteral("''"))));
}

ConsultaHistorico::~ConsultaHistorico() {
    try {
        quita(base_, nombre_);
    } catch (const rt::Error&) {
        // The next listing replaces it.
    }
}

} // namespace relavo
