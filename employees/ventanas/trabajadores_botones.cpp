// The employee window's buttons: browsing, the listing, the situation buttons, the withholding rate and its
// regularisation, the incident windows, and the pages of its tabs.
#include "employees/ventanas/trabajadores.h"

#include "employees/datos/aplica_tipo_irpf.h"
#include "employees/datos/calculo_irpf.h"
#include "employees/incidencias_ventanas/abre_incidencias.h"
#include "employees/ventanas/acumulados_regularizacion.h"
#include "employees/ventanas/listado_trabajador.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/containers.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/runtime/text.h"

namespace obrant {
namespace {

const QString TituloTipo = QStringLiteral("Tipo de IRPF");
const QString SinTrabajador = QStringLiteral("Debe seleccionar antes un trabajador");
const QString NoRegistrado = QStringLiteral("El trabajador seleccionado no esta registrado");
const QString NoExiste = QStringLiteral("No existe el Registro que se pretende borrar");

// The first box of each page of Tab1 (page 4 hands on to Tab2) and of Tab2.
constexpr int primerasPrincipal[] = {5, 21, 76, 86, -1};
constexpr int primerasSituacion[] = {92, 110, 129, 135, 140};

bool aceptaTipo(const QString& tipo) {
    return forms::MsgBox(
               QStringLiteral("El Tipo Calculado es ") + tipo + QStringLiteral("\n ¿Quiere aplicarlo? "),
               forms::vbQuestion + forms::vbYesNo + forms::vbDefaultButton2, TituloTipo) == forms::vbYes;
}

} // namespace

void Trabajadores::navega(general::Movimiento movimiento) {
    SetMousePointer(11);
    try {
        dao::Recordset& fijos = tablas().fijos;
        if (fijos.RecordCount() > 0 &&
            fijos.Index().compare(QLatin1String("ICampo0"), Qt::CaseInsensitive) != 0)
            fijos.setIndex(QStringLiteral("ICampo0"));
        if (general::MueveRegistro(fijos, movimiento)) {
            dao::DBEngine::Idle();
            CargaTrabajador();
        }
        if (movimiento != general::Movimiento::Anterior) campo(kIndiceTrabajador).SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void Trabajadores::pendientes() {
    try {
        ListadoTrabajador listado(sesion_);
        forms::showModal(listado);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// --- Situations -------------------------------------------------------------------------------------------

void Trabajadores::nuevaSituacion() {
    try {
        if (rt::Trim(texto(kIndiceTrabajador)).isEmpty()) return;
        ponTexto(kIndiceSituacion, NuevaSituacion(estado(), texto(kIndiceTrabajador)));
        campo(93).SetFocus();
        ponTexto(94, QString());
        ponTexto(95, QString());
        ResNo = forms::MsgBox(
            QStringLiteral("¿Desea copiar los datos de la situación actual en la nueva situacion"),
            forms::vbQuestion + forms::vbYesNo);
        if (ResNo == forms::vbNo)
            cambiaRegistro([](RegistroTrabajador& r) { LimpiaControles(r, 93, 143); });
        else
            campo(94).SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void Trabajadores::borraSituacion() {
    try {
        const QString trabajador = rt::Trim(texto(kIndiceTrabajador));
        const QString situacion = rt::Trim(texto(kIndiceSituacion));
        if (SituacionesDe(estado(), trabajador).size() == 1) {
            forms::MsgBox(QStringLiteral("El trabajador debe tener registrada al menos una situación."),
                          forms::vbExclamation);
            return;
        }
        dao::Recordset& situaciones = tablas().situaciones;
        if (!BuscaSituacion(situaciones, trabajador, situacion)) {
            campo(kIndiceSituacion).SetFocus();
            forms::MsgBox(NoExiste, forms::vbExclamation);
            return;
        }
        if (forms::MsgBox(QStringLiteral("Se borrará la situación %1 del trabajador %2. ¿Desea continuar?")
                              .arg(situacion, trabajador),
                          forms::vbQuestion + forms::vbYesNo + forms::vbDefaultButton2) != forms::vbYes)
            return;
        BorraSituacion(situaciones, trabajador, situacion);
        cambiaRegistro([](RegistroTrabajador& r) { LimpiaControles(r, kIndiceSituacion, 143); });
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// --- Incidents --------------------------------------------------------------------------------------------

bool Trabajadores::ExisteTrabajador() {
    if (BuscaTrabajador(tablas().fijos, texto(kIndiceTrabajador))) return true;
    forms::MsgBox(NoRegistrado, forms::vbExclamation);
    return false;
}

void Trabajadores::incidencias(const QString& ventana) {
    const bool variables = ventana == QLatin1String("MIncidenciasVAR");
    try {
        const QString trabajador = rt::Trim(texto(kIndiceTrabajador));
        const QString situacion = rt::Trim(texto(kIndiceSituacion));
        if (trabajador.isEmpty() || (variables && situacion.isEmpty())) {
            forms::MsgBox(SinTrabajador, forms::vbExclamation);
            return;
        }
        if (!ExisteTrabajador()) return;
        if (variables && !BuscaSituacion(tablas().situaciones, trabajador, situacion)) {
            forms::MsgBox(NoRegistrado, forms::vbExclamation);
            return;
        }
        AbreIncidencias(ventana, sesion_, trabajador, variables ? situacion : QString());
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
    }
}

// --- Withholding ------------------------------------------------------------------------------------------

DatosRetencion Trabajadores::CargaDatosIRPFFormulario(bool regularizacion) {
    completaAniosHijos();
    campos().save();
    const RegistroTrabajador& r = registro_;
    const auto regula = [this](int k) { return control(QStringLiteral("Text2"), k).prop("Text").toString(); };
    DatosRetencion d;
    d.situacion = r[21];
    d.tipoContrato = r[22];
    d.situacionFamiliar = r[23];
    d.minusvalia = r[25];
    d.ceutaMelilla = r[81] == QLatin1String("1");
    d.fechaNacimiento = rt::Trim(r[20]);
    d.retribucionAnual = regularizacion ? regula(1) : r[76];
    d.reduccionIrregulares = regularizacion ? regula(2) : r[77];
    d.gastosAnuales = regularizacion ? regula(3) : r[78];
    d.anualidadesHijos = r[80];
    if (regularizacion) {
        d.retribucionAcumulada = regula(4);
        d.retencionAcumulada = regula(5);
    }
    for (const CajaTrabajador& c : MapaTrabajador()) {
        const QString& celda = r[c.indice];
        if (c.control == Control::Hijos) {
            HijoRetencion& h = d.hijos.at(std::size_t(c.fila - 1));
            (c.columna == 2 ? h.anioNacimiento : c.columna == 3 ? h.porEntero : h.minusvalia) = celda;
        } else if (c.control == Control::Ascendientes) {
            AscendienteRetencion& a = d.ascendientes.at(std::size_t(c.fila - 1));
            (c.columna == 2 ? a.convivencia : a.minusvalia) = celda;
        }
    }
    return d;
}

// The rate accepted goes into its box and into the stored situation; a situation not stored yet takes it with
// the worker's save.
void Trabajadores::calculaTipo() {
    try {
        const QString tipo = CalculaTipoIRPF(estado(), CargaDatosIRPFFormulario(false), false);
        if (!aceptaTipo(tipo)) return;
        AplicaTipoIRPF(estado(), texto(kIndiceTrabajador), texto(kIndiceSituacion), tipo);
        ponTexto(135, tipo);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void Trabajadores::regulariza() {
    const auto ponRegula = [this](int k, const QString& t) {
        control(QStringLiteral("Text2"), k).setProp("Text", t);
    };
    control(QStringLiteral("Regularizacion")).SetVisible(true);
    for (int k = 1; k <= 3; ++k) ponRegula(k, texto(75 + k));
    ponRegula(4, QString());
    ponRegula(5, QString());
    control(QStringLiteral("Text2"), 1).SetFocus();
    try {
        const AcumuladosRegularizacion a = AcumulaHistorico(estado(), texto(kIndiceTrabajador));
        ponRegula(4, a.retribuciones);
        ponRegula(5, a.retenciones);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void Trabajadores::calculaRegularizacion() {
    try {
        const DatosRetencion importes = CargaDatosIRPFFormulario(true);
        const QString tipo = CalculaTipoIRPF(estado(), importes, true);
        // The amounts and the rate accepted go into their boxes and into the stored worker; one not stored
        // yet takes them with his save.
        if (aceptaTipo(tipo)) {
            AplicaRegularizacion(estado(), texto(kIndiceTrabajador), texto(kIndiceSituacion), importes, tipo);
            ponTexto(76, importes.retribucionAnual);
            ponTexto(77, importes.reduccionIrregulares);
            ponTexto(78, importes.gastosAnuales);
            ponTexto(82, importes.retribucionAcumulada);
            ponTexto(83, importes.retencionAcumulada);
            ponTexto(135, tipo);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    control(QStringLiteral("Regulariza")).SetFocus();
    control(QStringLiteral("Regularizacion")).SetVisible(false);
}

// --- Pages ------------------------------------------------------------------------------------------------

// A page brought forward takes the focus to its first box, unless the focus is already on it or outside the
// tabs (a box the user chose, or one the window sends it to).
void Trabajadores::cambiaPagina(forms::TabControl& pestanas, bool principal) {
    const forms::Control* actual = ActiveControl();
    const QWidget* hoja = pestanas.Page(pestanas.Tab());
    if (actual && actual != &pestanas &&
        (!pestanas.widget()->isAncestorOf(actual->widget()) || hoja->isAncestorOf(actual->widget())))
        return;
    int primera = principal ? primerasPrincipal[pestanas.Tab()] : primerasSituacion[pestanas.Tab()];
    if (primera < 0) primera = primerasSituacion[get<forms::TabControl>(QStringLiteral("Tab2")).Tab()];
    forms::Control& destino = caja(primera);
    if (destino.canTakeFocus()) destino.SetFocus();
}

} // namespace obrant
