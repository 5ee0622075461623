#include "mclaves.h"

#include "store/records/reg_claves_red.h"
#include "store/records/reg_empresa_activa.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/runtime/format.h"

namespace settings {
namespace {

using forms::ControlSpec;
using forms::Tipo;
namespace claves = records::claves_red;

const general::MarcoEstandar marco{
    "Claves Sistemas",
    {{"Grabar", " Graba las Claves del Sistema "}, {"Calculadora"}, {"Salir"}},
};

const ControlSpec controles[] = {
    {Tipo::Frame, "Frame1", -1, 864, 1400, 8580, 3200, "Datos de las Calves del Sistema", {}, "Picture1"},
    {Tipo::Label, "Label1", 1, 400, 480, 3600, 240, "Fecha de Autorización ", {}, "Frame1"},
    {Tipo::TextBox, "Text1", 1, 4200, 420, 1000, 300, {}, {}, "Frame1", {{"MaxLength", 8}}},
    {Tipo::Label, "Label1", 2, 400, 1000, 3600, 240, "Clave de Autorización", {}, "Frame1"},
    {Tipo::TextBox,
     "Text1",
     2,
     4200,
     940,
     1000,
     300,
     {},
     {},
     "Frame1",
     {{"MaxLength", 8}, {"Alignment", 1}, {"PasswordChar", "*"}}},
    {Tipo::Label, "Label1", 3, 400, 1520, 3600, 240, "Clave SILCON, Red SILNET:", {}, "Frame1"},
    {Tipo::TextBox,
     "Text1",
     3,
     4200,
     1460,
     1000,
     300,
     {},
     {},
     "Frame1",
     {{"MaxLength", 8}, {"PasswordChar", "*"}}},
    {Tipo::Label, "Label1", 4, 400, 2040, 3600, 240, "Número de Fichero", {}, "Frame1"},
    {Tipo::TextBox, "Text1", 4, 4200, 1980, 800, 300, {}, {}, "Frame1", {{"MaxLength", 6}}},
    {Tipo::Label, "Label1", 5, 400, 2560, 3600, 240, "Clave Personal (Sólo Afiliación)", {}, "Frame1"},
    {Tipo::TextBox,
     "Text1",
     5,
     4200,
     2500,
     1000,
     300,
     {},
     {},
     "Frame1",
     {{"MaxLength", 8}, {"PasswordChar", "*"}}},
};

} // namespace

MClaves::MClaves(SesionAjustes& sesion, records::ClaveLocal clave)
    : VentanaRegistro("MClaves", marco, sesion), clave_(std::move(clave)) {
    build(controles);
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
