#include "documents/altavo/ventana_ta2.h"

#include "documents/red/mensaje_red.h"
#include "documents/red/panel_red.h"
#include "store/records/reg_claves_red.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/dates.h"

#include <QDir>

namespace altavo {
namespace {

constexpr int Reloj = 11;

} // namespace

// The RED panel's buttons, the tooltips they take from the pointer and the send-date box.
void VentanaTa2::conectaPanelRed() {
    on("Eliminar", forms::Evento::Click, [this](forms::EventArgs&) { Eliminar_Click(); });
    on("BorrarTodo", forms::Evento::Click, [this](forms::EventArgs&) { BorrarTodo_Click(); });
    on("Mensaje", forms::Evento::Click, [this](forms::EventArgs&) { Mensaje_Click(); });
    on("SalirMensaje", forms::Evento::Click, [this](forms::EventArgs&) { SalirMensaje_Click(); });
    for (const char* boton : {"Eliminar", "BorrarTodo", "Mensaje", "SalirMensaje"}) {
        on(boton, forms::Evento::MouseMove, [this](forms::EventArgs& a) {
            float y = 0;
            general::AsignaToolTip(QString(), y, *a.control, *this);
        });
    }
}

red::ClaveMovimiento VentanaTa2::claveEnPantalla() const {
    return {texto(1), texto(2), texto(3), oculto(QStringLiteral("Text2"), 4), causaDeClave()};
}

forms::ListBox& VentanaTa2::listaRed() {
    return get<forms::ListBox>(QStringLiteral("List1"));
}

void VentanaTa2::ocultaEnvio() {
    control(QStringLiteral("Text3"), 1).SetVisible(false);
    control(QStringLiteral("Frame5")).SetVisible(false);
    control(QStringLiteral("Label6")).SetVisible(false);
}

void VentanaTa2::SistemaRed_Click() {
    control(QStringLiteral("Label3")).SetVisible(false);
    ocultaEnvio();
    if (FaltaClave()) return;
    SetMousePointer(Reloj);
    for (const char* nombre : {"Eliminar", "BorrarTodo", "Mensaje", "Frame3", "List1", "SalirMensaje"})
        control(QString::fromLatin1(nombre)).SetVisible(true);
    try {
        const red::ClaveMovimiento clave = claveEnPantalla();
        if (red::MarcaMovimiento(tabla(), clave, true)) {
            control(QStringLiteral("Label3")).SetVisible(true);
        } else {
            // A new movement is saved marked; one the save refused is not in the message.
            control(QStringLiteral("Label3")).SetVisible(true);
            if (!GrabarRegistro()) control(QStringLiteral("Label3")).SetVisible(false);
        }
        // The list is built anew at every press, the screen's movement chosen in it.
        const auto base =
            dao::DBEngine::OpenDatabase(schema::activeDatabasePath(estado(), schema::DatabaseKind::Company));
        const std::vector<red::MovimientoMarcado> marcados = red::LeeMarcados(*base);
        forms::ListBox& lista = listaRed();
        lista.Clear();
        int elegida = 0;
        for (const red::MovimientoMarcado& m : marcados) {
            lista.AddItem(red::LineaPanel(m));
            if (m.clave == clave) elegida = lista.ListCount() - 1;
        }
        if (lista.ListCount() > 0) lista.SetListIndex(elegida);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaTa2::Eliminar_Click() {
    control(QStringLiteral("Label3")).SetVisible(false);
    ocultaEnvio();
    forms::ListBox& lista = listaRed();
    const int linea = lista.ListIndex();
    const red::ClaveMovimiento clave = red::ClaveDeLinea(linea < 0 ? QString() : lista.List(linea));
    SetMousePointer(Reloj);
    try {
        if (!red::MarcaMovimiento(tabla(), clave, false))
            forms::MsgBox(QStringLiteral("No existe el Registro que se pretende borrar"));
        if (linea >= 0) lista.RemoveItem(linea);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaTa2::BorrarTodo_Click() {
    control(QStringLiteral("Label3")).SetVisible(false);
    ocultaEnvio();
    forms::ListBox& lista = listaRed();
    if (forms::MsgBox(QStringLiteral("¡ATENCION!, Se van a eliminar todos los mensajes del Sistema Red"),
                      forms::vbYesNo + forms::vbQuestion) != forms::vbYes)
        return;
    std::vector<red::ClaveMovimiento> claves;
    for (int i = 0; i < lista.ListCount(); ++i) claves.push_back(red::ClaveDeLinea(lista.List(i)));
    SetMousePointer(Reloj);
    try {
        red::DesmarcaMovimientos(tabla(), claves);
        lista.Clear();
        control(QStringLiteral("SalirMensaje")).SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaTa2::Mensaje_Click() {
    control(QStringLiteral("Text3"), 1).SetVisible(true);
    control(QStringLiteral("Frame5")).SetVisible(true);
    control(QStringLiteral("Label6")).SetVisible(true);
}

void VentanaTa2::SalirMensaje_Click() {
    control(QStringLiteral("Frame3")).SetVisible(false);
    control(QStringLiteral("List1")).SetVisible(false);
    listaRed().Clear();
}

// Leaving the send date with a date in it writes the message of every marked movement.
void VentanaTa2::dejaFechaEnvio() {
    forms::Control& caja = control(QStringLiteral("Text3"), 1);
    if (caja.prop("Text").toString().isEmpty()) {
        forms::MsgBox(QStringLiteral("Debe rellenar Fecha Envío"));
        return;
    }
    const QString fecha = general::ValidaFecha(caja);
    if (fecha.isEmpty()) return;
    caja.setProp("Text", fecha);
    IncluirRed(fecha);
}

void VentanaTa2::IncluirRed(const QString& fecha) {
    SetMousePointer(Reloj);
    try {
        store::Sesion& s = estado();
        red::PeticionRed peticion;
        peticion.rutaDatos = s.RutaDatos;
        peticion.empresa = {s.empresa().nombre, tipoIdentificacionEmpresa()};
        peticion.claves = records::claves_red::lee(s.RutaDatos);
        peticion.fechaEnvio = fecha;
        peticion.normal = get<forms::OptionButton>(QStringLiteral("Option3"), 1).Value();
        peticion.hora = [] {
            const rt::Date ahora = rt::Now();
            return QTime(rt::Hour(ahora), rt::Minute(ahora));
        };
        const auto base =
            dao::DBEngine::OpenDatabase(schema::activeDatabasePath(s, schema::DatabaseKind::Company));
        peticion.movimientos = red::LeeMovimientosMarcados(*base, s.topeNacimiento());
        const red::ResultadoRed resultado = red::GeneraMensajeRed(peticion);
        SetMousePointer(0);
        for (const QString& aviso : resultado.avisos) forms::MsgBox(aviso);
        if (!resultado.fichero.isEmpty())
            forms::MsgBox(QStringLiteral("Se ha grabado el mensaje del Sistema Red en el fichero:\n") +
                              QDir::toNativeSeparators(s.RutaDatos + resultado.fichero),
                          forms::vbInformation);
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
    }
}

// The company's identification type, from its payroll data; "9" names a foreign company.
QString VentanaTa2::tipoIdentificacionEmpresa() {
    const std::shared_ptr<dao::Recordset> empresas = tablaDe(ranuras::EmpresasNom).Clone();
    empresas->setIndex(QStringLiteral("ICampo0"));
    empresas->Seek(QStringLiteral("="), estado().empresa().codigo);
    return empresas->NoMatch() ? QString() : general::QuitaNulo(empresas->value(campos::EmpresasNom::campo1));
}

} // namespace altavo
