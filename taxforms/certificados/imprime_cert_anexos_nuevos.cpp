/*
 * Collects the choices for a print run in two stages and then drives it. The visibility of the
 * signature panel is the stage: while it is hidden, the print command checks the company range and
 * shows it; while it is visible, the command closes it, gathers the boxes into a request and calls
 * ImprimeCertificados, whose callback sends each finished layout to ImprimePagina. The boxes are
 * one numbered array: company bounds in 1 and 3, payee bounds in 5 and 6, the signature from 7 and
 * the contributions in 12. Blank payee bounds are completed when their box is left, so the request
 * depends on those leave steps.
 */
#include "taxforms/certificados/imprime_cert_anexos_nuevos.h"

#include "taxforms/asigna_tooltip_modelo.h"
#include "taxforms/certificados/impresion_certificados.h"
#include "taxforms/certificados/imprime_pagina.h"
#include "taxforms/certificados/modelo_certificado.h"
#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/rango_empresas.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/lista_impresoras.h"
#include "store/records/carga_configuracion.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/ranuras.h"

#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "platform/files/folders.h"
#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/text_box.h"
#include "platform/printer/printer.h"
#include "platform/printer/printer_list.h"
#include "platform/runtime/text.h"
#include "platform/system/help.h"

namespace fiscarn {
namespace {

namespace generales = records::datos_generales;

constexpr std::uint32_t kBlanco = 0x00FFFFFF;
constexpr std::uint32_t kGris = 0x00808080;
constexpr int Reloj = 11;
constexpr int AyudaCertificados = 4006;
constexpr int Cajas = 12;
constexpr int Firma = 7; // Text1(7) to Text1(11): place, day, month, year, signer
constexpr int Firmante = 11;
constexpr int PlanesPensiones = 12;
// The run's Seek passes six values for this index, and its grouping needs the records of one payee
// of a company to follow one another in this order.
constexpr const char* IndicePerceptores = "Icampo0_1_2_3_4_5";

} // namespace

ImprimeCertAnexosNuevos::ImprimeCertAnexosNuevos(ModuloFiscarn& modulo)
    : Ventana(QStringLiteral("ImprimeCertAnexosNuevos")), modulo_(modulo) {
    build(QStringLiteral("imprime_cert_anexos_nuevos"));
    SetCaption(QStringLiteral("Impresión de certificados de retenciones"));
    SetBorderStyle(3);
    SetKeyPreview(true);
    // The companies' codes, the signature's day and year and the pension plans' amount are figures.
    std::vector<forms::FieldRow> filas;
    // The rows are added in box order, so box i is at position i - 1; figura below depends on
    // that.
    for (int i = 1; i <= Cajas; ++i)
        filas.push_back({.control = "Text1",
                         .index = i,
                         .leave =
                             [this](forms::Control& caja) {
                                 caja.SetBackColor(kGris);
                                 saleCaja(caja.Index());
                             },
                         .enter =
                             [this](forms::Control& caja) {
                                 caja.SetBackColor(kBlanco);
                                 CampoActual = caja.Index();
                             }});
    const auto figura = [&](int caja, const rt::Figure& cifra) {
        filas[std::size_t(caja - 1)].figure = cifra;
    };
    for (const int codigo : {1, 3}) figura(codigo, general::Entero);
    figura(Firma + 1, general::Dia);    // the day
    figura(Firma + 3, general::Entero); // the year
    figura(PlanesPensiones, general::Importe);
    // The rows are moved into the table here, so the figure formats must be set before this point.
    cajas_ = std::make_unique<forms::FieldTable>(*this, std::move(filas));
    // MouseDown arrives before Click, so the button pressed has already set OrdenConsulta when the
    // click opens the lookup: 0 for the right button, 1 for another.
    on("Image1", forms::Evento::MouseDown,
       [this](forms::EventArgs& a) { modulo_.OrdenConsulta = a.button == forms::vbRightButton ? 0 : 1; });
    on("Image1", forms::Evento::Click, [this](forms::EventArgs& a) { consulta(a.index); });
    on("List1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 0) llenaFuentes();
    });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { Imprimir(); });
    on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { salir(); });
    const auto ayuda = [](forms::EventArgs& a) {
        float y = 0;
        AsignaToolTipModelo({}, y, *a.control);
    };
    on("Impresora", forms::Evento::MouseMove, ayuda);
    on("Salir", forms::Evento::MouseMove, ayuda);
}

ImprimeCertAnexosNuevos::~ImprimeCertAnexosNuevos() = default;

void ImprimeCertAnexosNuevos::onLoad() {
    for (int i = 1; i <= Cajas; ++i) control(QStringLiteral("Text1"), i).SetTabIndex(i - 1);
    records::CargaConfiguracion(modulo_.sesion);
    const auto& panel = control(QStringLiteral("SSPanel1"), 0);
    const auto& animacion = control(QStringLiteral("AniGIF1"));
    banner_.coloca(*this, QRect(panel.Left() + animacion.Left(), panel.Top() + animacion.Top(),
                                panel.Width() - 2 * animacion.Left(), animacion.Height()));
    sys::help().setHelpFile(files::programFolder() + QStringLiteral("Tribel.hlp"));
    SetHelpContextID(AyudaCertificados);
    CenterOnScreen();
    // The run seeks on the table's current index without setting one, so it must be in force
    // before the first print.
    modulo_.sesion.tablaAbierta(ranuras::Man190).setIndex(IndicePerceptores);
    dao::DBEngine::Idle();
    forms::DoEvents();
    // No printer installed raises here: the library entry reports it and the window does not open.
    const printer::DevicePtr enUso = printer::defaultPrinter();
    general::LlenaListaImpresoras(get<forms::ListBox>(QStringLiteral("List1"), 0),
                                  enUso ? enUso->deviceName() : QString(),
                                  generales::NombreImpresora.lee(modulo_.sesion.RegDatosGenerales));
}

void ImprimeCertAnexosNuevos::onUnload(int&) {
    // The table belongs to the session and outlives the window, so it is left on this index. An
    // error is shown instead of passed on, so that the banner is still removed.
    try {
        modulo_.sesion.tablaAbierta(ranuras::Man190).setIndex(IndicePerceptores);
        dao::DBEngine::Idle();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    banner_.quita(*this);
}

void ImprimeCertAnexosNuevos::onKeyDown(int& keyCode, int) {
    if (keyCode == forms::vbKeyUp || keyCode == forms::vbKeyDown) {
        tabToNext(keyCode == forms::vbKeyUp);
        // A cleared key code means the key is used up, so the focused control does not act on it
        // as well.
        keyCode = 0;
        return;
    }
    const forms::Control* activo = ActiveControl();
    if (keyCode == forms::vbKeyF2 && activo && activo->Name() == u"Text1" && activo->Index() >= 1 &&
        activo->Index() <= 4) {
        keyCode = 0;
        // The lookup goes by the odd box of each pair: F2 in box 2 looks up for box 1, and in box
        // 4 for box 3.
        consulta(activo->Index() <= 2 ? 1 : 3);
    }
}

void ImprimeCertAnexosNuevos::onKeyPress(int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn) {
        keyAscii = 0;
        const forms::Control* activo = ActiveControl();
        const int caja = activo && activo->Name() == u"Text1" ? activo->Index() : 0;
        // Enter prints from the last box in use: 12 while Frame2 shows, 11 while it is hidden. In
        // the other boxes it only moves on.
        const bool ultimaCaja =
            caja == PlanesPensiones || (caja == Firmante && !control(QStringLiteral("Frame2")).Visible());
        if (ultimaCaja)
            Imprimir();
        else
            tabToNext(false);
    } else if (keyAscii == forms::vbKeyEscape) {
        keyAscii = 0;
        // Escape goes back one stage: from the signature panel to the selection, and from the
        // selection out of the window.
        if (firmando())
            cierraFirma();
        else
            salir();
    }
}

Anexo ImprimeCertAnexosNuevos::anexo() const {
    if (get<forms::OptionButton>(QStringLiteral("AnexoII")).Value()) return Anexo::II;
    if (get<forms::OptionButton>(QStringLiteral("AnexoIII")).Value()) return Anexo::III;
    return Anexo::I;
}

bool ImprimeCertAnexosNuevos::firmando() const {
    return control(QStringLiteral("firma")).Visible();
}

void ImprimeCertAnexosNuevos::Imprimir() {
    // The run lets events through (its loose-sheet prompts): a press or an Enter meanwhile starts nothing,
    // and Escape closes nothing until it ends.
    forms::LongRun run(*this, QStringLiteral("Impresora"), {&control(QStringLiteral("Impresora"))},
                       forms::LongRun::Closing::Refused);
    if (!run.started()) return;
    SetMousePointer(Reloj);
    const auto codigo = [this](int i) { return get<forms::TextBox>(QStringLiteral("Text1"), i).Text(); };
    // Both company codes must be other than zero, on the second press as well as on the first.
    if (general::ConvierteNumero(codigo(1)) == 0 || general::ConvierteNumero(codigo(3)) == 0) {
        forms::MsgBox(QStringLiteral("Faltan Datos. Es preciso especificar:\rDe Empresa:\rA Empresa:"));
        forms::Control& caja = control(QStringLiteral("Text1"), CampoActual);
        if (caja.canTakeFocus()) caja.SetFocus();
    } else if (!firmando()) {
        // When the range check fails the panel stays closed, and the next press checks again.
        if (CompruebaRangoEmpresas(modulo_, *this, 1, 3)) abreFirma();
    } else {
        imprimeCertificados();
    }
    SetMousePointer(0);
}

void ImprimeCertAnexosNuevos::abreFirma() {
    // The panel is made visible before its first box is given the focus, and Picture2 is hidden
    // only after that. cierraFirma keeps the same order the other way round: show, move the focus,
    // hide.
    control(QStringLiteral("firma")).SetVisible(true);
    control(QStringLiteral("Text1"), Firma).SetFocus();
    control(QStringLiteral("Picture2")).SetVisible(false);
    if (anexo() != Anexo::I) return;
    // The contributions go on the certificate of one payee of one company.
    const auto texto = [this](int i) { return get<forms::TextBox>(QStringLiteral("Text1"), i).Text(); };
    // Emptied at each opening for annex I, so that an amount typed for an earlier payee does not
    // reach this run. AsignaFirma writes it on every certificate, which is why it is asked for
    // only when the ranges name a single one.
    get<forms::TextBox>(QStringLiteral("Text1"), PlanesPensiones).SetText(QString());
    // Equal bounds in both ranges show the frame. Payee bounds of twelve "0" and twelve "z", as
    // saleCaja fills them in, hide it even for a single company.
    control(QStringLiteral("Frame2")).SetVisible(texto(1) == texto(3) && texto(5) == texto(6));
}

void ImprimeCertAnexosNuevos::cierraFirma() {
    control(QStringLiteral("Picture2")).SetVisible(true);
    control(QStringLiteral("Text1"), 1).SetFocus();
    control(QStringLiteral("firma")).SetVisible(false);
}

ModeloCertificado& ImprimeCertAnexosNuevos::modelo(Anexo anexo) {
    // The annexes count from 1 and the slots from 0, so annex III is in slot 2. A layout is loaded
    // the first time its annex is printed.
    std::unique_ptr<ModeloCertificado>& modelo = modelos_.at(static_cast<std::size_t>(anexo) - 1);
    if (!modelo) {
        modelo = std::make_unique<ModeloCertificado>(anexo);
        modelo->Load();
    }
    return *modelo;
}

void ImprimeCertAnexosNuevos::imprimeCertificados() {
    // The window is back at the selection stage before the run starts, so the next press begins
    // with the range check again. The boxes of the closed panel keep their texts, which are read
    // below.
    cierraFirma();
    const auto texto = [this](int i) { return get<forms::TextBox>(QStringLiteral("Text1"), i).Text(); };
    // The values go by position and must follow the order of the fields of PeticionCertificados.
    // Boxes 2 and 4 are not part of the request.
    PeticionCertificados peticion{
        anexo(), texto(1), texto(3), texto(5), texto(6), {}, texto(PlanesPensiones)};
    for (int i = 0; i < int(peticion.firma.size()); ++i) peticion.firma[i] = texto(Firma + i);
    ModeloCertificado& hoja = modelo(peticion.anexo);
    forms::DoEvents();
    // Set at each run, because the layout is kept from one run to the next and the year in use may
    // differ by then.
    hoja.SetEjercicio(QStringLiteral("Datos correspondientes al ejercicio ") +
                      EjercicioEnUso(modulo_.sesion));

    // Also filled by position, in the order of the fields of AjustesPagina. The last value is the
    // place of the chosen line in the font list, not the name of the font.
    const AjustesPagina ajustes{
        peticion.anexo,
        get<forms::OptionButton>(QStringLiteral("Blanco")).Value(),
        get<forms::OptionButton>(QStringLiteral("Papel"), 0).Value(),
        general::ConvierteNumero(generales::LineasPapel.lee(modulo_.sesion.RegDatosGenerales)),
        general::ImpresoraElegida(get<forms::ListBox>(QStringLiteral("List1"), 0)),
        get<forms::ListBox>(QStringLiteral("List1"), 1).ListIndex(),
    };
    const PreguntaHoja pregunta = [](const QString& aviso) {
        return forms::MsgBox(aviso, forms::vbOKCancel + forms::vbExclamation,
                             QStringLiteral("Impresión hojas sueltas")) == forms::vbOK;
    };
    // One document for the run: what printed before an error is sent all the same.
    printer::Printer impresora(ajustes.impresora ? ajustes.impresora : printer::defaultPrinter());
    int certificados = 0;
    try {
        ImprimeCertificados(modulo_, peticion, hoja.cajas(), [&](const QString& destinatario) {
            // Counted before the sheet prompt, and the answer of ImprimePagina is not used: a
            // Cancel skips that certificate only, the run goes on to the next, and the notice of
            // an empty run does not appear.
            ++certificados;
            ImprimePagina(impresora, hoja.modelo(), ajustes, DesplazamientoTag, destinatario, pregunta);
        });
        if (certificados == 0) avisaSinCertificados(peticion);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // This try is separate so that the document is also ended after a failed run, and so that an
    // error in ending it is reported too.
    try {
        impresora.EndDoc();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The four bounds go into the text in a single arg call, so a "%1" inside a bound is not taken for
// a place to fill.
void ImprimeCertAnexosNuevos::avisaSinCertificados(const PeticionCertificados& peticion) {
    // A bound left blank is named so: it is what most often leaves the run without a payee.
    forms::MsgBox(
        QStringLiteral("No se ha impreso ningún certificado: ningún perceptor de las empresas %1 a %2 "
                       "con NIF de %3 a %4 tiene importes en este certificado.")
            .arg(LimiteRango(peticion.deEmpresa), LimiteRango(peticion.aEmpresa),
                 LimiteRango(peticion.dePerceptor), LimiteRango(peticion.aPerceptor)),
        forms::vbInformation);
}

void ImprimeCertAnexosNuevos::saleCaja(int indice) {
    auto& caja = get<forms::TextBox>(QStringLiteral("Text1"), indice);
    try {
        switch (indice) {
        case 1:
        case 3:
            // A code that is not accepted brings the focus back to its box, provided the window is
            // visible and the box can take it.
            if (!SaleCodigoEmpresa(modulo_, caja, get<forms::TextBox>(QStringLiteral("Text1"), indice + 1),
                                   indice == 3) &&
                isVisible() && caja.canTakeFocus())
                caja.SetFocus();
            break;
        case 5:
            // Blank payee bounds open the range: twelve "0" below and twelve "z" above, since
            // letters sort after digits. A box that is never left keeps its blank, and in cuenta
            // an empty upper bound admits no payee number except an empty one.
            if (rt::Trim(caja.Text()).isEmpty()) caja.SetText(QString(12, u'0'));
            break;
        case 6:
            if (rt::Trim(caja.Text()).isEmpty()) caja.SetText(QString(12, u'z'));
            break;
        default:
            break;
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void ImprimeCertAnexosNuevos::consulta(int imagen) {
    try {
        // The box the lookup's move of the focus leaves is checked like any other: a code typed there
        // before the lookup is completed, not left as typed.
        ConsultaEmpresas(modulo_, get<forms::TextBox>(QStringLiteral("Text1"), imagen),
                         get<forms::TextBox>(QStringLiteral("Text1"), imagen + 1));
        // Each lookup fills a pair of boxes and moves on to the one after it: image 1 fills boxes
        // 1 and 2 and goes to 3, image 3 fills 3 and 4 and goes to 5.
        forms::Control& siguiente = control(QStringLiteral("Text1"), imagen + 2);
        if (siguiente.Visible()) siguiente.SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The page printer takes the font as a position among the chosen printer's fonts, so the list must
// be filled again whenever the printer changes.
void ImprimeCertAnexosNuevos::llenaFuentes() {
    general::LlenaFuentesListado(get<forms::ListBox>(QStringLiteral("List1"), 1),
                                 get<forms::ListBox>(QStringLiteral("List1"), 0),
                                 modulo_.sesion.RegDatosGenerales);
}

void ImprimeCertAnexosNuevos::salir() {
    // Events already waiting are handled while the window still exists.
    forms::DoEvents();
    Unload();
}

} // namespace fiscarn
