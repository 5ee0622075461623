/*
 * Drives a criteria dialog whose layout comes from a mode looked up once, by the caller's name.
 * The constructor builds the controls and ties their events to handlers; onLoad then sets
 * defaults, applies the mode and fills the printer list. The three criteria rows share one
 * numbering: the value typed sits in box 1, 3 or 5, its companion text in the box one higher, and
 * handlers pass that odd number along. Option choices and the copy count stay in the controls and
 * are read back when needed.
 */
#include "employees/imprgast/imprgast.h"

#include "employees/listados/comprueba_contables.h"
#include "store/records/reg_datos_generales.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/lista_impresoras.h"

#include "platform/forms/buttons.h"
#include "platform/forms/figure_entry.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/long_run.h"
#include "platform/forms/text_box.h"
#include "platform/printer/printer.h"
#include "platform/printer/printer_list.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace obrant {
namespace {

namespace generales = records::datos_generales;
using listados::Marco;

const general::MarcoEstandar marco{"Listados",
                                   {{"Impresora", " Imprimir "}, {"Salir", " Regresar al menu anterior  "}}};

constexpr std::uint32_t Rojo = 0x0000FF;
constexpr std::uint32_t Negro = 0x000000;
// Ceiling for the up arrow of the copies box; cambiaCopias stops stepping once the count reaches
// it.
constexpr int MaximoCopias = 99999999;

// The option frames of the middle of the window, by what a mode shows.
const struct {
    // A bit of the mode's `marcos` mask; ajustaModo shows the frame when the bit is set and hides
    // it otherwise.
    Marco marco;
    const char* nombre;
} marcos[] = {
    {listados::MarcoPapel, "SSFrame2"},         {listados::MarcoMoneda, "SSFrame6"},
    {listados::MarcoTipoListados, "SSFrame11"}, {listados::MarcoConveniosTrabajador, "SSFrame12"},
    {listados::MarcoCopias, "Frame4"},          {listados::MarcoImpresion, "Frame3"},
    {listados::MarcoTextoConcepto, "Frame2"},   {listados::MarcoRelClientes, "SSFrame1"},
    {listados::MarcoRelGastos, "SSFrame3"},     {listados::MarcoRelSaldos, "SSFrame7"},
    {listados::MarcoRelSupuestos, "SSFrame9"},  {listados::MarcoResumen, "SSFrame4"},
    {listados::MarcoExtracto, "SSFrame5"},      {listados::MarcoDesglose, "SSFrame8"},
};

} // namespace

// `llamador` and `sesion` are kept by reference, so both must outlive the dialog. `modo_` is set
// in the initializer list because the body already needs it, for the rows' figures and for
// esContable.
Imprgast::Imprgast(const forms::Ventana& llamador, general::SesionLibreria& sesion)
    : VentanaCampos("Imprgast", marco, sesion), llamador_(llamador), sesion_(sesion),
      modo_(listados::BuscaModo(llamador.Name())) {
    build(QStringLiteral("imprgast"));
    std::vector<forms::FieldRow> filas;
    // Integer division turns the box index into the row's place in the mode: 1, 3 and 5 give 0, 1
    // and 2. The lambdas take `fila` by value because they run long after the loop has ended.
    for (int fila : {1, 3, 5})
        filas.push_back({.control = QStringLiteral("Text1"),
                         .index = fila,
                         .figure = modo_.filas[std::size_t(fila / 2)].cifra,
                         .leave = [this, fila](forms::Control&) { deja(fila); },
                         .enter = [this, fila](forms::Control&) { entra(fila); },
                         .lookup = [this, fila] { consulta(fila); }});
    filas.push_back({.control = QStringLiteral("Text2"), .figure = general::Entero}); // the copies
    defineCampos(std::move(filas));
    // A row the accounting modes read as a code under one relation and as a name or a date under another
    // takes digits only while it is a code.
    for (int fila : {1, 3, 5})
        if (esContable())
            get<forms::TextBox>(QStringLiteral("Text1"), fila).SetCode([this, fila](const QString& texto) {
                // The relation is read at every call, so the rule follows the option chosen at
                // that moment. While the row is a code, "12 4" passes and "12A" does not; an empty
                // text passes too.
                return !listados::CriterioNumerico(modo(), fila, relacion()) ||
                       std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit() || c == u' '; });
            });
    // The lookup images carry the same indexes as their rows' boxes, so the index goes to consulta
    // unchanged.
    on("Image1", forms::Evento::Click, [this](forms::EventArgs& a) { consulta(a.index); });
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaMes(a); });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { imprime(); });
    on("List1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 0) llenaFuentes();
    });
    on("Option1", forms::Evento::Click, [this](forms::EventArgs&) { eligeTipoListado(); });
    on("Option2", forms::Evento::Click, [this](forms::EventArgs&) { eligeMes(); });
    // Both options are blackened first, so that the one clicked ends up as the single red one.
    on("Moneda", forms::Evento::Click, [this](forms::EventArgs& a) {
        for (int i : {0, 1}) control(QStringLiteral("Moneda"), i).SetForeColor(Negro);
        a.control->SetForeColor(Rojo);
    });
    on("Papel", forms::Evento::Click,
       [this](forms::EventArgs& a) { TipoPapel = a.index == 0 ? QStringLiteral("N") : QStringLiteral("C"); });
    // The count follows the option only between 1 and 2: option 1 turns 1 into 2 and option 0
    // turns 2 back into 1. Another count, say 5, was entered on purpose and stays.
    on("Option3", forms::Evento::Click, [this](forms::EventArgs& a) {
        auto& copias = get<forms::TextBox>(QStringLiteral("Text2"));
        const double n = rt::Val(forms::figureText(copias));
        if (a.index == 1 && n == 1) copias.setProp("Text", QStringLiteral("2"));
        if (a.index == 0 && n == 2) copias.setProp("Text", QStringLiteral("1"));
    });
    on("Spin", forms::Evento::SpinUp, [this](forms::EventArgs&) { cambiaCopias(1); });
    on("Spin", forms::Evento::SpinDown, [this](forms::EventArgs&) { cambiaCopias(-1); });
    defineContables();
}

// The order matters: row 1 gets length 0 before ajustaModo, so a mode with its own length replaces
// it, while a window left as designed keeps the 0.
void Imprgast::onLoad() {
    VentanaCampos::onLoad();
    muestraEmpresaActiva(estado());
    campo(1).setProp("MaxLength", 0);
    get<forms::OptionButton>(QStringLiteral("Option1"), 0).SetValue(true);
    control(QStringLiteral("Moneda"), 0).SetForeColor(Rojo);
    ajustaModo();
    llenaImpresoras();
}

// The modes whose criteria rows get the digits-only check in the constructor. A new accounting
// mode has to be added here to receive it.
bool Imprgast::esContable() const {
    switch (modo()) {
    case listados::Modo::MFImMa01:
    case listados::Modo::Mconma01:
    case listados::Modo::Mclima01:
    case listados::Modo::MSaldos:
    case listados::Modo::MSupMa01:
    case listados::Modo::MIngMa01:
    case listados::Modo::MCON09:
        return true;
    default:
        return false;
    }
}

// The rows, lengths, lookups and frames of the mode; a name of no mode leaves the window as designed.
void Imprgast::ajustaModo() {
    if (!modo_.ajusta) return;
    // k counts the mode's rows and `fila` the boxes: k = 2 gives box 5 for the value and box 6 for
    // its name. Name box and lookup image also need the row itself to be visible, so a hidden row
    // leaves neither behind.
    for (int k = 0; k < 3; ++k) {
        const int fila = 1 + 2 * k;
        const listados::FilaCriterio& f = modo_.filas[k];
        control(QStringLiteral("Label1"), fila).setProp("Caption", f.etiqueta);
        campo(fila).setProp("MaxLength", f.longitud);
        for (forms::Control* c : {&control(QStringLiteral("Label1"), fila), &campo(fila)})
            c->SetVisible(f.visible);
        campo(fila + 1).SetVisible(f.visible && f.conNombre);
        control(QStringLiteral("Image1"), fila).SetVisible(f.visible && f.conConsulta);
    }
    for (const auto& m : marcos) control(QLatin1String(m.nombre)).SetVisible(modo_.marcos & m.marco);
    // This frame has no entry in `marcos`, so the mask cannot reach it and it is hidden here for
    // every adjusted mode.
    control(QStringLiteral("SSFrame10")).SetVisible(false);
    // The month's name stands in the middle of its box.
    if (modo() == listados::Modo::MIncidenciasVAR || modo() == listados::Modo::MConTrabajador)
        campo(2).setProp("Alignment", 2);
}

// The general settings' printer and font are chosen, or the ones in use, or the first. With no printer
// installed the lists stay empty: no listing reads them.
void Imprgast::llenaImpresoras() {
    const printer::DevicePtr enUso = printer::defaultPrinter();
    if (!enUso) return;
    // The device in use is passed beside the stored name, to fall back on when the settings'
    // printer cannot be chosen.
    general::LlenaListaImpresoras(get<forms::ListBox>(QStringLiteral("List1"), 0), enUso->deviceName(),
                                  generales::NombreImpresora.lee(estado().RegDatosGenerales));
}

// Depends on the printer selected in the first list, so it runs again on each click there. Errors
// are shown here and go no further, which leaves the dialog open and usable.
void Imprgast::llenaFuentes() {
    try {
        general::LlenaFuentes(get<forms::ListBox>(QStringLiteral("List1"), 1),
                              general::ImpresoraElegida(get<forms::ListBox>(QStringLiteral("List1"), 0)),
                              printer::Printer(printer::defaultPrinter()).FontName(),
                              generales::NombreFuente.lee(estado().RegDatosGenerales));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// "Por Conceptos" asks for an agreement and its category, "Por Convenios" for a range of agreements.
void Imprgast::eligeTipoListado() {
    // Option 1 is read whichever option raised the click, so one handler serves the whole array.
    const bool porConceptos = get<forms::OptionButton>(QStringLiteral("Option1"), 1).Value();
    control(QStringLiteral("Label1"), 1)
        .setProp("Caption", porConceptos ? QStringLiteral("  Convenio") : QStringLiteral("  De Convenio"));
    control(QStringLiteral("Label1"), 3)
        .setProp("Caption", porConceptos ? QStringLiteral("  Categoría") : QStringLiteral("  A Convenio"));
    // Boxes 1 to 4 are the first two rows with their names; what they held belonged to the old
    // captions. The third row is not touched.
    for (int i = 1; i <= 4; ++i) ponTexto(i, QString());
}

// The month row shows only for the listing of one month; what it holds stays.
void Imprgast::eligeMes() {
    const bool porMes = get<forms::OptionButton>(QStringLiteral("Option2"), 1).Value();
    for (forms::Control* c :
         {&control(QStringLiteral("Label1"), 1), &campo(1), &campo(2), &control(QStringLiteral("Image1"), 1)})
        c->SetVisible(porMes);
}

// `paso` is 1 or -1. Going down stops at 1; a box that reads as 0 goes up to 1 and ignores the
// down arrow.
void Imprgast::cambiaCopias(int paso) {
    auto& copias = get<forms::TextBox>(QStringLiteral("Text2"));
    const double n = rt::Val(forms::figureText(copias));
    if ((paso < 0 && n > 1) || (paso > 0 && n < MaximoCopias))
        copias.setProp("Text", QString::number(qint64(n) + paso));
}

// `keyCode` is a reference: setting it to 0 tells the code that runs afterwards that the key is
// used up.
void Imprgast::onKeyDown(int& keyCode, int shift) {
    // After a print, or from the first row, Up goes to the paper chosen; the control that had the focus
    // makes nothing of the key.
    if (keyCode == forms::vbKeyUp && UltimaFila == 1) {
        // With the paper frame hidden the focus stays where it is, yet the key is still swallowed.
        // When loose sheets are not chosen, the focus goes to option 1.
        if (control(QStringLiteral("SSFrame2")).Visible()) {
            const bool sueltas = get<forms::OptionButton>(QStringLiteral("Papel"), 0).Value();
            control(QStringLiteral("Papel"), sueltas ? 0 : 1).SetFocus();
        }
        keyCode = 0;
        return;
    }
    VentanaCampos::onKeyDown(keyCode, shift);
    // The active control is asked for after the base class has handled the key, so the row is the
    // one focused by then. A key the base class set to 0 is not handled a second time.
    const forms::Control* activo = ActiveControl();
    if (keyCode && activo && activo->Name() == QLatin1String("Text1")) tecla(activo->Index(), keyCode);
}

} // namespace obrant
