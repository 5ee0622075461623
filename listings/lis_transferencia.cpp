/*
 * Runs the window where the user picks a company, payment methods, period and printer for the
 * transfer listing or disk file. The constructor ties the buttons to their actions and builds the
 * boxes from filas(), whose rows name the methods that run on entering, checking, leaving and
 * looking up a box. onLoad then fills in the active company, the printers and the default options.
 * What the user leaves in the controls is gathered by seleccion() and pagina(), the latter also
 * needing the general settings that onLoad loads.
 */
#include "listings/lis_transferencia.h"

#include "listings/lis_transferencia_controles.h"

#include "listings/transferencias/datos_empresa.h"
#include "store/records/carga_configuracion.h"
#include "store/records/reg_datos_generales.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/lista_impresoras.h"

#include "platform/forms/buttons.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/printer/printer_list.h"

namespace relavo {
namespace {

namespace generales = records::datos_generales;
using namespace controles;

const general::MarcoEstandar marco{"Listado de transferencia",
                                   {{"Pendientes", "Imprimir el listado"}, {"Salir"}}};

constexpr int AyudaTransferencia = 80002;

bool esMesAnio(int caja) {
    // The range test relies on MesHasta being numbered between MesDesde and MesPago, with no other
    // box's index among them.
    return caja >= MesDesde && caja <= MesPago;
}

bool esFecha(int caja) {
    return caja == FechaEnvio || caja == FechaEmision;
}

} // namespace

LisTransferencia::LisTransferencia(ModuloRelavo& modulo, general::SesionLibreria& ventanas)
    : VentanaRelavo("LisTransferencia", marco, modulo, ventanas) {
    construye(QStringLiteral("lis_transferencia"), filas());
    // Focus and click both reach eligeSubtipo, which may therefore run twice for one choice; it
    // only sets state from the option's value, so the repeat changes nothing.
    for (forms::Evento evento : {forms::Evento::GotFocus, forms::Evento::Click})
        on("Option1", evento, [this](forms::EventArgs& a) { eligeSubtipo(a.index); });
    on("Pendientes", forms::Evento::Click, [this](forms::EventArgs&) { Imprime(); });
    on("CrearDisco", forms::Evento::Click, [this](forms::EventArgs&) { AbrePanelDisco(); });
    on("CrearDisco", forms::Evento::MouseMove, [this](forms::EventArgs& a) {
        float y = 0;
        general::AsignaToolTip(QStringLiteral("Generar Disco"), y, *a.control, *this);
    });
    on("CmdAceptar", forms::Evento::Click, [this](forms::EventArgs&) { GeneraDisco(); });
    on("CmdCancelar", forms::Evento::Click, [this](forms::EventArgs&) { CierraPanelDisco(); });
}

std::vector<forms::FieldRow> LisTransferencia::filas() {
    std::vector<forms::FieldRow> filas;
    // These lambdas hide the methods of the same name, hence the explicit this-> in their bodies.
    const auto entra = [this](forms::Control& c) { this->entra(c); };
    const auto deja = [this](forms::Control& c) { this->deja(c); };
    filas.push_back({.control = "Text1",
                     .index = Empresa,
                     .width = 5,
                     .figure = general::Entero,
                     .leave = deja,
                     .enter = entra,
                     .lookup = [this] { consultaEmpresas(); },
                     .picture = "Image1"});
    for (int caja : {FormaPagoDesde, FormaPagoHasta})
        filas.push_back({.control = "Text1",
                         .index = caja,
                         .width = 2,
                         .figure = general::Entero,
                         .leave = deja,
                         .enter = entra,
                         .lookup = [this, caja] { consultaFormasPago(caja); },
                         .picture = "Image1"});
    filas.push_back({.control = "Text1",
                     .index = Mes,
                     .width = 2,
                     .figure = general::Entero,
                     .check = [this](forms::Control& c) { return compruebaMes(c); },
                     .leave = deja,
                     .enter = entra});
    for (int caja : {MesDesde, MesHasta, MesPago})
        filas.push_back({.control = "Text1",
                         .index = caja,
                         .width = 5,
                         .figure = general::Entero,
                         .check = [this](forms::Control& c) { return compruebaMesAnio(c); },
                         .leave = deja,
                         .enter = entra});
    for (int caja : {FechaEnvio, FechaEmision})
        filas.push_back({.control = "Text1",
                         .index = caja,
                         .width = 8,
                         .figure = general::Entero,
                         .check = [this](forms::Control& c) { return compruebaFecha(c); },
                         .leave = deja,
                         .enter = entra});
    return filas;
}

// Fills the window under the hourglass. An error ends the filling at that step and is shown, and
// the window still opens with what was filled so far.
void LisTransferencia::onLoad() {
    SetHelpContextID(AyudaTransferencia);
    SetMousePointer(11);
    VentanaRelavo::onLoad();
    try {
        const store::EmpresaActiva empresa = sesion_.empresa();
        MuestraEmpresa(empresa.codigo, empresa.nombre, empresa.anio);
        // Must come before llenaImpresoras, which reads the preferred printer from the settings
        // record.
        records::CargaConfiguracion(sesion_);
        llenaImpresoras();
        eligeOpcion(TipoNormal);
        eligeOpcion(SubtipoNormal);
        ponTexto(Empresa, empresa.codigo);
        ponTexto(NombreEmpresa, nombreEmpresa(empresa.codigo));
    } catch (const rt::Error& error) {
        // The pointer is restored before the error box, so the user does not answer it under an
        // hourglass.
        SetMousePointer(0);
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The general settings' printer is chosen when the list holds it, else the system's default.
void LisTransferencia::llenaImpresoras() {
    const printer::DevicePtr predeterminada = printer::defaultPrinter();
    general::LlenaListaImpresoras(get<forms::ListBox>(QStringLiteral("List1"), 0),
                                  predeterminada ? predeterminada->deviceName() : QString(),
                                  generales::NombreImpresora.lee(sesion_.RegDatosGenerales));
}

// The months "mm/yy" are edited as mmyy, the dates as ddmmyy.
void LisTransferencia::entra(forms::Control& caja) {
    const int i = caja.Index();
    const QString valor = texto(i).trimmed();
    if (esMesAnio(i)) entraMesAnio(caja);
    // An empty date is left alone, as it has no slashes to take out.
    if (esFecha(i) && !valor.isEmpty()) ponTexto(i, general::QuitaBarrasFecha(caja));
}

bool LisTransferencia::compruebaMes(forms::Control& caja) {
    const QString mes = texto(caja.Index()).trimmed();
    const double n = general::ConvierteNumero(mes);
    // An empty month is accepted, so the box may be left blank; otherwise 1 to 12 pass, while 0 or
    // 13 brings the message, empties the box and returns false.
    if (mes.isEmpty() || (n >= 1 && n <= 12)) return true;
    forms::MsgBox(QStringLiteral("El mes introducido no es valido"), forms::vbExclamation);
    ponTexto(caja.Index(), QString());
    return false;
}

bool LisTransferencia::compruebaFecha(forms::Control& caja) {
    if (texto(caja.Index()).trimmed().isEmpty()) return true;
    const QString fecha = general::ValidaFecha(caja);
    // An empty result from ValidaFecha means the date was refused; the typed text is then left in
    // the box. An accepted date is replaced by the text it returns.
    if (fecha.isEmpty()) return false;
    ponTexto(caja.Index(), fecha);
    return true;
}

// A code is filled with zeros to its length and its name looked up.
void LisTransferencia::deja(forms::Control& caja) {
    const int i = caja.Index();
    try {
        const QString valor = texto(i).trimmed();
        // In a box of length 5, "12" becomes "00012". A text already at full length, such as
        // "01/02/24" in a date box of 8, stays as it is.
        if (!valor.isEmpty()) ponTexto(i, valor.rightJustified(caja.prop("MaxLength").toInt(), u'0'));
        if (i == Empresa) {
            if (valor.isEmpty()) return ponTexto(NombreEmpresa, QString());
            // Reads the box again instead of using valor, which still holds the code without its
            // leading zeros.
            const QString nombre = nombreEmpresa(texto(Empresa));
            if (nombre.isEmpty()) {
                forms::MsgBox(QStringLiteral("La empresa indicada no esta registrada"), forms::vbExclamation);
                ponTexto(Empresa, QString());
            }
            // For an unknown company nombre is empty, so this also clears the name left by an
            // earlier code.
            ponTexto(NombreEmpresa, nombre);
        } else if (i == FormaPagoDesde || i == FormaPagoHasta) {
            // Relies on each payment method's name box being numbered one after its code box.
            if (valor.isEmpty()) return ponTexto(i + 1, QString());
            const QString nombre = nombreFormaPago(texto(i));
            if (nombre.isEmpty()) {
                forms::MsgBox(QStringLiteral("La Forma de pago indicada no esta registrada"),
                              forms::vbExclamation);
                ponTexto(i, QString());
            }
            ponTexto(i + 1, nombre);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The subtype shows the month box or the arrears frame; choosing Normal again empties the arrears.
void LisTransferencia::eligeSubtipo(int opcion) {
    if (opcion != SubtipoNormal && opcion != SubtipoAtrasos) return;
    // An option can get the focus without being the chosen one, so only the selected button
    // rearranges the window.
    if (!get<forms::OptionButton>(QStringLiteral("Option1"), opcion).Value()) return;
    const bool atrasos = opcion == SubtipoAtrasos;
    if (!atrasos)
        for (int caja : {MesDesde, MesHasta, MesPago}) ponTexto(caja, QString());
    control(QStringLiteral("FrameAtrasos")).SetVisible(atrasos);
    campo(Mes).SetVisible(!atrasos);
    control(QStringLiteral("Label1"), Mes).SetVisible(!atrasos);
}

QString LisTransferencia::nombreEmpresa(const QString& codigo) const {
    return BuscaEmpresa(sesion_, codigo).nombre;
}

QString LisTransferencia::nombreFormaPago(const QString& codigo) const {
    // The method is looked up within the company now in the Empresa box, so the same code can give
    // another name once the company changes.
    return NombreFormaPago(sesion_, texto(Empresa), codigo);
}

// Copies the boxes as they stand, without checks. The month and the arrears period are both
// copied, and atrasos tells which of the two applies.
SeleccionTransferencia LisTransferencia::seleccion() const {
    SeleccionTransferencia s;
    s.empresa = texto(Empresa);
    s.formaPagoDesde = texto(FormaPagoDesde);
    s.formaPagoHasta = texto(FormaPagoHasta);
    s.mes = texto(Mes);
    s.mesDesde = texto(MesDesde);
    s.mesHasta = texto(MesHasta);
    s.mesPago = texto(MesPago);
    s.paga = opcion(TipoPaga);
    s.atrasos = opcion(SubtipoAtrasos);
    return s;
}

PaginaTransferencias LisTransferencia::pagina() const {
    const printer::DevicePtr dispositivo =
        general::ImpresoraElegida(get<forms::ListBox>(QStringLiteral("List1"), 0));
    // Raises when no printer is chosen, so a returned page has a device and the printing code need
    // not test for null.
    if (!dispositivo) rt::raise(484);
    return {dispositivo, generales::LineasPapel.lee(sesion_.RegDatosGenerales)};
}

} // namespace relavo
