#include "employees/listados/listado.h"

#include "platform/dao/transaction.h"

namespace obrant::listados {

dao::Recordset& TablaAbierta(const store::Sesion& sesion, int ranura) {
    const store::Tabla& tabla = sesion.MiT.at(ranura);
    if (!tabla) rt::raise(91);
    return *tabla;
}

std::vector<rt::Variant> DescripcionColumnas(const std::vector<Columna>& columnas, const QString& titulo) {
    std::vector<rt::Variant> descripcion{QString::number(columnas.size())};
    for (const Columna& c : columnas) {
        descripcion.emplace_back(c.titulo);
        descripcion.emplace_back(c.alineacion);
        descripcion.emplace_back(c.ancho);
    }
    descripcion.emplace_back(titulo);
    descripcion.emplace_back(false);
    return descripcion;
}

void EscribeListado(dao::Database& base, const QString& tabla, const std::vector<FilaListado>& filas) {
    const auto listado = base.OpenRecordset(tabla, dao::dbOpenTable);
    dao::DBEngine::Idle();
    dao::inTransaction([&] {
        base.Execute(QStringLiteral("DELETE * FROM ") + tabla);
        for (const FilaListado& fila : filas) {
            listado->AddNew();
            for (std::size_t i = 0; i < fila.size(); ++i) listado->setValue(int(i), fila[i]);
            listado->Update();
            dao::DBEngine::Idle();
        }
    });
}

bool Agrupa::repite(const QString& clave) {
    if (clave == ultima_) return true;
    ultima_ = clave;
    return false;
}

} // namespace obrant::listados
