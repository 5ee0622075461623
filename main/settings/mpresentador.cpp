#include "mpresentador.h"

#include "store/records/reg_empresa_activa.h"
#include "store/records/reg_presentador.h"

#include "general/ui/bas_general_ventanas.h"

namespace settings {
namespace {

using forms::ControlSpec;
using forms::Tipo;
namespace presentador = records::presentador;

const general::MarcoEstandar marco{
    "Presentador",
    {{"Grabar", " Graba datos del presentador "}, {"Calculadora"}, {"Salir"}},
};

struct Caja {
    const char* etiqueta;
    int limite;
};

// Labels and length limits of boxes 1 to 12. The tax number's box takes one character less than its field.
constexpr Caja cajas[] = {
    {"N.I.F.", 12},
    {"Apellidos y nombre o Razón social", 32},
    {"Teléfono", 10},
    {"C. Postal", 5},
    {"Nombre de la vía pública", 20},
    {"Número", 3},
    {"Esc.", 3},
    {"Piso", 3},
    {"Pta.", 3},
    {"Municipio", 19},
    {"Provincia", 15},
    {"Apellidos y nombre Persona de Contacto", 40},
};

std::vector<ControlSpec> controles() {
    std::vector<ControlSpec> filas = {
        {Tipo::Frame, "Frame1", -1, 864, 1000, 8580, 4700, "Datos del presentador", {}, "Picture1"}};
    for (int i = 1; i <= 12; ++i) {
        const Caja& caja = cajas[i - 1];
        const int top = 360 + (i - 1) * 360;
        filas.push_back({Tipo::Label,
                         "Label1",
                         i,
                         240,
                         top + 60,
                         3800,
                         240,
                         QString::fromUtf8(caja.etiqueta),
                         {},
                         "Frame1"});
        filas.push_back({Tipo::TextBox,
                         "Text1",
                         i,
                         4100,
                         top,
                         120 * caja.limite + 120,
                         300,
                         {},
                         {},
                         "Frame1",
                         {{"MaxLength", caja.limite}}});
    }
    return filas;
}

} // namespace

Mpresentador::Mpresentador(SesionAjustes& sesion) : VentanaRegistro("Mpresentador", marco, sesion) {
    build(controles());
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
