#include "masters/listado_maestro.h"

#include "lookup/fun_ad.h"
#include "store/schema/database_files.h"

#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "platform/dao/transaction.h"

namespace basteo {
namespace {

const QString kListado = QStringLiteral("ListadosNOM");

} // namespace

bool LlenaListadosNom(store::Sesion& sesion, dao::Recordset& tabla,
                      const std::vector<schema::Campo>& campos) {
    sesion.MiBD =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, schema::DatabaseKind::Company));
    dao::Database& base = *sesion.MiBD;
    const auto listado = base.OpenRecordset(kListado, dao::dbOpenTable);
    listado->setIndex(QStringLiteral("ICampo0_1"));
    dao::DBEngine::Idle();
    bool hayFilas = false;
    dao::inTransaction([&] {
        if (listado->RecordCount() > 0) base.Execute(QStringLiteral("DELETE * FROM ListadosNom"));
        if (tabla.RecordCount() == 0) return;
        hayFilas = true;
        for (tabla.MoveFirst(); !tabla.Eof(); tabla.MoveNext()) {
            listado->AddNew();
            for (std::size_t i = 0; i < campos.size(); ++i) listado->setValue(int(i), tabla.value(campos[i]));
            listado->Update();
            dao::DBEngine::Idle();
        }
    });
    return hayFilas;
}

void MuestraListadosNom(const store::Sesion& sesion, const std::vector<ColumnaListado>& columnas,
                        const QString& titulo, const forms::Ventana& llamador) {
    std::vector<rt::Variant> descripcion{QString::number(columnas.size())};
    for (const ColumnaListado& c : columnas) {
        descripcion.emplace_back(c.titulo);
        descripcion.emplace_back(c.alineacion);
        descripcion.emplace_back(c.ancho);
    }
    descripcion.emplace_back(titulo);
    descripcion.emplace_back(true);
    auto grid = com::CreateObject<lookup::FunAd>(QString::fromLatin1(lookup::kFunAdClassId));
    grid->setDba(schema::activeDatabasePath(sesion, schema::DatabaseKind::Company));
    grid->setTba(kListado);
    grid->setFormulario(&llamador);
    grid->GTabla(descripcion);
}

} // namespace basteo
