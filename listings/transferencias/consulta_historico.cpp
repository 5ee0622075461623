#include "listings/transferencias/consulta_historico.h"

namespace relavo {
namespace {

const QString Nombre = QStringLiteral("CHistorico");

void quita(dao::Database& base) {
    try {
        base.QueryDefs()(Nombre);
    } catch (const rt::Error& error) {
        if (error.number() == 3265) return; // none
        throw;
    }
    base.Execute(QStringLiteral("DROP TABLE CHistorico"));
}

} // namespace

ConsultaHistorico::ConsultaHistorico(dao::Database& base, const QString& ficheroAnio) : base_(base) {
    quita(base_);
    QString ruta = ficheroAnio;
    base_.CreateQueryDef(
        Nombre,
        QStringLiteral("SELECT * FROM Historico IN '%1'").arg(ruta.replace(u'\'', QStringLiteral("''"))));
}

ConsultaHistorico::~ConsultaHistorico() {
    try {
        quita(base_);
    } catch (const rt::Error&) {
        // The next extraction replaces it.
    }
}

} // namespace relavo
