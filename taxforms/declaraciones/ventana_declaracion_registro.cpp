// The return window's rows: showing the company and the return, the save of both, deleting and emptying.
#include "taxforms/declaraciones/ventana_declaracion.h"

#include "taxforms/core/forma_pago.h"
#include "taxforms/modulo_fiscarn.h"

#include "employees/incidencias/filas_clave.h"
#include "general/ui/bas_general_ventanas.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

#include <QApplication>
#include <cstdint>

namespace fiscarn {
namespace {

namespace empresa = campos::Empresas;
namespace generales = records::datos_generales;

constexpr std::uint32_t Negro = 0x000000;
constexpr std::uint32_t Rojo = 0x0000FF;
// The company row a save writes: the code and the declarant's fields.
constexpr int CamposEmpresa = empresa::campo15 + 1;

} // namespace

dao::Recordset& VentanaDeclaracion::empresas() const {
    return modulo_.sesion.tablaAbierta(ranuras::EmpresasModelos);
}

dao::Recordset& VentanaDeclaracion::modelos() const {
    return modulo_.sesion.tablaAbierta(diseno_.tabla);
}

template <class Cambio> void VentanaDeclaracion::rellena(Cambio&& cambia) {
    campos().save();
    cambia();
    campos().show();
}

void VentanaDeclaracion::AsignaModelo(const QString&) {
    try {
        modulo_.ModeloNuevo = false;
        dao::Recordset& tabla = modelos();
        rellena([&] {
            filaModelo_[CajaEjercicio - 3] = general::QuitaNulo(tabla.value(CajaEjercicio - 3));
            for (int i = PrimeraCajaModelo; i <= diseno_.cajas; ++i)
                filaModelo_[i - DesfaseCampo] = general::QuitaNulo(tabla.value(i - DesfaseCampo));
        });
        for (int i = PrimeraCajaModelo; i <= diseno_.cajas; ++i) campo(i).SetForeColor(Negro);
        // The last field keeps the calculation mode.
        ponModo(general::QuitaNulo(tabla.value(filaModelo_.size() - 1)) != u"M");
        CargaCuentasModelo(modulo_, cajas_, std::int16_t(diseno_.tabla));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaDeclaracion::AsignaEmpresas(const QString&) {
    try {
        modulo_.EmpresaNueva = false;
        dao::Recordset& tabla = empresas();
        rellena([&] {
            for (int c = 0; c < CamposEmpresa; ++c) filaEmpresa_[c] = general::QuitaNulo(tabla.value(c));
            filaModelo_[CajaEmpresa - 3] = filaEmpresa_[empresa::campo0];
        });
        for (int i = 1; i <= UltimaCajaDeclarante; ++i)
            if (i != CajaEjercicio && i != CajaPeriodo) campo(i).SetForeColor(Negro);
        CargaCuentasEmpresa(modulo_);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaDeclaracion::escribeEmpresa(dao::Recordset& tabla, bool nueva) {
    filaEmpresa_[empresa::campo0] = filaModelo_[CajaEmpresa - 3];
    obrant::EscribeFila(tabla, !nueva, [&] {
        for (int c = 0; c < CamposEmpresa; ++c) tabla.setValue(c, filaEmpresa_[c]);
    });
    dao::DBEngine::Idle();
}

void VentanaDeclaracion::escribeModelo(dao::Recordset& tabla, bool nuevo) {
    obrant::EscribeFila(tabla, !nuevo, [&] {
        // The printed mark, field 0, stays as it is.
        const int modo = int(filaModelo_.size()) - 1;
        for (int c = 1; c < modo; ++c) tabla.setValue(c, filaModelo_[c]);
        tabla.setValue(modo, automatico() ? QStringLiteral("A") : QStringLiteral("M"));
    });
    dao::DBEngine::Idle();
}

// The company row, then the return row, each written whole by one update: they lie in two database files,
// which no transaction of the engine covers together. A row the window took for new that another terminal
// has written since stops the save there, before the company or before the return.
void VentanaDeclaracion::escribe() {
    grabacion_ = Grabacion::Grabada;
    const bool conCodigo = rt::Val(texto(CajaEmpresa)) > 0;
    dao::Recordset& tablaEmpresas = empresas();
    bool nueva = true;
    if (conCodigo && tablaEmpresas.RecordCount() > 0) {
        tablaEmpresas.Seek(QStringLiteral("="), texto(CajaEmpresa));
        dao::DBEngine::Idle();
        if (!tablaEmpresas.NoMatch()) {
            if (modulo_.EmpresaNueva) {
                grabacion_ = Grabacion::EmpresaOcupada;
                nombreOcupado_ = general::QuitaNulo(tablaEmpresas.value(empresa::campo5));
                return;
            }
            nueva = false;
        }
    }
    escribeEmpresa(tablaEmpresas, nueva);
    // Stored now: a save tried again after the return failed finds it as this window's own.
    modulo_.EmpresaNueva = false;
    dao::Recordset& tablaModelos = modelos();
    const bool guardado = conCodigo && buscaModelo(tablaModelos);
    if (guardado && modulo_.ModeloNuevo) {
        grabacion_ = Grabacion::ModeloOcupado;
        return;
    }
    escribeModelo(tablaModelos, !guardado);
    dao::DBEngine::Idle();
}

VentanaDeclaracion::Grabacion VentanaDeclaracion::graba() {
    if (!VentanaRegistro::Grabar()) return Grabacion::Fallida;
    if (grabacion_ == Grabacion::EmpresaOcupada) {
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

bool VentanaDeclaracion::grabarEmpresaModelo() {
    const Grabacion g = graba();
    return g == Grabacion::Grabada || g == Grabacion::ModeloOcupado;
}

bool VentanaDeclaracion::Grabar() {
    if (!dejaCajaActual()) return false;
    QApplication::processEvents();
    SetMousePointer(11);
    const bool grabado =
        !CompruebaSeleccion(CajaEmpresa, CajaEjercicio, CajaPeriodo) && grabarEmpresaModelo();
    if (grabado) Cancela_Click();
    SetMousePointer(0);
    return grabado;
}

void VentanaDeclaracion::Borrar_Click() {
    SetMousePointer(11);
    try {
        dao::Recordset& tabla = modelos();
        if (!buscaModelo(tabla)) {
            enfocaCampoActual();
            QApplication::processEvents();
            forms::MsgBox(QStringLiteral("No existe el Registro que se pretende borrar"));
        } else {
            // A row another terminal stored for a return this window took for new is not this window's.
            if (!modulo_.ModeloNuevo) tabla.Delete();
            Cancela_Click();
        }
        dao::DBEngine::Idle();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaDeclaracion::Cancela_Click() {
    SetMousePointer(11);
    LimpiaCasillas(1, diseno_.cajas);
    AsignaDelegacionGeneral(1, 2, 3);
    try {
        campo(CajaEmpresa).SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    dao::DBEngine::Idle();
    SetMousePointer(0);
}

void VentanaDeclaracion::LimpiaCasillas(int primera, int ultima) {
    try {
        for (int i = primera; i <= ultima; ++i) {
            ponTexto(i, QString());
            campo(i).SetForeColor(Negro);
            if (i == CajaEmpresa) EmpresaAnterior.clear();
            if (i == CajaPeriodo) PeriodoAnterior.clear();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaDeclaracion::AsignaDelegacionGeneral(int delegacion, int administracion, int codigo) {
    try {
        const files::Record& generalesRegistro = modulo_.sesion.RegDatosGenerales;
        ponTexto(delegacion, generales::Delegacion.lee(generalesRegistro));
        ponTexto(administracion, generales::Administracion.lee(generalesRegistro));
        ponTexto(codigo, generales::CodigoDelegacion.lee(generalesRegistro));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

bool VentanaDeclaracion::CompruebaSeleccion(int empresa, int ejercicio, int periodo) {
    try {
        const QString codigo = texto(empresa);
        int falta = 0;
        const char* aviso = nullptr;
        if (codigo.size() != 5 || rt::Val(codigo) == 0)
            falta = empresa, aviso = "Es preciso seleccionar empresa";
        else if (texto(ejercicio).isEmpty())
            falta = ejercicio, aviso = "Es preciso seleccionar Año";
        else if (rt::Val(texto(periodo)) == 0)
            falta = periodo, aviso = "Es preciso seleccionar Periodo";
        if (!aviso) return false;
        forms::MsgBox(QString::fromUtf8(aviso));
        campo(falta).SetFocus();
    } catch (const rt::Error& error) {
        // A check that could not be made is no complete selection.
        general::MuestraError(error);
    }
    return true;
}

} // namespace fiscarn
