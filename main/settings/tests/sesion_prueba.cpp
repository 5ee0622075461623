#include "sesion_prueba.h"

#include "store/records/reg_empresa_activa.h"

#include "general/ui/ventana_estandar.h"

namespace settings {

SesionPrueba::SesionPrueba() {
    estado_.RutaPrograma = carpeta.programFolder();
    estado_.RutaDatos = carpeta.dataFolder();
    estado_.AnioTrabajo = QStringLiteral("02");
}

std::shared_ptr<dao::Recordset> SesionPrueba::tabla(int ranura) {
    const auto it = tablas.find(ranura);
    return it == tablas.end() ? nullptr : it->second;
}

void SesionPrueba::abreBasesEmpresa() {
    aperturas << records::empresa_activa::Codigo.lee(estado_.RegEmpresaActiva) + QLatin1Char('/') +
                     estado_.AnioTrabajo;
}

QString SesionPrueba::consultaEmpresas(short orden) {
    consultas << orden;
    return lineaConsulta;
}

void SesionPrueba::ventanaAbierta(general::VentanaEstandar& ventana) {
    avisos << "abierta " + ventana.Name();
}

void SesionPrueba::ventanaCerrada(general::VentanaEstandar& ventana) {
    avisos << "cerrada " + ventana.Name();
}

} // namespace settings
