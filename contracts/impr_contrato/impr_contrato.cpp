/*
 * Runs the print dialog from its opening to the print job. Opening resets the library's printing
 * state, shows or hides controls by the caller's name and fills the printer list; a click in that
 * list refills the fonts. The print button checks the boxes and the printer first, then writes the
 * choices into the library's state and hands a reading of the calling window to ImprimeLlamador().
 * Library, session and caller are held by reference, so they must outlive the dialog.
 */
#include "contracts/impr_contrato/impr_contrato.h"

#include "contracts/impr_contrato/modelo_ventana.h"
#include "contracts/impresion/despacho_impresion.h"
#include "general/core/eleccion_impresora.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/lista_impresoras.h"
#include "store/records/carga_configuracion.h"
#include "store/records/reg_datos_generales.h"

#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/text.h"

#include <QCoreApplication>

namespace mudral {
namespace {

namespace generales = records::datos_generales;

// Copias, Basica and TamanoFuente are indexes into the Text1 array. None of them is 0, which
// leaves 0 free for campoActual_ to mean that no box has had the focus.
constexpr int Copias = 1;
constexpr int Basica = 2;
constexpr int TamanoFuente = 7;
constexpr int AyudaImprContrato = 60002;
constexpr int MaximoCopias = 32767;
constexpr int Hourglass = 11;

// Papel(0..3): loose sheets, continuous paper, the pre-printed form, blank sheets.
enum Papel { HojasSueltas, PapelContinuo, PapelImpreso, HojasEnBlanco };

general::MarcoEstandar marco(const QString& llamador) {
    return {llamador == u"MTA2" ? QStringLiteral("Imprimir TA2") : QStringLiteral("Imprimir Contratos"),
            {{"Impresora", QStringLiteral("Imprimir")},
             {"Salir", QStringLiteral(" Regresar al menu anterior  ")}}};
}

bool esDocumento(const QString& nombre) {
    return nombre == u"MFINIQUITO" || nombre == u"MNOTIFIN" || nombre == u"MPRORRO" || nombre == u"MINCENTI";
}

// The documents and the certificate print their copies and nothing else, so they need one at least.
bool pideUnaCopia(const QString& nombre) {
    return esDocumento(nombre) || nombre == u"MCERTEMP";
}

// The copies typed: a whole number from 0 to 32767, blanks around it aside.
std::optional<int> copiasPedidas(const QString& texto) {
    const QString numero = rt::Trim(texto);
    // Five characters at most keep toInt() far from overflow, and the bound below turns away 32768
    // to 99999. Leading zeros count towards the five: "00012" gives 12, "000012" is refused.
    if (numero.isEmpty() || numero.size() > 5) return std::nullopt;
    // Looking at each character refuses signs, which toInt() alone would take: "+3" and "-1" both
    // end here.
    for (const QChar c : numero)
        if (c < u'0' || c > u'9') return std::nullopt;
    const int copias = numero.toInt();
    if (copias > MaximoCopias) return std::nullopt;
    return copias;
}

} // namespace

ImprContrato::ImprContrato(LibreriaImprContrato& libreria, general::SesionLibreria& sesion,
                           const forms::Ventana& llamador)
    : VentanaCampos(QStringLiteral("ImprContrato"), marco(llamador.Name()), sesion), libreria_(libreria),
      sesion_(sesion), llamador_(llamador) {
    build(QStringLiteral("impr_contrato"));
    // Shared by the three boxes. The remembered index tells imprime() where to return the focus
    // and onKeyDown() whether the copies box is the current one.
    const auto actual = [this](forms::Control& caja) { campoActual_ = caja.Index(); };
    defineCampos({
        {.control = "Text1", .index = Copias, .width = 5, .enter = actual},
        {.control = "Text1",
         .index = Basica,
         .width = 1,
         .leave =
             [](forms::Control& caja) {
                 // Leaving the box settles it to one of two values: " s " becomes "S", while an
                 // empty box or any other text becomes "N".
                 const QString respuesta = rt::Trim(caja.prop("Text").toString()).toUpper();
                 caja.setProp("Text", respuesta == u"S" ? respuesta : QStringLiteral("N"));
             },
         .enter = actual},
        {.control = "Text1", .index = TamanoFuente, .width = 2, .enter = actual},
    });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { imprime(); });
    // List1(0) holds the printers and List1(1) the fonts, so only a click in the first refills the
    // second.
    on("List1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 0) llenaFuentes();
    });
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) {
        if (a.index == Basica) teclaBasica(a);
    });
}

void ImprContrato::onLoad() {
    // A new opening starts from nothing chosen; the printers' font object lives on with the library.
    EstadoImprContrato nuevo;
    nuevo.fuenteCompartida = libreria_.estado.fuenteCompartida;
    libreria_.estado = nuevo;
    campo(Copias).SetTabIndex(0);
    campo(Basica).SetTabIndex(1);
    VentanaCampos::onLoad();
    SetHelpContextID(AyudaImprContrato);
    // The header says whose contracts are printed.
    muestraEmpresaActiva(sesion_.sesion);
    // The configuration is loaded first because the steps after it read RegDatosGenerales. The
    // first step that throws is shown to the user and the remaining ones are skipped, but onLoad()
    // still returns normally.
    try {
        records::CargaConfiguracion(sesion_.sesion);
        adaptaAlLlamador();
        aplicaMarcaFuentes(marcaVersion());
        llenaImpresoras();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

bool ImprContrato::esTa2() const {
    return llamador_.Name() == u"MTA2";
}

// Read from the settings record at each call: once on opening, to prepare the fonts, and again
// when printing, to go into the printing state.
QString ImprContrato::marcaVersion() const {
    return generales::ModoImpresora.lee(sesion_.sesion.RegDatosGenerales);
}

void ImprContrato::adaptaAlLlamador() {
    const QString nombre = llamador_.Name();
    // Hiding the box also lifts its check, since ValidaCampo() passes over a box that is not
    // visible.
    const bool sinBasica = esDocumento(nombre) || esTa2();
    control(QStringLiteral("Label1"), Basica).SetVisible(!sinBasica);
    campo(Basica).SetVisible(!sinBasica);
    // The form kind is the certificate's alone; any other window is not shown it, not even empty.
    control(QStringLiteral("Frame3")).SetVisible(nombre == u"MCERTEMP");
}

// The printers in the system's order, the PDF printer last; the general settings' printer is chosen, else
// the one the library prints on, else the first.
void ImprContrato::llenaImpresoras() {
    general::LlenaListaImpresoras(get<forms::ListBox>(QStringLiteral("List1"), 0),
                                  libreria_.impresora().DeviceName(),
                                  generales::NombreImpresora.lee(sesion_.sesion.RegDatosGenerales));
}

// Fills the font list for the printer selected in List1(0), then selects an entry by the library
// printer's font name and the one in the general settings. Errors are shown here and do not reach
// the click handler.
void ImprContrato::llenaFuentes() {
    auto& fuentes = get<forms::ListBox>(QStringLiteral("List1"), 1);
    try {
        const QStringList nombres =
            general::LlenaFuentes(fuentes, get<forms::ListBox>(QStringLiteral("List1"), 0));
        const int elegida =
            general::eligeEntrada(nombres, libreria_.impresora().FontName(),
                                  generales::NombreFuente.lee(sesion_.sesion.RegDatosGenerales));
        // A printer without fonts: there is none to select, which the error box tells.
        fuentes.SetListIndex(elegida < 0 ? 0 : elegida);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// Only "S" and "N" (either case) go into the basic-copy box; any other key empties it.
void ImprContrato::teclaBasica(forms::EventArgs& a) {
    // Capitals are put in before the test, so a typed "s" passes as "S". A key that fails the test
    // is set to 0, which drops it, and the text already in the box goes too.
    if (a.keyAscii == 's') a.keyAscii = 'S';
    if (a.keyAscii == 'n') a.keyAscii = 'N';
    const bool admitida = a.keyAscii == 'S' || a.keyAscii == 'N' || a.keyAscii == forms::vbKeyBack ||
                          a.keyAscii == forms::vbKeyReturn || a.keyAscii == forms::vbKeyShift;
    if (admitida) return;
    a.keyAscii = 0;
    campo(Basica).setProp("Text", QString());
}

void ImprContrato::onKeyDown(int& keyCode, int shift) {
    // The TA.2 form leaves the arrows to the controls.
    if (esTa2()) return;
    // Up from the copies box leads to the paper options: HojasSueltas when it is on, otherwise
    // PapelContinuo, even if a third or fourth option is chosen. Zeroing the key and returning
    // keep the base class from moving the focus as well.
    if (keyCode == forms::vbKeyUp && campoActual_ == Copias) {
        keyCode = 0;
        const bool sueltas = get<forms::OptionButton>(QStringLiteral("Papel"), HojasSueltas).Value();
        control(QStringLiteral("Papel"), sueltas ? HojasSueltas : PapelContinuo).SetFocus();
        return;
    }
    VentanaCampos::onKeyDown(keyCode, shift);
}

// True means that the print must stop, which is why imprime() joins the calls with ||: the first
// empty box is asked for and the second is not looked at. Blanks alone count as empty.
bool ImprContrato::ValidaCampo(int indice) {
    forms::Control& caja = campo(indice);
    if (!caja.Visible()) return false;
    if (!rt::LTrim(caja.prop("Text").toString()).isEmpty()) return false;
    pideCampo(indice);
    return true;
}

void ImprContrato::pideCampo(int indice) {
    campo(indice).SetFocus();
    // Lets the focus change take effect before the message box takes over the input.
    QCoreApplication::processEvents();
    forms::MsgBox(QStringLiteral("Es preciso especificar ") +
                  control(QStringLiteral("Label1"), indice).prop("Caption").toString());
}

void ImprContrato::imprime() {
    if (ValidaCampo(Copias) || ValidaCampo(Basica)) return;
    const std::optional<int> copias = copiasPedidas(texto(Copias));
    // value_or(0) treats an unreadable count like a zero, so MFINIQUITO with "0" or "abc" is sent
    // back to the copies box. A contract model with "0" passes both this test and the next.
    if (pideUnaCopia(llamador_.Name()) && copias.value_or(0) < 1) {
        pideCampo(Copias);
        return;
    }
    if (!copias) {
        campo(Copias).SetFocus();
        forms::MsgBox(QStringLiteral("El número de copias debe ser un número entero entre 0 y 32767."));
        return;
    }
    const auto& impresoras = get<forms::ListBox>(QStringLiteral("List1"), 0);
    if (impresoras.ListIndex() < 0) {
        forms::MsgBox(QStringLiteral("No hay ninguna impresora en la que imprimir."));
        return;
    }
    // The click took the focus to the button; it goes back to the box used last, if there was one.
    if (campoActual_ > 0) campo(campoActual_).SetFocus();
    QCoreApplication::processEvents();
    // Set only after the checks, so none of the early returns leaves the hourglass on.
    SetMousePointer(Hourglass);

    // A reference, not a copy: the choices land in the library's own state, which
    // ImpresoraContratos receives together with the library's printer.
    EstadoImprContrato& estado = libreria_.estado;
    estado.papelContinuo = get<forms::OptionButton>(QStringLiteral("Papel"), PapelContinuo).Value();
    estado.impresora = general::ImpresoraElegida(impresoras);
    estado.indiceFuente = get<forms::ListBox>(QStringLiteral("List1"), 1).ListIndex();
    estado.marcaVersion = marcaVersion();
    ImpresoraContratos impresora(
        libreria_.impresora(), estado, [](const QString& texto) { forms::MsgBox(texto); },
        [](const rt::Error& error) { general::MuestraError(error); });
    // The ModeloVentana temporary lasts until this call ends, so the caller's controls are read as
    // they stand during the print. *copias has a value here because the empty case returned above.
    ImprimeLlamador(
        impresora, ModeloVentana(llamador_),
        {.copias = *copias,
         .basica = rt::Trim(texto(Basica)) == u"S",
         .hojasEnBlanco = get<forms::OptionButton>(QStringLiteral("Papel"), HojasEnBlanco).Value()});
    SetMousePointer(0);
}

} // namespace mudral
