#include "sesion_prueba.h"

#include "store/records/reg_empresa_activa.h"

#include "general/ui/ventana_estandar.h"

namespace settings {

SesionPrueba::SesionPrueba() {
    estado_.RutaPrograma = carpeta.programFolder();
    estado_.RutaDatos = carpeta.dataFolder();
    estado_.AnioTrabajo = QStringLiteral("02");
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
