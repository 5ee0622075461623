#include "mpresentador.h"

#include "store/records/reg_empresa_activa.h"
#include "store/records/reg_presentador.h"

#include "general/ui/bas_general_ventanas.h"

namespace settings {
namespace {

namespace presentador = records::presentador;

const general::MarcoEstandar marco{
    "Presentador",
    {{"Grabar", " Graba datos del presentador "}, {"Calculadora"}, {"Salir"}},
};

} // namespace

Mpresentador::Mpresentador(SesionAjustes& sesion) : VentanaRegistro("Mpresentador", marco, sesion) {
    build(QStringLiteral("mpresentador"));
    conectaCampos();
}

void Mpresentador::onLoad() {
    VentanaRegistro::onLoad();
    aplicaMarcaFuentes();
    general::EstadoGeneral& estado = sesion_.estado();
    try {
        general::CargaConfiguracion(estado);
        const files::Record& empresa = estado.RegEmpresaActiva;
        MuestraEmpresa(records::empresa_activa::Codigo.lee(empresa),
                       records::empresa_activa::Nombre.lee(empresa),
                       records::empresa_activa::Anio.lee(empresa));
        records::creaSiFalta(estado.RutaDatos, presentador::Fichero);
        estado.RegPresentador = records::leeRegistro(estado.RutaDatos, presentador::Fichero);
        AsignaRegistro();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void Mpresentador::AsignaRegistro() {
    const files::Record& registro = sesion_.estado().RegPresentador;
    for (std::size_t i = 0; i < presentador::Datos.size(); ++i)
        ponTexto(static_cast<int>(i) + 1, presentador::Datos[i].lee(registro));
}

bool Mpresentador::GrabarRegistro() {
    try {
        general::EstadoGeneral& estado = sesion_.estado();
        for (std::size_t i = 0; i < presentador::Datos.size(); ++i)
            presentador::Datos[i].graba(estado.RegPresentador, texto(static_cast<int>(i) + 1));
        records::grabaRegistro(estado.RutaDatos, presentador::Fichero, estado.RegPresentador);
        return true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

bool Mpresentador::Grabar() {
    return grabaConAviso([this] { return GrabarRegistro(); }, QStringLiteral("Error Grabación"));
}

} // namespace settings
