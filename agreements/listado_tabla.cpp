#include "agreements/listado_tabla.h"

#include "agreements/modulo_pactor.h"
#include "lookup/fun_ad.h"

#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "platform/dao/transaction.h"

namespace pactor {
namespace {

QString tablaListado(schema::DatabaseKind base) {
    return base == schema::DatabaseKind::General ? QStringLiteral("Listados") : QStringLiteral("ListadosNOM");
}

} // namespace

int LlenaListado(store::Sesion& sesion, const ListadoTabla& listado) {
    dao::Recordset& origen = TablaPactor(sesion, listado.origen);
    sesion.MiBD = dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, listado.base));
    dao::Database& base = *sesion.MiBD;
    const QString tabla = tablaListado(listado.base);
    const auto filas = base.OpenRecordset(tabla, dao::dbOpenTable);
    filas->setIndex(QStringLiteral("ICampo0_1"));
    dao::DBEngine::Idle();
    int escritas = 0;
    dao::inTransaction([&] {
        if (filas->RecordCount() > 0) base.Execute(QStringLiteral("DELETE * FROM ") + tabla);
        if (origen.RecordCount() == 0) return;
        for (origen.MoveFirst(); !origen.Eof(); origen.MoveNext()) {
            dao::DBEngine::Idle();
            if (listado.incluye && !listado.incluye(origen)) continue;
            filas->AddNew();
            for (std::size_t i = 0; i < listado.campos.size(); ++i)
                filas->setValue(int(i), origen.value(listado.campos[i]));
            filas->Update();
            ++escritas;
        }
    });
    return escritas;
}

void MuestraListado(const store::Sesion& sesion, const ListadoTabla& listado,
                    const forms::Ventana& llamador) {
    auto grid = com::CreateObject<lookup::FunAd>(QString::fromLatin1(lookup::kFunAdClassId));
    grid->setDba(schema::activeDatabasePath(sesion, listado.base));
    grid->setTba(tablaListado(listado.base));
    grid->setFormulario(&llamador);
    grid->GTabla(listado.columnas);
}

} // namespace pactor
