#include "masters/ventana_maestra.h"

#include "store/schema/table_schema.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <QApplication>

namespace basteo {
namespace {

int camposDeLaTabla(ranuras::Ranura ranura) {
    const schema::TableSchema* tabla = schema::tableForSlot(ranura);
    return tabla ? tabla->fieldCount() : 0;
}

general::MarcoEstandar marcoDe(const FichaMaestra& ficha) {
    general::MarcoEstandar marco =
        general::MarcoRegistros(ficha.titulo, ficha.ayudaGrabar, ficha.ayudaBorrar, ficha.ayudaPendientes);
    if (!ficha.listadoYCalculadora)
        std::erase_if(marco.botones, [](const general::BotonBarra& boton) {
            return boton.nombre == QLatin1String("Pendientes") ||
                   boton.nombre == QLatin1String("Calculadora");
        });
    return marco;
}

} // namespace

VentanaMaestra::VentanaMaestra(const FichaMaestra& ficha, general::SesionLibreria& sesion)
    : VentanaMaestra(ficha, sesion, SinTablaDeCampos{}) {
    defineFilas(filas());
}

VentanaMaestra::VentanaMaestra(const FichaMaestra& ficha, general::SesionLibreria& sesion, SinTablaDeCampos)
    : VentanaRegistro(ficha.nombre, marcoDe(ficha), sesion, QString()), ficha_(ficha), sesion_(sesion),
      fila_(camposDeLaTabla(ficha.ranura), QString()) {
    build(ficha.layout);
    general::AlNavegar(*this, [this](general::Movimiento m) { navega(m); });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
    on("Borrar", forms::Evento::Click, [this](forms::EventArgs&) { Borrar_Click(); });
    if (ficha.listadoYCalculadora)
        on("Pendientes", forms::Evento::Click, [this](forms::EventArgs&) { pendientes(); });
}

std::vector<forms::FieldRow> VentanaMaestra::filas() {
    std::vector<forms::FieldRow> filas;
    for (int i = 1; i <= numeroCajas(); ++i) {
        const CajaFicha& caja = ficha_.cajas[std::size_t(i - 1)];
        filas.push_back({.control = "Text1",
                         .index = i,
                         .source = general::enFila(fila_, caja.campo),
                         .figure = caja.cifra,
                         .mask = caja.mascara,
                         .enter = [this](forms::Control& c) { entra(c); }});
    }
    // The key is a code of digits.
    filas[0].figure = general::Entero;
    filas[0].key = true;
    filas[0].check = [this](forms::Control&) { return dejaClave(); };
    filas[0].lookup = [this] { consulta(); };
    filas[0].picture = QStringLiteral("Image1");
    return filas;
}

void VentanaMaestra::defineFilas(std::vector<forms::FieldRow> filas,
                                 std::vector<general::NumeroIdentificacion> numeros) {
    if (ficha_.indiceAlDejar)
        for (forms::FieldRow& fila : filas)
            fila.check = [this, check = std::move(fila.check)](forms::Control& c) {
                try {
                    tabla().setIndex(QStringLiteral("ICampo0"));
                } catch (const rt::Error& error) {
                    general::MuestraError(error);
                    return true;
                }
                return !check || check(c);
            };
    defineCampos(std::move(filas), std::move(numeros));
}

void VentanaMaestra::onLoad() {
    VentanaRegistro::onLoad();
    // The exit button leads the tab order, just before the key box, on which the window opens.
    control(QStringLiteral("Salir")).SetTabIndex(0);
    if (ficha_.contextoAyuda) SetHelpContextID(ficha_.contextoAyuda);
    cargaConfiguracion(estado());
    muestraEmpresaActiva(estado());
}

// --- The boxes --------------------------------------------------------------------------------------------

void VentanaMaestra::entra(forms::Control& caja) {
    if (!ficha_.cajaTrasNavegar) INDICE = caja.Index();
    if (INDICE == 1) claveRecordada_ = texto(1);
    caja.setProp("SelStart", caja.prop("Text").toString().size());
}

// The code in its picture; a code other than the one the box held as it was entered shows its record, or
// empties the other boxes for a new one (the key box too when the code is no number).
bool VentanaMaestra::dejaClave() {
    try {
        ponTexto(1, rt::Format(cifra(1), ficha_.mascaraClave));
        const QString clave = texto(1);
        if (clave == claveRecordada_) return true;
        claveRecordada_ = clave;
        dao::Recordset& t = tabla();
        if (t.RecordCount() == 0) return true;
        // No record has a code of value 0: a blank key seeks none, and the table stays where it stood.
        const bool cero = cifra(1) == 0;
        if (!cero) {
            t.Seek(QStringLiteral("="), clave);
            dao::DBEngine::Idle();
            if (!t.NoMatch()) {
                MuestraRegistro();
                return true;
            }
        }
        LimpiaCampos(2, numeroCajas());
        olvidaLoQueNoEsCaja();
        if (cero) ponTexto(1, QString());
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    return true;
}

void VentanaMaestra::LimpiaCampos(int primera, int ultima) {
    for (int i = primera; i <= ultima; ++i) ponTexto(i, QString());
    claveRecordada_.clear();
}

void VentanaMaestra::MuestraRegistro() {
    dao::Recordset& t = tabla();
    if (t.RecordCount() == 0) return;
    for (int i = 0; i < fila_.size(); ++i) fila_[i] = general::QuitaNulo(t.value(i));
    campos().show();
}

void VentanaMaestra::enfocaCampoActivo() {
    if (campo(INDICE).canTakeFocus()) campo(INDICE).SetFocus();
}

// --- Saving, cancelling, deleting -------------------------------------------------------------------------

bool VentanaMaestra::ValidaRegistro(int caja) {
    // A negative code is no code, though its picture has as many characters as a code.
    if (cifra(1) <= 0 || texto(1).size() != ficha_.cajas.front().campo.ancho) {
        forms::MsgBox(ficha_.faltaClave, ficha_.iconoAvisos);
        campo(caja).SetFocus();
        return true;
    }
    if (!ficha_.faltaDescripcion.isEmpty() && texto(2).trimmed().isEmpty()) {
        forms::MsgBox(ficha_.faltaDescripcion, ficha_.iconoAvisos);
        campo(2).SetFocus();
        return true;
    }
    return false;
}

bool VentanaMaestra::Grabar() {
    if (!dejaCajaActual()) return false;
    QApplication::processEvents();
    if (ValidaRegistro(1) || !GrabarRegistro()) return false;
    Cancela_Click();
    return true;
}

bool VentanaMaestra::GrabarRegistro() {
    return VentanaRegistro::Grabar();
}

void VentanaMaestra::AsignaCampos(dao::Recordset& t) {
    completaFila(fila_);
    for (int i = 0; i < fila_.size(); ++i) t.setValue(i, fila_[i]);
}

void VentanaMaestra::escribe() {
    dao::Recordset& t = tabla();
    bool existe = false;
    if (t.RecordCount() > 0) {
        t.Seek(QStringLiteral("="), fila_[0]);
        dao::DBEngine::Idle();
        existe = !t.NoMatch();
    }
    // One update: the record is written whole, or left as it was when a field refuses its value.
    if (existe)
        t.Edit();
    else
        t.AddNew();
    try {
        AsignaCampos(t);
        t.Update();
    } catch (...) {
        t.CancelUpdate();
        throw;
    }
}

void VentanaMaestra::Cancela_Click() {
    SetMousePointer(11);
    olvidaLoQueNoEsCaja();
    LimpiaCampos(1, numeroCajas());
    campo(1).SetFocus();
    SetMousePointer(0);
}

void VentanaMaestra::Borrar_Click() {
    SetMousePointer(11);
    try {
        dao::Recordset& t = tabla();
        t.Seek(QStringLiteral("="), texto(1));
        if (t.NoMatch()) {
            enfocaCampoActivo();
            QApplication::processEvents();
            forms::MsgBox(QStringLiteral("No existe el Registro que se pretende borrar"), ficha_.iconoAvisos);
        } else {
            t.Delete();
            Cancela_Click();
        }
        olvidaLoQueNoEsCaja();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaMaestra::teclaEscape() {
    if (cifra(1) != 0 && !rt::LTrim(texto(2)).isEmpty())
        Grabar();
    else
        Salir();
}

} // namespace basteo
