#include "taxforms/ventana_empresa_modelo.h"

#include "taxforms/asigna_tooltip_modelo.h"
#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/declaraciones/grabacion_declaracion.h"
#include "taxforms/modulo_fiscarn.h"

#include "store/schema/database_files.h"
#include "store/schema/ranuras.h"

#include "platform/files/path_lookup.h"
#include "platform/forms/events.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/forms/static_controls.h"
#include "platform/runtime/text.h"

#include <QDir>

namespace fiscarn {
namespace {

const QString Auto = QStringLiteral("AUTO");

// The lookup pictures' tooltips.
constexpr std::pair<int, const char*> kConsultas[] = {
    {1, " Consulta de Delegaciones "},
    {2, " Consulta de Administraciones "},
    {4, " Consulta de Empresas "},
    {9, " Consulta de Calles "},
};

} // namespace

VentanaEmpresaModelo::VentanaEmpresaModelo(ModuloFiscarn& modulo, const QString& nombre,
                                           general::MarcoEstandar marco,
                                           const general::Deslizamiento& deslizamiento)
    : VentanaFormulario(nombre, std::move(marco), modulo.ventanas, QString(), deslizamiento),
      modulo_(modulo) {
    on("Text1", forms::Evento::Change, [this](forms::EventArgs& a) {
        if (a.index == 8) get<forms::Label>(QStringLiteral("Label2")).SetCaption(texto(8));
    });
    on("Image1", forms::Evento::Click, [this](forms::EventArgs& a) { Image1_Click(a.index); });
    on("Image1", forms::Evento::MouseDown,
       [this](forms::EventArgs& a) { modulo_.OrdenConsulta = a.button == forms::vbRightButton ? 0 : 1; });
    on("Image1", forms::Evento::MouseMove, [](forms::EventArgs& a) {
        for (const auto& [imagen, ayuda] : kConsultas) {
            if (imagen != a.index) continue;
            float posicion = 0;
            AsignaToolTipModelo(QString::fromUtf8(ayuda), posicion, *a.control);
        }
    });
    // What the print dialog and the diskette window call by name on the window they work for.
    defineProcedure("AsignaEmpresas", [this](std::vector<rt::Variant>&) {
        AsignaEmpresas(QString());
        return rt::Variant();
    });
    defineProcedure("AsignaModelo", [this](std::vector<rt::Variant>&) {
        AsignaModelo(QString());
        return rt::Variant();
    });
}

std::vector<general::NumeroIdentificacion> VentanaEmpresaModelo::numerosDelDeclarante() {
    return {{general::ClaseNumero::Fiscal, {7}, QStringLiteral("del declarante")}};
}

dao::Recordset& VentanaEmpresaModelo::empresas() const {
    return modulo_.sesion.tablaAbierta(ranuras::EmpresasModelos);
}

bool VentanaEmpresaModelo::automatico() const {
    return control(QStringLiteral("Automatico")).prop("Caption").toString() == Auto;
}

void VentanaEmpresaModelo::ponModo(bool automatico) {
    control(QStringLiteral("Automatico")).setProp("Caption", automatico ? Auto : QStringLiteral("MANUAL"));
}

void VentanaEmpresaModelo::anota(const ResultadoGrabacion& resultado) {
    nombreOcupado_ = resultado.nombreOcupado;
    grabacion_ = resultado.empresaOcupada  ? Grabacion::EmpresaOcupada
                 : resultado.modeloOcupado ? Grabacion::ModeloOcupado
                                           : Grabacion::Grabada;
}

QString VentanaEmpresaModelo::empresaNombrada() const {
    const QString nombre = rt::Trim(texto(8));
    return QStringLiteral("la empresa ") + texto(CajaEmpresa) +
           (nombre.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(nombre));
}

VentanaEmpresaModelo::Grabacion VentanaEmpresaModelo::graba() {
    if (!antesDeGrabar() || !VentanaRegistro::Grabar()) return Grabacion::Fallida;
    if (grabacion_ == Grabacion::Grabada) {
        const store::Sesion& s = modulo_.sesion;
        forms::MsgBox(QStringLiteral("Se ha grabado %1, en %2, y los datos de la empresa en %3.")
                          .arg(formaGrabada(), QDir::toNativeSeparators(RutaTributosEnUso(s)),
                               QDir::toNativeSeparators(files::findPath(s.RutaDatos + schema::kGeneralFile))),
                      forms::vbInformation);
    } else if (grabacion_ == Grabacion::EmpresaOcupada) {
        forms::MsgBox(QStringLiteral("Otro terminal ha grabado la empresa:  ") + nombreOcupado_.toUpper() +
                      QStringLiteral("  con su mismo código. Por favor cambielo."));
        campo(CajaEmpresa).SetForeColor(Rojo);
        campo(CajaEmpresa).SetFocus();
    } else if (grabacion_ == Grabacion::ModeloOcupado) {
        forms::MsgBox(QStringLiteral(
            "Otro terminal ha grabado este modelo antes que usted.\rSe cancelarán los cambios"));
    }
    return grabacion_;
}

bool VentanaEmpresaModelo::extraidoDelEjercicio(int cajaEjercicio, const QString& aviso) {
    const QString ejercicio = EjercicioDeLaCaja(modulo_.sesion, texto(cajaEjercicio));
    if (ejercicioExtraido_.isEmpty() || ejercicio == ejercicioExtraido_) return true;
    forms::MsgBox(aviso.arg(ejercicioExtraido_, ejercicio), forms::vbExclamation);
    campo(cajaEjercicio).SetFocus();
    return false;
}

void VentanaEmpresaModelo::onActivate() {
    if (CampoActual() == 0 && campo(CajaEmpresa).canTakeFocus()) campo(CajaEmpresa).SetFocus();
}

void VentanaEmpresaModelo::onUnload(int& cancel) {
    // What the boxes hold is saved by Grabar alone: leaving asks nothing.
    sinCambios();
    VentanaFormulario::onUnload(cancel);
}

void VentanaEmpresaModelo::onKeyDown(int& keyCode, int shift) {
    // F5 and F8 press their buttons, and the key still reaches the box.
    if (keyCode == forms::vbKeyF5) Mantenimiento_Click();
    if (keyCode == forms::vbKeyF8) Automatico_Click();
    VentanaFormulario::onKeyDown(keyCode, shift);
}

} // namespace fiscarn
