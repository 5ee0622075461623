#include "employees/contables/informe.h"

#include "store/schema/apertura_tablas.h"

#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/text.h"

namespace obrant::contables {

std::shared_ptr<dao::Recordset> ClonTrabajo(const store::Sesion& sesion, int ranura) {
    auto clon = sesion.tablaAbierta(ranura).Clone();
    clon->setIndex(QString());
    dao::DBEngine::Idle();
    return clon;
}

long Rellena(dao::Recordset& ClonListado, const std::vector<lookup::ListingRow>& filas) {
    return lookup::rewriteListing(ClonListado, [&](const lookup::WriteRow& escribe) {
        for (const lookup::ListingRow& fila : filas) escribe(fila);
    });
}

QString LineaTitulo(const QString& titulo, rt::Date fecha) {
    return titulo + rt::Space(5) + rt::dateText(fecha);
}

Informe Resultado(long filas, const QString& lineaTitulo, std::vector<lookup::GridColumn> columnas,
                  bool vacioEnVentana) {
    Informe informe;
    informe.filas = filas;
    if (filas == 0 && !vacioEnVentana) {
        informe.desenlace = Desenlace::SinDatos;
        return informe;
    }
    informe.desenlace = Desenlace::Ventana;
    informe.titulo = lineaTitulo;
    informe.columnas = std::move(columnas);
    return informe;
}

Informe Aviso(const QString& mensaje) {
    Informe informe;
    informe.desenlace = Desenlace::Aviso;
    informe.aviso = mensaje;
    return informe;
}

store::BaseDatos AbreContable(store::Sesion& sesion, const QString& fichero) {
    store::BaseDatos base;
    if (!schema::AbreBaseExistente(sesion, base, fichero)) return nullptr;
    return base;
}

} // namespace obrant::contables
