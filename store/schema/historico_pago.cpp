#include "store/schema/historico_pago.h"

#include "platform/dao/transaction.h"

namespace schema {

void BorraClaveHistorico(dao::Database& base, const QString& tabla, const std::vector<rt::Variant>& clave) {
    // One statement for all the key's rows, where seeking would take one search per row.
    base.Execute(QLatin1String("DELETE FROM ") + tabla +
                     QLatin1String(" WHERE campo0 = ? AND campo1 = ? AND campo2 = ? AND campo3 = ?"),
                 clave);
}

void BorraHistoricoPago(dao::Database& base, const std::vector<rt::Variant>& clave) {
    dao::inTransaction([&] {
        for (const char* tabla : {"HistoricoCon", "Historico", "HistoricoTc"})
            BorraClaveHistorico(base, QLatin1String(tabla), clave);
    });
}

} // namespace schema
