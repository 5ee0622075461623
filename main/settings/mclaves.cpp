#include "mclaves.h"

#include "store/records/reg_claves_red.h"
#include "store/records/reg_empresa_activa.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/runtime/format.h"

namespace settings {
namespace {

namespace claves = records::claves_red;

const general::MarcoEstandar marco{
    "Claves Sistemas",
    {{"Grabar", " Graba las Claves del Sistema "}, {"Calculadora"}, {"Salir"}},
};

} // namespace

MClaves::MClaves(SesionAjustes& sesion, records::ClaveLocal clave)
    : VentanaRegistro("MClaves", marco, sesion), clave_(std::move(clave)) {
    build(QStringLiteral("mclaves"));
    conectaCampos();
    on("Text1", forms::Evento::KeyPress, [](forms::EventArgs& a) {
        if (a.index == 2) general::FiltraTeclaImporte(a.keyAscii, *a.control);
    });
}

void MClaves::onLoad() {
    VentanaRegistro::onLoad();
    SetHelpContextID(40003);
    aplicaMarcaFuentes();
    general::EstadoGeneral& estado = sesion_.estado();
    const files::Record& empresa = estado.RegEmpresaActiva;
    MuestraEmpresa(records::empresa_activa::Codigo.lee(empresa), records::empresa_activa::Nombre.lee(empresa),
                   records::empresa_activa::Anio.lee(empresa));
    try {
        general::CargaConfiguracion(estado);
        claves::creaSiFalta(estado.RutaDatos);
        estado.RegClavesRed = claves::lee(estado.RutaDatos, clave_);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Even when the keys could not be opened the boxes show the date and file number the record holds in
    // clear: a save from empty boxes would blank the file number the affiliation messages are named after.
    AsignaRegistro();
}

void MClaves::AsignaRegistro() {
    const files::Record& registro = sesion_.estado().RegClavesRed;
    for (std::size_t i = 0; i < claves::Datos.size(); ++i)
        ponTexto(static_cast<int>(i) + 1, claves::Datos[i].lee(registro));
}

bool MClaves::GrabarRegistro() {
    try {
        general::EstadoGeneral& estado = sesion_.estado();
        for (std::size_t i = 0; i < claves::Datos.size(); ++i)
            claves::Datos[i].graba(estado.RegClavesRed, texto(static_cast<int>(i) + 1));
        claves::graba(estado.RutaDatos, estado.RegClavesRed, clave_);
        return true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

bool MClaves::Grabar() {
    return grabaConAviso([this] { return GrabarRegistro(); },
                         QStringLiteral("            Error de Grabación"));
}

void MClaves::entraCampo(int indice) {
    if (indice == 1) ponTexto(1, general::QuitaBarrasFecha(campo(1)));
}

bool MClaves::dejaCampo(int indice) {
    switch (indice) {
    case 1: {
        const QString tecleado = texto(1);
        if (tecleado.trimmed().isEmpty()) return true;
        const QString fecha = general::ValidaFecha(campo(1));
        ponTexto(1, fecha);
        return !fecha.isEmpty();
    }
    case 2:
        ponTexto(2, rt::Format(texto(2), QStringLiteral("00000000;")));
        return true;
    case 4:
        ponTexto(4, rt::Format(texto(4), QStringLiteral("000000;")));
        return true;
    case 5:
        control(QStringLiteral("Grabar")).SetFocus();
        return true;
    default:
        return true;
    }
}

} // namespace settings
