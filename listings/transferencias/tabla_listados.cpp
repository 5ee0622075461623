#include "listings/transferencias/tabla_listados.h"

#include "store/schema/campos.h"

#include "platform/dao/transaction.h"

namespace relavo {

void GrabaListadosNom(dao::Database& base, const std::vector<QStringList>& filas) {
    // Other computers sharing the folder may have read the table: their read locks go first.
    dao::DBEngine::Idle(dao::dbFreeLocks);
    dao::inTransaction([&] {
        base.Execute(QStringLiteral("DELETE * FROM ListadosNom"));
        const auto tabla = base.OpenRecordset(QStringLiteral("ListadosNOM"), dao::dbOpenTable);
        for (const QStringList& fila : filas) {
            tabla->AddNew();
            for (int i = 0; i < fila.size(); ++i) tabla->setValue(campos::ListadosNOM::campo0 + i, fila[i]);
            tabla->Update();
        }
        tabla->Close();
    });
}

Extraccion EscribeListado(dao::Database& base, const std::vector<QStringList>& filas,
                          AvisosTransferencia& avisos) {
    GrabaListadosNom(base, filas);
    if (!filas.empty()) return Extraccion::Filas;
    avisos.Aviso(SinRegistros);
    return Extraccion::Ninguna;
}

} // namespace relavo
