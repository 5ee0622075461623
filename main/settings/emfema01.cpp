#include "emfema01.h"

#include "main/settings/reintento.h"
#include "store/schema/campos.h"

#include "store/records/reg_empresa_activa.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <QCoreApplication>

namespace settings {
namespace {

namespace empresa = records::empresa_activa;

const general::MarcoEstandar marco{
    "Empresa, año y fecha activa",
    {{"Grabar", " Graba Datos Generales Empresa, año y fecha activos "}, {"Calculadora"}, {"Salir"}},
};

const char* const ErrorGrabacion = "Error Grabación";

} // namespace

EmFema01::EmFema01(SesionAjustes& sesion) : VentanaRegistro("EmFema01", marco, sesion) {
    build(QStringLiteral("emfema01"));
    conectaCampos();
    on("Text1", forms::Evento::KeyPress, [](forms::EventArgs& a) {
        if (a.index == 4) {
            general::MarcaCasilla(*a.control);
            a.keyAscii = 0;
        } else if (a.control->prop("Alignment").toInt() == 1) {
            general::FiltraTeclaImporte(a.keyAscii, *a.control);
        }
    });
    on("Text1", forms::Evento::KeyDown, [this](forms::EventArgs& a) {
        if (a.index == 1 && a.keyCode == forms::vbKeyF2) consultaEmpresas();
    });
    on("Image1", forms::Evento::MouseDown, [this](forms::EventArgs& a) { ponOrdenLista(a.button); });
    on("Image1", forms::Evento::Click, [this](forms::EventArgs&) { consultaEmpresas(); });
}

void EmFema01::onLoad() {
    VentanaRegistro::onLoad();
    SetHelpContextID(3001);
    const files::Record& registro = sesion_.estado().RegEmpresaActiva;
    MuestraEmpresa(empresa::Codigo.lee(registro), empresa::Nombre.lee(registro), empresa::Anio.lee(registro));
    AsignaRegistro();
}

void EmFema01::AsignaRegistro() {
    general::EstadoGeneral& estado = sesion_.estado();
    empresa::aplicaValoresIniciales(estado.RegEmpresaActiva, estado.AnioTrabajo);
    const files::Record& registro = estado.RegEmpresaActiva;
    ponTexto(1, empresa::Codigo.lee(registro));
    ponTexto(2, empresa::Anio.lee(registro));
    control("Text2").setProp("Text", empresa::Nombre.lee(registro));
    ponTexto(3, empresa::Fecha.lee(registro));
    ponTexto(4, empresa::Imputacion.lee(registro));
    ponTexto(5, empresa::CambioEuro.lee(registro));
}

void EmFema01::AsignaEmpresas2() {
    dao::Recordset& empresas = *sesion_.tabla(ranuras::Empresas);
    ponTexto(1, general::QuitaNulo(empresas.value(campos::Empresas::campo0)));
    control("Text2").setProp("Text", general::QuitaNulo(empresas.value(campos::Empresas::campo5)));
    ponTexto(3, QString());
    ponTexto(4, QString());
}

bool EmFema01::GrabarRegistro() {
    try {
        general::EstadoGeneral& estado = sesion_.estado();
        files::Record registro = estado.RegEmpresaActiva;
        empresa::Codigo.graba(registro, texto(1));
        empresa::Nombre.graba(registro, control("Text2").prop("Text").toString());
        empresa::Anio.graba(registro, texto(2));
        empresa::Fecha.graba(registro, texto(3));
        empresa::Imputacion.graba(registro, texto(4));
        empresa::CambioEuro.graba(registro, texto(5));
        records::grabaRegistro(estado.RutaDatos, empresa::Fichero, registro);
        estado.RegEmpresaActiva = registro;
        return true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

bool EmFema01::Grabar() {
    SetMousePointer(11);
    mensaje(QStringLiteral("Espere un momento. Abriendo o creando base de datos.\nEmpresa nº ") + texto(1) +
            QStringLiteral(" - ") + control("Text2").prop("Text").toString());
    const bool grabado = GrabarRegistro();
    if (!grabado) {
        forms::MsgBox(QString::fromUtf8(ErrorGrabacion));
    } else {
        try {
            reabreBases();
        } catch (const rt::Error& error) {
            general::MuestraError(error);
        }
    }
    mensaje(QString());
    SetMousePointer(0);
    return grabado;
}

// Steps 3 to 8 of the save: the company's currency, the working year and its databases. A step that fails
// for a table not found yet is run again a few times.
bool EmFema01::reabreBases() {
    general::EstadoGeneral& estado = sesion_.estado();
    const QString codigo = texto(1);
    const std::shared_ptr<dao::Recordset> empresas = sesion_.tabla(ranuras::Empresas);
    if (rt::Val(codigo) == 0 || !empresas || empresas->RecordCount() == 0) return false;
    const bool existe = reintentaSiFaltaTabla([&] {
        empresas->Seek(QStringLiteral("="), codigo);
        dao::DBEngine::Idle();
        return !empresas->NoMatch();
    });
    if (!existe) return false;
    reintentaSiFaltaTabla([&] {
        const std::shared_ptr<dao::Recordset> nominas = sesion_.tabla(ranuras::EmpresasNom);
        if (!nominas || nominas->RecordCount() == 0) return;
        nominas->Seek(QStringLiteral("="), codigo);
        if (!nominas->NoMatch())
            estado.IndicadorEuros = general::QuitaNulo(nominas->value(campos::EmpresasNom::campo14));
    });
    if (texto(2).trimmed().isEmpty()) return false;
    estado.AnioTrabajo = empresa::Anio.lee(estado.RegEmpresaActiva);
    reintentaSiFaltaTabla([&] { sesion_.abreBasesEmpresa(); });
    return true;
}

void EmFema01::mensaje(const QString& texto) {
    control("Label2").setProp("Caption", texto);
    QCoreApplication::processEvents();
}

void EmFema01::entraCampo(int indice) {
    if (indice == 3) ponTexto(3, general::QuitaBarrasFecha(campo(3)));
}

bool EmFema01::dejaCampo(int indice) {
    ponTexto(indice, texto(indice).toUpper());
    switch (indice) {
    case 1:
        return dejaCodigo();
    case 2:
        return dejaAnio();
    case 3: {
        if (texto(3).isEmpty()) return true;
        const QString fecha = general::ValidaFecha(campo(3));
        ponTexto(3, fecha);
        return !fecha.isEmpty();
    }
    default:
        return true;
    }
}

bool EmFema01::dejaCodigo() {
    try {
        ponTexto(1, rt::Format(texto(1), QStringLiteral("00000;; ")));
        const std::shared_ptr<dao::Recordset> empresas = sesion_.tabla(ranuras::Empresas);
        if (rt::Val(texto(1)) == 0 || !empresas || empresas->RecordCount() == 0) {
            ponTexto(1, QString());
            campo(1).SetFocus();
            return false;
        }
        empresas->Seek(QStringLiteral("="), texto(1));
        dao::DBEngine::Idle();
        if (empresas->NoMatch()) {
            forms::MsgBox(QStringLiteral("  No Existe Empresa"));
            control("Text2").setProp("Text", QString());
            ponTexto(1, QString());
            campo(1).SetFocus();
            return false;
        }
        AsignaEmpresas2();
        return true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

bool EmFema01::dejaAnio() {
    ponTexto(2, rt::Format(texto(2), QStringLiteral("00")));
    if (rt::Val(texto(2)) != 0 || texto(2) == QLatin1String("00")) return true;
    ponTexto(2, QString());
    if (rt::Val(texto(1)) == 0) return true;
    campo(2).SetFocus();
    return false;
}

void EmFema01::consultaEmpresas() {
    SetMousePointer(11);
    try {
        const std::shared_ptr<dao::Recordset> empresas = sesion_.tabla(ranuras::Empresas);
        if (empresas && empresas->RecordCount() > 0) {
            const QString linea = sesion_.consultaEmpresas(sesion_.estado().OrdenLista);
            if (!linea.isEmpty()) {
                empresas->setIndex(QStringLiteral("Icampo0"));
                empresas->Seek(QStringLiteral("="), linea.mid(55, 5));
                AsignaEmpresas2();
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

} // namespace settings
