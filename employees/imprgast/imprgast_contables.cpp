#include "employees/imprgast/imprgast.h"

#include "employees/contables/extractos.h"
#include "employees/contables/listados_clientes.h"
#include "employees/contables/relaciones.h"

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

// Twips between a typed box and its lookup image, and between the image and the name box, as designed.
constexpr int SeparaImagen = 40;
constexpr int SeparaNombre = 60;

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
        {"GeneraLibroSuplidosMovimiento", &Imprgast::GeneraLibroSuplidosMovimiento},
        {"GeneraLibroSuplidosFecha", &Imprgast::GeneraLibroSuplidosFecha},
        {"GeneraRelExtractoGastos", &Imprgast::GeneraRelExtractoGastos},
        {"GeneraRelExtractoIngresos", &Imprgast::GeneraRelExtractoIngresos},
    };
    for (const auto& [nombre, listado] : listados)
        defineProcedure(QLatin1String(nombre), [this, listado](std::vector<rt::Variant>&) {
            (this->*listado)();
            return rt::Variant();
        });
    const std::pair<const char*, void (Imprgast::*)(const rt::Variant&)> relaciones[] = {
        {"GeneraRelFacturas", &Imprgast::GeneraRelFacturas},
        {"GeneraRelMovimientos", &Imprgast::GeneraRelMovimientos},
        {"GeneraRelMovCliente", &Imprgast::GeneraRelMovCliente},
        {"GeneraRelSaldos", &Imprgast::GeneraRelSaldos},
        {"GeneraRelConceptos", &Imprgast::GeneraRelConceptos},
    };
    for (const auto& [nombre, relacion] : relaciones)
        defineProcedure(QLatin1String(nombre), [this, relacion](std::vector<rt::Variant>& a) {
            if (a.empty()) rt::raise(449);
            (this->*relacion)(a[0]);
            return rt::Variant();
        });
    for (const char* opcion : {"RelCli", "RelSaldo", "RelSup"})
        on(QLatin1String(opcion), forms::Evento::Click,
           [this, opcion](forms::EventArgs& a) { eligeRelacion(QLatin1String(opcion), a.index); });
    for (forms::Evento evento : {forms::Evento::GotFocus, forms::Evento::LostFocus})
        on(QStringLiteral("TExtracto"), evento, [this](forms::EventArgs& a) { eligeExtracto(a.index); });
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
    e.desglose = get<forms::OptionButton>(QStringLiteral("Desglose"), 0).Value();
    e.clave = claveLlamador();
    return e;
}

void Imprgast::informe(const GeneraInforme& genera) {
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
            if (hecho.foco && campo(hecho.foco).Visible()) campo(hecho.foco).SetFocus();
            break;
        case contables::Desenlace::Nada:
            break;
        }
    } catch (const rt::Error& error) {
        SetMousePointer(1);
        general::MuestraError(error);
    }
}

void Imprgast::informe(GeneraRelacion genera, const rt::Variant& ranura) {
    try {
        const int slot = rt::CLng(ranura);
        informe([genera, slot](store::Sesion& s, const contables::Eleccion& e, contables::Cursores& c) {
            return genera(s, e, c, slot);
        });
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// A relation option re-labels the range rows and sizes them for what they take: a number in a narrow box
// with a wide name beside it, or a name in a wide box (35 characters) with a narrow one; the boxes are
// emptied. The typed boxes keep their left, so the lookup image and the name box go just right of them.
void Imprgast::eligeRelacion(const QString& opcion, int miembro) {
    const auto coloca = [this](int fila, int ancho, int anchoNombre) {
        forms::Control& tecleo = campo(fila);
        forms::Control& imagen = control(QStringLiteral("Image1"), fila);
        forms::Control& nombre = campo(fila + 1);
        tecleo.SetWidth(ancho);
        nombre.SetWidth(anchoNombre);
        imagen.SetLeft(tecleo.Left() + ancho + SeparaImagen);
        nombre.SetLeft(imagen.Left() + imagen.Width() + SeparaNombre);
    };
    const auto rotula = [this, &coloca](const char* uno, const char* tres, int longitud) {
        control(QStringLiteral("Label1"), 1).setProp("Caption", QString::fromUtf8(uno));
        control(QStringLiteral("Label1"), 3).setProp("Caption", QString::fromUtf8(tres));
        if (longitud) {
            const bool nombres = longitud == 35;
            for (int fila : {1, 3}) coloca(fila, nombres ? 3828 : 948, nombres ? 1164 : 4116);
            campo(1).setProp("MaxLength", longitud);
            campo(3).setProp("MaxLength", longitud);
        }
    };
    int vacias = 4;
    if (opcion == QLatin1String("RelCli")) {
        if (miembro == 0) rotula("De Numero", " A Numero", 5);
        if (miembro == 1) rotula("De Razon Soc.", " A Razon Soc.", 35);
        if (miembro == 2) rotula("De Nombre", " A Nombre", 35);
    } else if (opcion == QLatin1String("RelSaldo")) {
        const bool fechas = miembro == 1;
        if (fechas) rotula(" Cliente.", " De Fecha.", 8);
        if (miembro == 2) rotula("De Movimiento", " A Movimiento", 5);
        if (miembro == 0) rotula("De Numero", " A Numero", 5);
        if (fechas) coloca(5, 948, 4116);
        control(QStringLiteral("Label1"), 5).setProp("Caption", fechas ? QStringLiteral(" A Fecha.") : QString());
        for (forms::Control* c : {&control(QStringLiteral("Label1"), 5), &campo(5), &campo(6),
                                  &control(QStringLiteral("Image1"), 5)})
            c->SetVisible(fechas);
        vacias = 6;
    } else {
        if (miembro == 1) rotula("Nº.Movimiento", "Nº.Movimiento", 0);
        else rotula("Fecha Factura", "Fecha Factura", 0);
        ponTexto(1, QString());
        ponTexto(3, QString());
        return;
    }
    for (int i = 1; i <= vacias; ++i) ponTexto(i, QString());
}

// The range rows of the extract type that holds the focus, or last held it: suppliers for the expenses and
// the investment goods, clients for the income.
void Imprgast::eligeExtracto(int miembro) {
    const bool clientes = miembro == 1;
    control(QStringLiteral("Label1"), 1)
        .setProp("Caption", clientes ? QStringLiteral("De Cliente") : QStringLiteral("De Proveedor"));
    control(QStringLiteral("Label1"), 3)
        .setProp("Caption", clientes ? QStringLiteral("A  Cliente") : QStringLiteral("A  Proveedor"));
}

void Imprgast::imprimeContable() {
    using listados::RanuraContable;
    switch (modo_.generador) {
    case listados::Generador::ClientesContables: {
        const int RelCli = opcion(QStringLiteral("RelCli"));
        if (RelCli == 0) GeneraListadoClientesCodigo();
        if (RelCli == 1) GeneraListadoClientesRazon();
        if (RelCli == 2) GeneraListadoClientesNombre();
        return;
    }
    case listados::Generador::RelFacturas:
        return GeneraRelFacturas(int(RanuraContable::FacturasIngresos));
    case listados::Generador::RelSaldos: {
        const int RelSaldo = opcion(QStringLiteral("RelSaldo"));
        if (RelSaldo == 0) GeneraRelSaldos(int(RanuraContable::MovimientosSaldos));
        if (RelSaldo == 1) GeneraRelMovCliente(int(RanuraContable::MovimientosSaldos));
        if (RelSaldo == 2) GeneraRelMovimientos(int(RanuraContable::MovimientosSaldos));
        return;
    }
    case listados::Generador::LibroSuplidos: {
        const int RelSup = opcion(QStringLiteral("RelSup"));
        if (RelSup == 1) GeneraLibroSuplidosMovimiento();
        if (RelSup == 2) GeneraLibroSuplidosFecha();
        return;
    }
    case listados::Generador::RelConceptos:
        return GeneraRelConceptos(int(RanuraContable::ConceptosContables));
    // Of the three extract types only the income extract is built from this mode.
    case listados::Generador::Extractos:
        if (opcion(QStringLiteral("TExtracto")) == 1) GeneraRelExtractoIngresos();
        return;
    case listados::Generador::ExtractoGastos:
        return GeneraRelExtractoGastos();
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
void Imprgast::GeneraLibroSuplidosMovimiento() {
    informe(contables::GeneraLibroSuplidosMovimiento);
}
void Imprgast::GeneraLibroSuplidosFecha() {
    informe(contables::GeneraLibroSuplidosFecha);
}
void Imprgast::GeneraRelExtractoGastos() {
    informe(contables::GeneraRelExtractoGastos);
}
void Imprgast::GeneraRelExtractoIngresos() {
    informe(contables::GeneraRelExtractoIngresos);
}
void Imprgast::GeneraRelFacturas(const rt::Variant& ranura) {
    informe(contables::GeneraRelFacturas, ranura);
}
void Imprgast::GeneraRelMovimientos(const rt::Variant& ranura) {
    informe(contables::GeneraRelMovimientos, ranura);
}
void Imprgast::GeneraRelMovCliente(const rt::Variant& ranura) {
    informe(contables::GeneraRelMovCliente, ranura);
}
void Imprgast::GeneraRelSaldos(const rt::Variant& ranura) {
    informe(contables::GeneraRelSaldos, ranura);
}
void Imprgast::GeneraRelConceptos(const rt::Variant& ranura) {
    informe(contables::GeneraRelConceptos, ranura);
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
