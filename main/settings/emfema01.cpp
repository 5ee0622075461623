#include "emfema01.h"

#include "main/settings/reintento.h"
#include "store/schema/campos.h"

#include "store/records/reg_empresa_activa.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/dao/engine.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

#include <QCoreApplication>

namespace settings {
namespace {

namespace empresa = records::empresa_activa;

const general::MarcoEstandar marco{
    "Empresa, año y fecha activa",
    {{"Grabar", " Graba Datos Generales Empresa, año y fecha activos "}, {"Calculadora"}, {"Salir"}},
};

// The save's run on the window (forms::LongRun).
const QString Guardado = QStringLiteral("Grabar");

} // namespace

EmFema01::EmFema01(SesionAjustes& sesion)
    : VentanaRegistro("EmFema01", marco, sesion), sesion_(sesion),
      registro_(sesion.estado().RegEmpresaActiva) {
    build(QStringLiteral("emfema01"));
    const auto caja = [this](int indice, const records::Campo& campo) {
        return forms::FieldRow{.control = "Text1",
                               .index = indice,
                               .source = general::enRegistro(registro_, campo),
                               .upper = true};
    };
    forms::FieldRow codigo = caja(1, empresa::Codigo);
    codigo.figure = general::Entero;
    codigo.mask = QStringLiteral("00000;; ");
    codigo.check = [this](forms::Control&) { return dejaCodigo(); };
    codigo.lookup = [this] { consultaEmpresas(); };
    codigo.picture = QStringLiteral("Image1");
    forms::FieldRow anio = caja(2, empresa::Anio);
    anio.figure = general::Entero;
    anio.mask = QStringLiteral("00");
    anio.check = [this](forms::Control&) { return dejaAnio(); };
    forms::FieldRow fecha = caja(3, empresa::Fecha);
    fecha.check = general::DejaFecha;
    fecha.enter = general::EntraFecha;
    // The peseta-euro rate, "166,386": three decimals and no sign.
    forms::FieldRow cambio = caja(5, empresa::CambioEuro);
    cambio.figure = general::FormaCifra{3, false};
    defineCampos({
        codigo,
        anio,
        {.control = "Text2", .source = general::enRegistro(registro_, empresa::Nombre)},
        fecha,
        caja(4, empresa::Imputacion),
        cambio,
    });
    on("Text1", forms::Evento::KeyPress, [](forms::EventArgs& a) {
        if (a.index == 4) {
            general::MarcaCasilla(*a.control);
            a.keyAscii = 0;
        }
    });
}

void EmFema01::onLoad() {
    VentanaRegistro::onLoad();
    SetHelpContextID(3001);
    store::Sesion& estado = sesion_.estado();
    muestraEmpresaActiva(estado);
    // The opening values stay in the session even when nothing is saved.
    empresa::aplicaValoresIniciales(estado.RegEmpresaActiva, estado.AnioTrabajo);
    registro_ = estado.RegEmpresaActiva;
    campos().show();
}

void EmFema01::AsignaEmpresas2() {
    dao::Recordset& empresas = *sesion_.tabla(ranuras::Empresas);
    ponTexto(1, general::QuitaNulo(empresas.value(campos::Empresas::campo0)));
    control("Text2").setProp("Text", general::QuitaNulo(empresas.value(campos::Empresas::campo5)));
    ponTexto(3, QString());
    ponTexto(4, QString());
}

bool EmFema01::Grabar() {
    // Opening or creating the company's databases lets events through (the word on the window, the progress
    // of the tables made): the boxes and the buttons take nothing meanwhile, a second save (Escape saves
    // too) does nothing, and the window stays open until the save ends.
    const forms::LongRun run(*this, Guardado,
                             {&control(QStringLiteral("Frame1")), &control(QStringLiteral("Grabar")),
                              &control(QStringLiteral("Salir"))},
                             forms::LongRun::Closing::Refused);
    if (!run.started()) return false;
    mensaje(QStringLiteral("Espere un momento. Abriendo o creando base de datos.\nEmpresa nº ") + texto(1) +
            QStringLiteral(" - ") + control("Text2").prop("Text").toString());
    registro_ = sesion_.estado().RegEmpresaActiva;
    const bool grabado = VentanaRegistro::Grabar();
    mensaje(QString());
    return grabado;
}

void EmFema01::teclaEscape() {
    if (!forms::LongRun::running(*this, Guardado)) VentanaRegistro::teclaEscape();
}

void EmFema01::escribe() {
    store::Sesion& estado = sesion_.estado();
    records::grabaRegistro(estado.RutaDatos, empresa::Fichero, registro_);
    estado.RegEmpresaActiva = registro_;
    // The record is saved: a database that does not open is told, and the save stands.
    try {
        reabreBases();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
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
    reintentaSiFaltaTabla([&] { sesion_.estado().leeIndicadorEuros(codigo); });
    if (texto(2).trimmed().isEmpty()) return false;
    estado.AnioTrabajo = empresa::Anio.lee(estado.RegEmpresaActiva);
    reintentaSiFaltaTabla([&] { sesion_.abreBasesEmpresa(); });
    return true;
}

void EmFema01::mensaje(const QString& texto) {
    control("Label2").setProp("Caption", texto);
    QCoreApplication::processEvents();
}

// The code must name a company, whose name it shows.
bool EmFema01::dejaCodigo() {
    try {
        const std::shared_ptr<dao::Recordset> empresas = sesion_.tabla(ranuras::Empresas);
        if (cifra(1) == 0 || !empresas || empresas->RecordCount() == 0) {
            ponTexto(1, QString());
            return false;
        }
        empresas->Seek(QStringLiteral("="), texto(1));
        dao::DBEngine::Idle();
        if (empresas->NoMatch()) {
            forms::MsgBox(QStringLiteral("  No Existe Empresa"));
            control("Text2").setProp("Text", QString());
            ponTexto(1, QString());
            return false;
        }
        AsignaEmpresas2();
    } catch (const rt::Error& error) {
        // A code that could not be looked up is told and let through, as the window always did.
        general::MuestraError(error);
    }
    return true;
}

// A year reads as two digits; one that does not is emptied, and kept to be typed again when a company is
// chosen.
bool EmFema01::dejaAnio() {
    if (cifra(2) != 0 || texto(2) == QLatin1String("00")) return true;
    ponTexto(2, QString());
    return cifra(1) == 0;
}

void EmFema01::AsignaEmpresas(dao::Recordset& empresas, const QString& linea) {
    empresas.setIndex(QStringLiteral("Icampo0"));
    empresas.Seek(QStringLiteral("="), linea.mid(55, 5));
    AsignaEmpresas2();
}

void EmFema01::consultaEmpresas() {
    SetMousePointer(11);
    try {
        const std::shared_ptr<dao::Recordset> empresas = sesion_.tabla(ranuras::Empresas);
        if (empresas && empresas->RecordCount() > 0) {
            const QString linea = sesion_.consultaEmpresas(sesion_.estado().OrdenLista);
            if (!linea.isEmpty()) AsignaEmpresas(*empresas, linea);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

} // namespace settings
