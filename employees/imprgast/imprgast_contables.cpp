#include "employees/imprgast/imprgast.h"

#include "employees/contables/listados_clientes.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/forms/buttons.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"

namespace obrant {
namespace {

using contables::Consulta;

const struct {
    const char* nombre;
    Consulta consulta;
} consultasContables[] = {
    {"ConsultaConceptos", Consulta::Conceptos},           {"ConsultaIngresos", Consulta::Ingresos},
    {"ConsultaClientesCodigo", Consulta::ClientesCodigo}, {"ConsultaClientesRazon", Consulta::ClientesRazon},
    {"ConsultaClientesNombre", Consulta::ClientesNombre}, {"ConsultaClientesClave", Consulta::ClientesClave},
    {"ConsultaClientesFecha", Consulta::ClientesFecha},
};

} // namespace

// The reports and lookups are public procedures of the dialog, for the accounting program's windows that
// open it.
void Imprgast::defineContables() {
    const std::pair<const char*, void (Imprgast::*)()> listados[] = {
        {"GeneraListadoClientesBanco", &Imprgast::GeneraListadoClientesBanco},
        {"GeneraListadoClientesDomicilio", &Imprgast::GeneraListadoClientesDomicilio},
        {"GeneraListadoClientesCodigo", &Imprgast::GeneraListadoClientesCodigo},
        {"GeneraListadoClientesRazon", &Imprgast::GeneraListadoClientesRazon},
        {"GeneraListadoClientesNombre", &Imprgast::GeneraListadoClientesNombre},
    };
    for (const auto& [nombre, listado] : listados)
        defineProcedure(QLatin1String(nombre), [this, listado](std::vector<rt::Variant>&) {
            (this->*listado)();
            return rt::Variant();
        });
    for (const auto& c : consultasContables)
        defineProcedure(QLatin1String(c.nombre), [this, consulta = c.consulta](std::vector<rt::Variant>& a) {
            if (a.empty()) rt::raise(449);
            return rt::Variant(ConsultaContable(consulta, a[0]));
        });
}

contables::Eleccion Imprgast::eleccion() const {
    contables::Eleccion e;
    e.cajas = criterios();
    e.RelCli = opcion(QStringLiteral("RelCli"));
    e.euros = get<forms::OptionButton>(QStringLiteral("Moneda"), 1).Value();
    return e;
}

void Imprgast::informe(GeneraInforme genera) {
    try {
        const contables::Informe hecho = genera(estado(), eleccion(), Cursores);
        switch (hecho.desenlace) {
        case contables::Desenlace::Ventana:
            forms::DoEvents();
            lookup::showReport(Cursores.ClonListado, hecho.titulo, hecho.columnas, llamador_);
            break;
        case contables::Desenlace::SinDatos:
            SetMousePointer(1);
            forms::MsgBox(contables::kSinDatos);
            break;
        case contables::Desenlace::Aviso:
            SetMousePointer(1);
            forms::MsgBox(hecho.aviso);
            break;
        case contables::Desenlace::Nada:
            break;
        }
    } catch (const rt::Error& error) {
        SetMousePointer(1);
        general::MuestraError(error);
    }
}

void Imprgast::imprimeClientes() {
    switch (opcion(QStringLiteral("RelCli"))) {
    case 0:
        return GeneraListadoClientesCodigo();
    case 1:
        return GeneraListadoClientesRazon();
    case 2:
        return GeneraListadoClientesNombre();
    default:
        return;
    }
}

void Imprgast::GeneraListadoClientesBanco() {
    informe(contables::GeneraListadoClientesBanco);
}
void Imprgast::GeneraListadoClientesDomicilio() {
    informe(contables::GeneraListadoClientesDomicilio);
}
void Imprgast::GeneraListadoClientesCodigo() {
    informe(contables::GeneraListadoClientesCodigo);
}
void Imprgast::GeneraListadoClientesRazon() {
    informe(contables::GeneraListadoClientesRazon);
}
void Imprgast::GeneraListadoClientesNombre() {
    informe(contables::GeneraListadoClientesNombre);
}

bool Imprgast::ConsultaContable(contables::Consulta consulta, const rt::Variant& ranura) {
    try {
        return contables::ConsultaContable(
            estado(), consulta, rt::CLng(ranura),
            [this](const std::vector<rt::Variant>& lineas, const QString& asunto) {
                return general::ConsultaLineas(estado().OrdenLista, lineas, asunto);
            });
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

} // namespace obrant
