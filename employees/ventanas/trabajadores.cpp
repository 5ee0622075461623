#include "employees/ventanas/trabajadores.h"

#include "employees/datos/transfiere_conceptos.h"
#include "employees/ventanas/rejillas_familia.h"
#include "store/records/carga_configuracion.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/containers.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/text.h"

namespace obrant {
namespace {

const general::MarcoEstandar marco = general::MarcoRegistros(
    "Trabajadores", " Graba los datos del trabajador ", {}, " Relación de trabajadores ");

// The entries of the type lists, by the list's index.
struct EntradasLista {
    int indice;
    std::initializer_list<const char*> codigos;
};
const EntradasLista entradasListas[] = {
    {5, {"1", "2", "3", "4", "6", "9"}}, {21, {"A", "D", "P"}}, {22, {"G", "I", "R"}}, {23, {"1", "2", "3"}},
    {25, {"0", "1", "2", "3"}},
};

// The incident buttons beside the bar, with their tooltips.
struct BotonIncidencias {
    const char* nombre;
    const char* toolTip;
};
const BotonIncidencias botonesIncidencias[] = {
    {"CmdIncidenciasVar", " Dar de alta una Incidencias de situaciones variables "},
    {"CmdIncidenciasESP", " Dar de alta una Incidencias de situaciones especial "},
    {"CmdIncidenciasIT", " Dar de alta una Incidencias de situaciones IT "},
};

// Boxes that must all hold something for Escape to save rather than leave.
constexpr int cajasEscape[] = {1, 6, 92, 94, 96, 101, 106, 110, 111, 140};

} // namespace

Trabajadores::Trabajadores(general::SesionLibreria& sesion)
    : VentanaRegistro("Trabajadores", marco, sesion, QString()), sesion_(sesion) {
    build(QStringLiteral("trabajadores"));
    for (const EntradasLista& e : entradasListas)
        for (const char* codigo : e.codigos)
            get<forms::ComboBox>(QStringLiteral("Combo1"), e.indice).AddItem(QString::fromLatin1(codigo));
    for (const BotonIncidencias& b : botonesIncidencias)
        control(QString::fromLatin1(b.nombre)).SetToolTipText(QString::fromUtf8(b.toolTip));
    // The banner starts past the incident buttons that stand beside the bar.
    control(QStringLiteral("SSPanel1"), 25).Move(3300, 6240, 5460, 864);
    control(QStringLiteral("AniGIF1")).Move(72, 72, 5316, 732);
    FormateaGrids(rejilla(0), rejilla(1));

    defineCampos(filas(), numeros());
    on("Combo1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 5) ponDescripcionDocumento();
    });
    on("Grid1", forms::Evento::KeyPress, [this](forms::EventArgs& a) {
        TeclaEnRejilla(rejilla(a.index), a.index == 0, a.keyAscii, [this] { campo(76).SetFocus(); });
    });
    on("Grid1", forms::Evento::KeyUp,
       [this](forms::EventArgs& a) { SueltaTeclaEnRejilla(rejilla(a.index), a.keyCode); });
    on("Grid1", forms::Evento::LostFocus, [this](forms::EventArgs& a) {
        if (a.index == 0) completaAniosHijos();
        if (a.index == 1) pasaDePagina(*a.control, 2, -1, 76);
    });
    on("Grid1", forms::Evento::GotFocus,
       [this](forms::EventArgs& a) { CambiaCeldaRejilla(rejilla(a.index)); });
    on("Grid1", forms::Evento::RowColChange, [this](forms::EventArgs& a) {
        CambiaCeldaRejilla(rejilla(a.index));
        if (a.index == 0) completaAniosHijos();
    });
    on("Tab1", forms::Evento::Click,
       [this](forms::EventArgs&) { cambiaPagina(get<forms::TabControl>(QStringLiteral("Tab1")), true); });
    on("Tab2", forms::Evento::Click,
       [this](forms::EventArgs&) { cambiaPagina(get<forms::TabControl>(QStringLiteral("Tab2")), false); });
    general::AlNavegar(*this, [this](general::Movimiento m) { navega(m); });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
    on("Borrar", forms::Evento::Click, [this](forms::EventArgs&) { Borrar_Click(); });
    on("Pendientes", forms::Evento::Click, [this](forms::EventArgs&) { pendientes(); });
    on("CmdNuevo", forms::Evento::Click, [this](forms::EventArgs&) { nuevaSituacion(); });
    on("CmdBorrar", forms::Evento::Click, [this](forms::EventArgs&) { borraSituacion(); });
    on("CmdCalcular", forms::Evento::Click, [this](forms::EventArgs&) { calculaTipo(); });
    on("Regulariza", forms::Evento::Click, [this](forms::EventArgs&) { regulariza(); });
    on("CalcularRegula", forms::Evento::Click, [this](forms::EventArgs&) { calculaRegularizacion(); });
    on("CmdIncidenciasIT", forms::Evento::Click,
       [this](forms::EventArgs&) { incidencias(QStringLiteral("MIncidencias")); });
    on("CmdIncidenciasESP", forms::Evento::Click,
       [this](forms::EventArgs&) { incidencias(QStringLiteral("MIncidenciasESP")); });
    on("CmdIncidenciasVar", forms::Evento::Click,
       [this](forms::EventArgs&) { incidencias(QStringLiteral("MIncidenciasVAR")); });
}

void Trabajadores::onLoad() {
    SetMousePointer(11);
    VentanaRegistro::onLoad();
    try {
        // The main program's code: the incident windows open from the agreements library's call only.
        if (estado().CodigoPrograma == QLatin1String("05"))
            for (const BotonIncidencias& b : botonesIncidencias)
                control(QString::fromLatin1(b.nombre)).SetVisible(false);
        SetHelpContextID(20004);
        muestraEmpresaActiva(estado());
        ResNo = 0;
        TrabajadorAnterior.clear();
        SituacionAnterior.clear();
        records::CargaConfiguracion(estado());
        PonValoresDefecto();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void Trabajadores::onResize() {
    CenterOnScreen();
}

void Trabajadores::onKeyPress(int& keyAscii) {
    // Enter belongs to the family grids, which move between their own cells with it.
    const forms::Control* actual = ActiveControl();
    if (keyAscii == forms::vbKeyReturn && actual && actual->Name() == QLatin1String("Grid1")) return;
    VentanaRegistro::onKeyPress(keyAscii);
}

void Trabajadores::teclaEscape() {
    for (int indice : cajasEscape)
        if (rt::Trim(texto(indice)).isEmpty()) {
            Salir();
            return;
        }
    if (dejaCajaActual()) Grabar();
}

void Trabajadores::onUnload(int& cancel) {
    // An unsaved new situation has its own question, which answers for the rest of the window's changes too.
    if (ResNo == 6) {
        if (forms::MsgBox(QStringLiteral("No ha guardado la ultima situación añadida, ¿Desea hacerlo ahora?"),
                          forms::vbQuestion + forms::vbYesNo) != forms::vbYes)
            sinCambios();
        else if (!Grabar()) {
            cancel = 1;
            return;
        }
    }
    VentanaRegistro::onUnload(cancel);
}

// --- Showing ----------------------------------------------------------------------------------------------

void Trabajadores::PonValoresDefecto() {
    aPagina(0);
    cambiaRegistro([](RegistroTrabajador& r) {
        r[5] = QStringLiteral("1");
        r[21] = QStringLiteral("A");
        r[22] = QStringLiteral("G");
        r[25] = QStringLiteral("0");
        r[144] = QStringLiteral("1");
        r[kIndiceSituacion] = QStringLiteral("001");
    });
    rejilla(0).SetRow(1);
    rejilla(0).SetCol(2);
    store::Sesion& s = estado();
    s.MiBD = dao::DBEngine::OpenDatabase(schema::databasePath(s, schema::DatabaseKind::General));
    const auto convenio =
        s.MiBD->OpenRecordset(QStringLiteral("SELECT campo2 FROM EmpresasNom WHERE campo0 = ?"),
                              dao::dbOpenSnapshot, {s.empresa().codigo});
    if (convenio->Eof()) return;
    ConvenioDefecto = general::QuitaNulo(convenio->value(0));
    ponTexto(101, ConvenioDefecto);
}

void Trabajadores::CargaTrabajador() {
    try {
        const TablasTrabajador t = tablas();
        cambiaRegistro([&](RegistroTrabajador& r) {
            LimpiaControles(r, 2, 143);
            LeeTrabajador(t.fijos, r);
        });
        const QString ultima = obrant::UltimaSituacion(estado(), registro_.trabajador());
        if (!ultima.isEmpty() && BuscaSituacion(t.situaciones, registro_.trabajador(), ultima))
            CargaSituacion();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void Trabajadores::CargaSituacion() {
    cambiaRegistro([&](RegistroTrabajador& r) { LeeSituacion(tablas().situaciones, r); });
}

QString Trabajadores::UltimaSituacion() {
    return obrant::UltimaSituacion(estado(), rt::Trim(texto(kIndiceTrabajador)));
}

// --- Saving and deleting ----------------------------------------------------------------------------------

bool Trabajadores::Grabar() {
    SetMousePointer(11);
    try {
        completaAniosHijos();
        campos().save();
        if (const auto fallo = CompruebaDatos(registro_, estado())) {
            SetMousePointer(0);
            muestraFallo(*fallo);
            return false;
        }
        if (ResNo == 6) {
            TransfiereConceptos(estado(), registro_.trabajador(), registro_.situacion(),
                                rt::Trim(registro_[94]));
            ResNo = 0;
        }
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
        return false;
    }
    if (!VentanaRegistro::Grabar()) return false;
    campo(kIndiceTrabajador).SetFocus();
    Cancela_Click();
    return true;
}

void Trabajadores::escribe() {
    GrabaTrabajador(tablas(), registro_);
}

void Trabajadores::muestraFallo(const FalloComprobacion& fallo) {
    forms::MsgBox(fallo.mensaje, fallo.estilo);
    if (fallo.pagina >= 0) aPagina(fallo.pagina, fallo.paginaSituacion);
    if (fallo.foco > 0 && caja(fallo.foco).canTakeFocus()) caja(fallo.foco).SetFocus();
}

void Trabajadores::Cancela_Click() {
    SetMousePointer(11);
    try {
        // The family grids go too, so that the next worker does not take this one's family.
        cambiaRegistro([this](RegistroTrabajador& r) {
            LimpiaControles(r, 1, 143);
            LimpiaGrid(r);
            r[5] = QStringLiteral("1");
            r[21] = QStringLiteral("A");
            r[22] = QStringLiteral("G");
            r[25] = QStringLiteral("0");
            r[101] = ConvenioDefecto;
        });
        TrabajadorAnterior.clear();
        SituacionAnterior.clear();
        campo(kIndiceTrabajador).SetFocus();
        aPagina(0);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void Trabajadores::Borrar_Click() {
    SetMousePointer(11);
    try {
        const TablasTrabajador t = tablas();
        const QString trabajador = rt::Trim(texto(kIndiceTrabajador));
        if (!BuscaTrabajador(t.fijos, trabajador)) {
            campo(kIndiceTrabajador).SetFocus();
            forms::MsgBox(QStringLiteral("No existe el Registro que se pretende borrar"),
                          forms::vbExclamation);
        } else if (forms::MsgBox(QStringLiteral("Se borrará el trabajador %1 con todas sus situaciones. "
                                                "¿Desea continuar?")
                                     .arg(trabajador),
                                 forms::vbQuestion + forms::vbYesNo + forms::vbDefaultButton2) ==
                   forms::vbYes) {
            BorraTrabajador(t, trabajador);
            Cancela_Click();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// --- Helpers ----------------------------------------------------------------------------------------------

void Trabajadores::aPagina(int pagina, int paginaSituacion) {
    get<forms::TabControl>(QStringLiteral("Tab1")).SetTab(pagina);
    if (paginaSituacion >= 0) get<forms::TabControl>(QStringLiteral("Tab2")).SetTab(paginaSituacion);
}

void Trabajadores::completaAniosHijos() {
    CompletaAniosHijos(rejilla(0), estado().topeNacimiento());
}

forms::FlexGrid& Trabajadores::rejilla(int indice) const {
    return get<forms::FlexGrid>(QStringLiteral("Grid1"), indice);
}

forms::Control& Trabajadores::caja(int indice) const {
    const CajaTrabajador* c = CajaDeIndice(indice);
    if (c && c->control == Control::Lista) return lista(indice);
    if (c && c->control == Control::Casilla) return control(QStringLiteral("Check1"), indice);
    return campo(indice);
}

} // namespace obrant
