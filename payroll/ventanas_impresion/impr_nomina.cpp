/*
 * Runs the payslip print dialog, from filling its controls to sending the pages. Opening sets
 * defaults, then overlays the layout files and, for a payroll run, the choices kept from the run
 * before. The print button branches on the caller's name: two callers print through their own
 * callback, which asks the dialog for an ImpresoraNominas built from the controls, while the
 * others fill a sheet that is printed here. The printer and the kept choices live in the shared
 * EstadoImpresion, so they outlast the dialog.
 */
#include "payroll/ventanas_impresion/impr_nomina.h"

#include "payroll/impresion/hoja_nomina.h"
#include "payroll/impresion/texto_concepto.h"
#include "payroll/ventanas/guarda_nomina.h"
#include "store/records/carga_configuracion.h"
#include "store/records/reg_datos_generales.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/lista_impresoras.h"

#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"

#include <QCoreApplication>

namespace rendak {
namespace {

namespace generales = records::datos_generales;

const general::MarcoEstandar marco{"Impresión de Nóminas multiples", {{"Impresora"}, {"Salir"}}};

// The layouts of the "Impresión" frame and the concept texts of "Texto concepto".
enum Opcion { Blanco, Oficial, Antiguo, Factura, Reducido, Normal };

// Bounds the spin button only; cambiaCopias does not correct a number typed into the box.
constexpr int MaximoCopias = 99999999;

} // namespace

// The session and the printer are held as references into the EstadoImpresion, which must
// therefore outlive the dialog. The call to impresora() creates the printer if no window has asked
// for it yet.
ImprNomina::ImprNomina(EstadoImpresion& impresion)
    : VentanaCampos("ImprNomina", marco, impresion.ventanas), impresion_(impresion),
      sesion_(impresion.ventanas), impresora_(impresion.impresora()) {
    build(QStringLiteral("impr_nomina"));
    std::vector<forms::FieldRow> filas{{.control = "Text1", .index = 0, .figure = general::Entero}}; // copies
    // The paper's size, and the shifts across and down, which may be backwards.
    for (int i = 1; i <= 6; ++i)
        filas.push_back(
            {.control = "Text1", .index = i, .width = 6, .figure = general::FormaCifra{2, i != 3 && i != 4}});
    defineCampos(std::move(filas));
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { imprime(); });
    on("Option1", forms::Evento::Click, [this](forms::EventArgs& a) { eligeModelo(a.index); });
    on("List1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 0) llenaFuentes();
    });
    // Both directions share cambiaCopias, which takes the step with its sign.
    on("Spin", forms::Evento::SpinUp, [this](forms::EventArgs&) { cambiaCopias(1); });
    on("Spin", forms::Evento::SpinDown, [this](forms::EventArgs&) { cambiaCopias(-1); });
}

void ImprNomina::Abre(Llamador llamador) {
    llamador_ = std::move(llamador);
    forms::showModal(*this);
}

void ImprNomina::onLoad() {
    SetMousePointer(11);
    VentanaCampos::onLoad();
    store::Sesion& s = sesion_.sesion;
    try {
        records::CargaConfiguracion(s);
        muestraEmpresaActiva(s);
        control(QStringLiteral("Text1"), 0).setProp("Text", QStringLiteral("1"));
        llenaImpresoras();
        moneda_ = LeeMonedaEmpresa(s);
        cargaParametros();
        // Option1 numbers two independent groups in one run: 0 to 3 are the layouts, 4 and 5 the
        // concept texts. One of each is set, so neither group starts without a choice.
        get<forms::OptionButton>(QStringLiteral("Option1"), Blanco).SetValue(true);
        // Called directly, so the right frame shows whether or not setting the option raises a
        // Click.
        eligeModelo(Blanco);
        get<forms::OptionButton>(QStringLiteral("Option1"), Reducido).SetValue(true);
        // Must come last: it overwrites the defaults and the values read from the layout files,
        // and it checks the kept positions against lists that have to be filled by then.
        if (esCalculo() && impresion_.eleccionCalculo) restablece(*impresion_.eleccionCalculo);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// Events still queued run before the boxes are read for saving. A failure to write is shown but
// does not stop the window from closing, as cancel is left untouched and the base class is still
// called.
void ImprNomina::onUnload(int& cancel) {
    QCoreApplication::processEvents();
    if (guardarAlCerrar_) {
        try {
            guardaParametros();
        } catch (const rt::Error& error) {
            general::MuestraError(error);
        }
    }
    VentanaCampos::onUnload(cancel);
}

// The flag is down just while Unload runs, which is when onUnload looks at it; raising it again
// lets a later ordinary close save the settings.
void ImprNomina::CierraSinGuardar() {
    guardarAlCerrar_ = false;
    Unload();
    guardarAlCerrar_ = true;
}

// The system's printers in its order, each with its position; the general settings' printer is chosen, or
// the one in use, or the first.
void ImprNomina::llenaImpresoras() {
    general::LlenaListaImpresoras(get<forms::ListBox>(QStringLiteral("List1"), 0), impresora_.DeviceName(),
                                  generales::NombreImpresora.lee(sesion_.sesion.RegDatosGenerales));
    // The font list depends on the printer chosen, so it is filled second.
    llenaFuentes();
}

void ImprNomina::llenaFuentes() {
    general::LlenaFuentes(get<forms::ListBox>(QStringLiteral("List1"), 1),
                          general::ImpresoraElegida(get<forms::ListBox>(QStringLiteral("List1"), 0)),
                          impresora_.FontName(),
                          generales::NombreFuente.lee(sesion_.sesion.RegDatosGenerales));
}

QString ImprNomina::rutaParametros(const FormatoParametros& formato) const {
    return ficheroParametros(sesion_.sesion.RutaDatos, formato, sesion_.sesion.empresa().codigo);
}

// The paper and offsets of each layout from the end of its file; a layout the company lacks leaves its
// boxes empty.
void ImprNomina::cargaParametros() {
    const auto carga = [this](const FormatoParametros& formato, int papel, int vertical, int horizontal) {
        const std::optional<AjustesPapel> a = leeAjustesFichero(rutaParametros(formato), formato);
        if (!a) return;
        ponTexto(papel, a->papel);
        ponTexto(vertical, a->vertical);
        ponTexto(horizontal, a->horizontal);
    };
    // The numbers are the boxes for paper, vertical and horizontal shift: the official layout
    // keeps its paper in Text1(3), the invoice one in Text1(4). guardaParametros and ajustes use
    // the same order, and the three must change together.
    carga(ParametrosOficial, 3, 2, 1);
    carga(ParametrosFactura, 4, 6, 5);
}

void ImprNomina::guardaParametros() {
    grabaAjustesFichero(rutaParametros(ParametrosOficial), ParametrosOficial, {texto(3), texto(2), texto(1)});
    grabaAjustesFichero(rutaParametros(ParametrosFactura), ParametrosFactura, {texto(4), texto(6), texto(5)});
}

void ImprNomina::eligeModelo(int opcion) {
    // The Click handler serves the whole Option1 array, so the concept text options 4 and 5 arrive
    // here too; they must not touch the frames.
    if (opcion > Factura) return;
    control(QStringLiteral("FrameCon"), 1).SetVisible(opcion == Factura);
    control(QStringLiteral("FrameCon"), 0).SetVisible(opcion != Factura);
}


void ImprNomina::cambiaCopias(int paso) {
    forms::Control& copias = control(QStringLiteral("Text1"), 0);
    const int n = int(general::ConvierteNumero(copias.prop("Text").toString()));
    // The text is rewritten only if the step stays in range: 1 stepped down stays 1, 2 becomes 1,
    // and 99999999 stepped up stays as it is.
    if ((paso < 0 && n > 1) || (paso > 0 && n < MaximoCopias))
        copias.setProp("Text", QString::number(n + paso));
}

QString ImprNomina::TextoCopias() const {
    return control(QStringLiteral("Text1"), 0).prop("Text").toString();
}

int ImprNomina::Copias() const {
    return int(general::ConvierteNumero(TextoCopias()));
}

bool ImprNomina::PapelEnBlanco() const {
    return get<forms::OptionButton>(QStringLiteral("Option1"), Blanco).Value();
}

AjustesImpresion ImprNomina::ajustes() const {
    const store::Sesion& s = sesion_.sesion;
    const auto& impresoras = get<forms::ListBox>(QStringLiteral("List1"), 0);
    const auto& fuentes = get<forms::ListBox>(QStringLiteral("List1"), 1);
    // The values are positional and follow the order of the fields of AjustesImpresion. With no
    // font chosen the font name goes out empty.
    return {general::ImpresoraElegida(impresoras),
            fuentes.ListIndex() < 0 ? QString() : fuentes.Text(),
            get<forms::OptionButton>(QStringLiteral("Option1"), Reducido).Value(),
            {texto(3), texto(2), texto(1)},
            {texto(4), texto(6), texto(5)},
            moneda_,
            generales::ModoImpresora.lee(s.RegDatosGenerales),
            s.RutaDatos,
            s.empresa().codigo};
}

ImpresoraNominas ImprNomina::Impresora() {
    // The settings are taken at the moment of the call, so a change made in the controls
    // afterwards has no effect until Impresora is called again.
    ajustes_ = ajustes();
    store::Sesion& s = sesion_.sesion;
    return ImpresoraNominas(
        impresora_, ajustes_,
        [&s](const QString& numero) {
            // The catalogue is looked up at the time a concept is printed, not when the printer is
            // built; if its table is not open the text is empty.
            const store::Tabla& catalogo = s.tabla(ranuras::ConceptosNOM);
            return catalogo ? TextoConcepto(*catalogo, numero) : QString();
        },
        [](const QString& aviso) { forms::MsgBox(aviso, forms::vbExclamation); });
}

bool ImprNomina::esCalculo() const {
    return llamador_.nombre == QLatin1String("MCalculoNomina");
}

EleccionImpresion ImprNomina::eleccion() const {
    EleccionImpresion e;
    e.copias = TextoCopias();
    e.impresora = get<forms::ListBox>(QStringLiteral("List1"), 0).ListIndex();
    e.fuente = get<forms::ListBox>(QStringLiteral("List1"), 1).ListIndex();
    // Stops at Factura because the options after it belong to the concept text group, kept
    // separately in reducido.
    for (int o = Blanco; o <= Factura; ++o)
        if (get<forms::OptionButton>(QStringLiteral("Option1"), o).Value()) e.modelo = o;
    e.reducido = get<forms::OptionButton>(QStringLiteral("Option1"), Reducido).Value();
    // Boxes 1 to 6 go to positions 0 to 5, so Text1(3) is parametros[2]; restablece undoes the
    // same shift. Text1(0) holds the copies and is kept apart.
    for (int i = 1; i <= 6; ++i) e.parametros[i - 1] = texto(i);
    return e;
}

void ImprNomina::restablece(const EleccionImpresion& e) {
    control(QStringLiteral("Text1"), 0).setProp("Text", e.copias);
    auto& impresoras = get<forms::ListBox>(QStringLiteral("List1"), 0);
    // The list may be shorter than at the last run: a kept position 4 in a list of three printers
    // is ignored and the printer chosen by llenaImpresoras stays.
    if (e.impresora >= 0 && e.impresora < impresoras.ListCount()) {
        impresoras.SetListIndex(e.impresora);
        // The fonts must be those of the restored printer before the kept font position is
        // applied, or it would point into another printer's list.
        llenaFuentes();
    }
    auto& fuentes = get<forms::ListBox>(QStringLiteral("List1"), 1);
    if (e.fuente >= 0 && e.fuente < fuentes.ListCount()) fuentes.SetListIndex(e.fuente);
    get<forms::OptionButton>(QStringLiteral("Option1"), e.modelo).SetValue(true);
    eligeModelo(e.modelo);
    get<forms::OptionButton>(QStringLiteral("Option1"), e.reducido ? Reducido : Normal).SetValue(true);
    for (int i = 1; i <= 6; ++i) ponTexto(i, e.parametros[i - 1]);
}

void ImprNomina::imprime() {
    // The print lets events through (its messages, the run of the payroll dialog): a press meanwhile starts
    // nothing.
    forms::LongRun run(*this, QStringLiteral("Impresora"), {&control(QStringLiteral("Impresora"))});
    if (!run.started()) return;
    try {
        // Stored before the callback starts, so the choices survive for the next dialog even if
        // the run ends in an error.
        if (esCalculo() && llamador_.imprime) {
            // The run: its selection, then the dialog hides and the run prints each payslip through it.
            impresion_.eleccionCalculo = eleccion();
            llamador_.imprime(*this);
        } else if (llamador_.nombre == QLatin1String("NomImpresion") && llamador_.imprime) {
            llamador_.imprime(*this);
        } else {
            imprimePantalla();
        }
    } catch (const rt::Error& error) {
        // The copies not printed are dropped, and so is the page left half printed: a later print must not
        // send it.
        impresora_.KillDoc();
        general::MuestraError(error);
    }
}

// The payslip on the calling window's screen, once per copy in the layout chosen, as one document; the
// dialog stays open.
void ImprNomina::imprimePantalla() {
    // The sheet is filled once and reused for all the copies; a caller without a carga function
    // prints it as constructed.
    HojaNomina hoja(moneda_, sesion_.sesion.empresa().cambioEuro);
    if (llamador_.carga) llamador_.carga(hoja);
    ImpresoraNominas impresora = Impresora();
    const auto opcion = [this](int i) {
        return get<forms::OptionButton>(QStringLiteral("Option1"), i).Value();
    };
    // The number of copies is read again on each pass. At 0 the body never runs, though the
    // document is still ended below.
    for (int copia = 1; copia <= Copias(); ++copia) {
        if (opcion(Blanco))
            impresora.Blanco(hoja);
        else if (opcion(Oficial))
            impresora.Imp_Parametros(hoja);
        else if (opcion(Antiguo))
            impresora.Imp_Antiguo(hoja);
        else
            impresora.Imp_NomFact(hoja);
    }
    impresion_.TerminaDocumento();
}

} // namespace rendak
