/*
 * Runs the print window, where the user chooses company range, period or date, pages, printer,
 * font and paper before printing. onLoad reads the settings and fills the boxes from the job;
 * onActivate then shows, hides or greys them by periodicity and places the focus. INDICE carries
 * the number of the current box between these steps, with 0 for the print button. The paper is
 * held in TipoPapel and the administration in the settings record, and onUnload writes them to
 * disk.
 */
#include "formprint/imprimir/imprimir.h"
#include "formprint/paginas/modelos_fijos.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/lista_impresoras.h"
#include "store/records/carga_configuracion.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "taxforms/periodo/caja_periodo.h"

#include "platform/files/path_lookup.h"
#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <QFileInfo>
#include <functional>

namespace tipral {
namespace {

namespace generales = records::datos_generales;

// Visual Basic's error numbers. 5 is passed over where a control refuses an action; 9 is raised
// when a periodicity with pages has none.
constexpr int InvalidProcedureCall = 5;
constexpr int SubscriptOutOfRange = 9;
constexpr std::uint32_t FondoApagado = 0xC0C0C0;
constexpr std::uint32_t TextoApagado = 0x808080;

general::MarcoEstandar marco(const VarianteImprimir& variante) {
    return {QStringLiteral("Imprimir"),
            {{"Impresora", QStringLiteral(" Impresión del modelo ")}, {"Salir", QStringLiteral(" Salir ")}},
            variante.disposicion};
}

// The periodicities that print a list of page windows: activa shows boxes 7 and 8 for them and
// requires at least one page.
bool conPaginas(const QString& periodicidad) {
    return periodicidad == u"AnualMultiPagina" || periodicidad == u"AnualFecha" || periodicidad == u"600";
}

} // namespace

Imprimir::Imprimir(LibreriaImprimir& libreria)
    : VentanaCampos(QStringLiteral("Imprimir"), marco(libreria.variante), libreria), libreria_(libreria),
      trabajo_(libreria.trabajo) {
    SetBorderStyle(libreria.variante.bordes);
    // The box the window opens on is the activation's to choose (see activa): a box the focus reaches before
    // it is no choice of the user's.
    const auto entra = [this](forms::Control& caja) {
        if (activada_) INDICE = caja.Index();
    };
    // Every box keeps its text unchecked once after a lookup.
    const auto salvo = [this](std::function<bool(forms::Control&)> comprueba) {
        // The flag is one for the whole window: the first box left after a lookup uses it up and
        // passes with whatever it holds, and the next is checked as usual. An empty `comprueba`
        // stands for a box with no check of its own.
        return [this, comprueba](forms::Control& caja) {
            if (consultaEnCurso_) {
                consultaEnCurso_ = false;
                return true;
            }
            return !comprueba || comprueba(caja);
        };
    };
    const auto codigo = [this](forms::Control& caja) { return dejaCodigo(caja); };
    // The answer is true whatever dejaPeriodo finds, so the period does not hold the user in its
    // box.
    const auto periodo = [this](forms::Control& caja) {
        dejaPeriodo(caja);
        return true;
    };
    // Captures by reference, so it may be used only while the constructor runs; the handlers it
    // puts in the row are copies and last longer.
    const auto entero = [&](int indice) {
        return forms::FieldRow{.control = "Text1",
                               .index = indice,
                               .width = 2,
                               .figure = general::Entero,
                               .check = salvo({}),
                               .enter = entra};
    };
    // Boxes 2 and 4 have no row here: they carry the names of the companies whose codes are in 1
    // and 3.
    defineCampos({
        {.control = "Text1",
         .index = 1,
         .width = 5,
         .figure = general::Entero,
         .check = salvo(codigo),
         .enter = entra,
         .lookup = [this] { consultaEmpresa(1); },
         .picture = "Image1"},
        {.control = "Text1",
         .index = 3,
         .width = 5,
         .figure = general::Entero,
         .check = salvo(codigo),
         .enter = entra,
         .lookup = [this] { consultaEmpresa(3); },
         .picture = "Image1"},
        {.control = "Text1", .index = 5, .width = 2, .check = salvo(periodo), .enter = entra},
        {.control = "Text1", .index = 6, .width = 8, .check = salvo({}), .enter = entra},
        // The pages from and to, and the letters' size.
        entero(7),
        entero(8),
        entero(9),
    });
    // The periodicity is read as the window is built, so the job has to be filled before that.
    fiscarn::ReglaDePeriodo(get<forms::TextBox>(QStringLiteral("Text1"), 5), trabajo_.Periodicidad);
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) {
        if (a.index == 5)
            fiscarn::FiltraTeclaPeriodo(get<forms::TextBox>(QStringLiteral("Text1"), 5), a.keyAscii,
                                        trabajo_.Periodicidad);
    });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { imprime(); });
    on("Papel", forms::Evento::Click, [this](forms::EventArgs&) { eligePapel(); });
    // A change of printer fills the font list again, because the fonts are those of the chosen
    // printer. A change of administration goes to the settings record at once.
    on("List1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 0) llenaFuentes();
        if (a.index == 2) eligeAdministracion();
    });
}

// Characters 2 to 4 of the model window's name: "110" for M110Pa01.
QString Imprimir::modelo() const {
    return trabajo_.FormularioModelo ? rt::Mid(trabajo_.FormularioModelo->Name(), 2, 3) : QString();
}

bool Imprimir::opcion(const QString& nombre, int indice) const {
    return get<forms::OptionButton>(nombre, indice).Value();
}

bool Imprimir::visible(int caja) const {
    return campo(caja).Visible();
}

// The focus to box `caja`, passed over when the box cannot take it.
void Imprimir::foco(int caja) {
    try {
        campo(caja).SetFocus();
    } catch (const rt::Error& error) {
        if (error.number() != InvalidProcedureCall) throw;
    }
}

void Imprimir::onLoad() {
    VentanaCampos::onLoad();
    const VarianteImprimir& variante = libreria_.variante;
    Move(Left(), Top(), variante.ancho, variante.alto);
    CenterOnScreen();
    store::Sesion& sesion = libreria_.sesion;
    try {
        // The flag is set after the read, so a read that throws leaves it unset and
        // guardaGenerales then writes nothing.
        records::CargaConfiguracion(sesion);
        generalesLeidos_ = true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    if (variante.iconosConsulta) {
        const QString icono = files::findPath(sesion.RutaPrograma + QStringLiteral("Vodavova.Ico"));
        if (QFileInfo(icono).isFile())
            for (const int i : {1, 3}) control(QStringLiteral("Image1"), i).setProp("Picture", icono);
    }
    const QString numero = modelo();
    const std::optional<records::Campo> papel = generales::TipoPapelModelo(numero);
    // For a model with no paper setting, TipoPapel keeps the value it had and the user is asked to
    // choose.
    if (papel)
        TipoPapel = papel->lee(sesion.RegDatosGenerales);
    else
        forms::MsgBox(QStringLiteral("Seleccione tipo de papel"));
    // "N" selects option 0; "C", a blank or any other text selects option 1.
    get<forms::OptionButton>(QStringLiteral("Papel"), TipoPapel == u"N" ? 0 : 1).SetValue(true);
    // Has to follow CargaConfiguracion, since the stored printer's name comes from the record it
    // loads.
    llenaImpresoras();
    ponTexto(9, QStringLiteral("9"));
    SetCaption(QStringLiteral("Impresión de modelos ") + numero);
    // Both ends of the range start on the job's company, so an unchanged range covers that one
    // alone.
    ponTexto(1, trabajo_.EmpresaModelo);
    ponTexto(3, trabajo_.EmpresaModelo);
    ponTexto(2, trabajo_.NombreEmpresaModelo);
    ponTexto(4, trabajo_.NombreEmpresaModelo);
    ponTexto(5, trabajo_.PeriodoModelo);
    ponTexto(6, trabajo_.FechaModeloTexto);
    // Chooses where the focus will go: box 1 if the company number is missing or zero, else box 5
    // if there is no period, else the print button. Company 00002 with "2T" gives 0; the same
    // company without a period gives 5.
    INDICE = 0;
    if (cifra(1) == 0)
        INDICE = 1;
    else if (texto(5).isEmpty())
        INDICE = 5;
}

void Imprimir::onActivate() {
    try {
        activa();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The boxes by periodicity, the administrations, the pages and the focus. An action that cannot be done
// (error 5: a hidden box for the focus) is passed over; any other error ends the step.
void Imprimir::activa() {
    // Each action is guarded by itself, so one that is refused does not stop those after it.
    const auto paso = [](const std::function<void()>& accion) {
        try {
            accion();
        } catch (const rt::Error& error) {
            if (error.number() != InvalidProcedureCall) throw;
        }
    };
    const QString& periodicidad = trabajo_.Periodicidad;
    forms::Control& rotulo = control(QStringLiteral("Label1"), 4);
    const auto muestraPeriodo = [&](const QString& titulo, bool periodo, bool fecha) {
        paso([&] { rotulo.setProp("Caption", titulo); });
        paso([&] { rotulo.SetVisible(true); });
        paso([&] { campo(5).SetVisible(periodo); });
        paso([&] { campo(6).SetVisible(fecha); });
    };
    // For the periodicities whose company and period are not to be changed here. INDICE goes back
    // to 0 because the box onLoad chose may now be disabled; the focus then goes to the print
    // button.
    const auto apaga = [&] {
        for (const int i : {1, 3}) paso([&] { control(QStringLiteral("Image1"), i).SetVisible(false); });
        for (int i = 1; i <= 6; ++i)
            paso([&] {
                campo(i).SetBackColor(FondoApagado);
                campo(i).SetForeColor(TextoApagado);
                campo(i).SetEnabled(false);
            });
        INDICE = 0;
    };
    // A periodicity that matches none of these names leaves the boxes as they were laid out.
    if (periodicidad == u"Anual" || periodicidad == u"AnualMultiPagina") {
        for (forms::Control* c : {&rotulo, &campo(5), &campo(6)}) paso([&] { c->SetVisible(false); });
    } else if (periodicidad == u"AnualFecha") {
        muestraPeriodo(QStringLiteral("Fecha"), false, true);
        apaga();
    } else if (periodicidad == u"600") {
        for (forms::Control* c : {&rotulo, &campo(5)}) paso([&] { c->SetVisible(false); });
        apaga();
        ponAdministraciones();
    } else if (periodicidad == u"Trimestral") {
        muestraPeriodo(QStringLiteral("Trimestre"), true, false);
    } else if (periodicidad == u"Mensual") {
        muestraPeriodo(QStringLiteral("Mes"), true, false);
    } else if (periodicidad == u"TrimestralMensual") {
        muestraPeriodo(QStringLiteral("Periodo"), true, false);
    }
    if (conPaginas(periodicidad)) {
        for (const int i : {7, 8}) {
            paso([&] { control(QStringLiteral("Label1"), i).SetVisible(true); });
            paso([&] { campo(i).SetVisible(true); });
        }
        // Index 0 is a placeholder, so fewer than 2 elements means no pages. The error leaves
        // activa before the focus is placed, and onActivate shows it.
        if (trabajo_.PaginasModelo.size() < 2) rt::raise(SubscriptOutOfRange);
        ponTexto(7, QStringLiteral("1"));
        // The placeholder is not counted: a list of 4 elements gives pages 1 to 3.
        ponTexto(8, QString::number(trabajo_.PaginasModelo.size() - 1));
    }
    if (INDICE != 0)
        paso([&] { campo(INDICE).SetFocus(); });
    else
        paso([&] { control(QStringLiteral("Impresora")).SetFocus(); });
    // Set last, so that boxes the focus reached before this point have not changed INDICE; from
    // here on, entering a box does.
    activada_ = true;
}

// The "Tipo de Impreso" rows of the model, the stored one chosen (blank: the first), and the list shown.
void Imprimir::ponAdministraciones() {
    const QString numero = modelo();
    const std::optional<records::Campo> guardada = generales::AdministracionModelo(numero);
    // A model without an administration setting leaves the list as it is.
    if (!guardada) return;
    auto& lista = get<forms::ListBox>(QStringLiteral("List1"), 2);
    lista.Clear();
    for (const QString& fila : AdministracionesModelo(numero)) lista.AddItem(fila);
    // The setting is the row's index from 0, written as text by eligeAdministracion; Val turns a
    // blank into 0.
    lista.SetListIndex(int(rt::Val(guardada->lee(libreria_.sesion.RegDatosGenerales))));
    control(QStringLiteral("TipoImpreso")).SetVisible(true);
}

void Imprimir::eligeAdministracion() {
    try {
        const std::optional<records::Campo> guardada = generales::AdministracionModelo(modelo());
        if (!guardada) return;
        const int fila = get<forms::ListBox>(QStringLiteral("List1"), 2).ListIndex();
        // Changes the record in memory; guardaGenerales takes it to disk when the window closes.
        guardada->graba(libreria_.sesion.RegDatosGenerales, QString::number(fila));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void Imprimir::eligePapel() {
    // The same pairing as in onLoad, option 0 for "N". The record does not get it until
    // guardaGenerales.
    TipoPapel = opcion(QStringLiteral("Papel"), 0) ? QStringLiteral("N") : QStringLiteral("C");
}

// The system's printers, the stored one chosen, else the one in use, else the first; the choice fills the
// font list.
void Imprimir::llenaImpresoras() {
    try {
        general::LlenaListaImpresoras(get<forms::ListBox>(QStringLiteral("List1"), 0),
                                      libreria_.impresora().DeviceName(),
                                      generales::NombreImpresora.lee(libreria_.sesion.RegDatosGenerales));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void Imprimir::llenaFuentes() {
    try {
        // Needs the printer list filled and a row chosen first, since the fonts are asked of that
        // printer.
        general::LlenaFuentes(get<forms::ListBox>(QStringLiteral("List1"), 1),
                              general::ImpresoraElegida(get<forms::ListBox>(QStringLiteral("List1"), 0)),
                              libreria_.impresora().FontName(),
                              generales::NombreFuente.lee(libreria_.sesion.RegDatosGenerales));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void Imprimir::onKeyDown(int& keyCode, int shift) {
    // Up from the first box goes to whichever "Pendiente" option is selected. The key is set to 0
    // and the base class is not called, so the same press does not move the focus again.
    if (keyCode == forms::vbKeyUp && INDICE == 1) {
        keyCode = 0;
        control(QStringLiteral("Pendiente"), opcion(QStringLiteral("Pendiente"), 0) ? 0 : 1).SetFocus();
        return;
    }
    VentanaCampos::onKeyDown(keyCode, shift);
}

void Imprimir::onResize() {
    CenterOnScreen();
}

void Imprimir::onUnload(int& cancel) {
    VentanaCampos::onUnload(cancel);
    // The choices of paper and administration are kept even when nothing was printed.
    guardaGenerales();
}

// The paper of the model into the general settings, and the record back to IMPM0999.DAT whole, in one step:
// a write that fails leaves the file as it was, and is said. Settings that could not be read are not
// written over the file.
void Imprimir::guardaGenerales() {
    if (!generalesLeidos_) return;
    store::Sesion& sesion = libreria_.sesion;
    // A model with no paper setting skips this step, and the rest of the record is still written.
    if (const std::optional<records::Campo> papel = generales::TipoPapelModelo(modelo()))
        papel->graba(sesion.RegDatosGenerales, TipoPapel);
    try {
        records::grabaRegistro(sesion.RutaDatos, generales::Fichero, sesion.RegDatosGenerales);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

} // namespace tipral
