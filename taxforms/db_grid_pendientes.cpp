/*
 * Drives a grid window that sorts, prints and finally discards the rows of a work table. The
 * constructor ties the order, print and exit buttons to the methods below, which work on the
 * recordset the opener has put in the data control. The visibility of the Nombre option splits the
 * behaviour: while it shows, activation marks the current order and printing asks for a range;
 * once hidden, printing sends out the whole grid. An rt::Error raised while sorting, printing or
 * emptying the table is caught here and shown.
 */
#include "taxforms/db_grid_pendientes.h"

#include "taxforms/asigna_tooltip_modelo.h"
#include "taxforms/listados/listado_190.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/relaciones.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/lista_impresoras.h"
#include "lookup/core/listing_grid.h"
#include "lookup/core/recordset_rows.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_control.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/screen.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/printer/printer.h"

#include <QSignalBlocker>

namespace fiscarn {
namespace {

namespace generales = records::datos_generales;

} // namespace

DbGridPendientes::DbGridPendientes(ModuloFiscarn& modulo)
    : Ventana(QStringLiteral("DbGridPendientes")), modulo_(modulo) {
    build(QStringLiteral("db_grid_pendientes"));
    lookup::prepareListingWindow(*this, grid(), data());
    on("Codigo", forms::Evento::Click, [this](forms::EventArgs&) { ordena(lookup::kOrderByCode); });
    on("Nombre", forms::Evento::Click, [this](forms::EventArgs&) { ordena(lookup::kOrderByName); });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { Imprimir(); });
    on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { Salir(); });
    // Each handler keeps its own copy of the text, since it outlives the constructor's arguments.
    // The bar's top is read at every mouse move, so it is the present one.
    const auto ayuda = [this](const QString& texto) {
        return [this, texto](forms::EventArgs& a) {
            float y = float(control("barra").Top());
            AsignaToolTipModelo(texto, y, *a.control);
        };
    };
    on("Impresora", forms::Evento::MouseMove, ayuda(QStringLiteral(" Impresión del listado ")));
    on("Salir", forms::Evento::MouseMove, ayuda(QStringLiteral(" Salir ")));
}

forms::DataGrid& DbGridPendientes::grid() const {
    return get<forms::DataGrid>("DBGrid1");
}

forms::Data& DbGridPendientes::data() const {
    return get<forms::Data>("Data1");
}

void DbGridPendientes::setTitulo(const QString& titulo) {
    get<forms::Panel>("Titulo").SetCaption(titulo);
    setFallbackTitle(titulo);
}

// The panel is where the title is kept: the range window's caption and the printed heading both
// read it back through this method.
QString DbGridPendientes::titulo() const {
    return get<forms::Panel>("Titulo").Caption();
}

void DbGridPendientes::setSubtitulo(const QString& subtitulo) {
    auto& panel = get<forms::Panel>("SSPanel1");
    panel.SetCaption(subtitulo);
    panel.SetVisible(true);
}

void DbGridPendientes::ocultaOrden() {
    control("Nombre").SetVisible(false);
    control("Codigo").SetVisible(false);
}

bool DbGridPendientes::porNombre() const {
    return get<forms::OptionButton>("Nombre").Value();
}

void DbGridPendientes::onLoad() {
    Move(Left(), Top(), kAncho, forms::ScreenHeight());
    grid().SetWidth(Width());
    const auto& panel = control("SSPanel2");
    const auto& banner = control("AniGIF1");
    const int barra = control("barra").Height();
    // Positions are relative to the container, so the offsets are added up: the bar at the foot of
    // a window as tall as the screen, then the panel, then the banner. The width keeps the
    // banner's left margin on both sides: a panel 3000 wide with a margin of 100 leaves 2800.
    banner_.coloca(*this, QRect(banner.Left() + panel.Left(),
                                forms::ScreenHeight() - barra + panel.Top() + banner.Top() / 2,
                                panel.Width() - 2 * banner.Left(), banner.Height()));
}

void DbGridPendientes::onResize() {
    CenterOnScreen();
}

void DbGridPendientes::onActivate() {
    if (!data().Recordset() || !control("Nombre").Visible()) return;
    const bool porCodigo =
        data().Recordset()->Index().compare(lookup::kOrderByCode, Qt::CaseInsensitive) == 0;
    auto& elegida = get<forms::OptionButton>(porCodigo ? "Codigo" : "Nombre");
    // Signals stay blocked while the option is set, so that showing the current order does not act
    // as a click and sort the rows again.
    const QSignalBlocker quieta(&elegida);
    elegida.SetValue(true);
}

void DbGridPendientes::onKeyPress(int& keyAscii) {
    lookup::listingKeyPress(*this, keyAscii, [this] { Salir(); });
}

void DbGridPendientes::onUnload(int&) {
    banner_.quita(*this);
}

void DbGridPendientes::ordena(const QString& indice) {
    try {
        lookup::orderListing(data(), indice);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void DbGridPendientes::Salir() {
    Hide();
    // Pending events run here, so the window can leave the screen before the work that follows.
    forms::DoEvents();
    Unload();
    try {
        // The table is emptied only after the window with the bound grid is unloaded. The window
        // object must still exist at this point, since modulo_ is read from it.
        listados::VaciaPendientes(modulo_.sesion.tablaAbierta(ranuras::PendientesMensual));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void DbGridPendientes::Imprimir() {
    if (control("Nombre").Visible())
        imprimeRango();
    else
        imprimeListado();
}

void DbGridPendientes::imprimeRango() {
    Relaciones relaciones(modulo_, *this);
    try {
        relaciones.Load();
        relaciones.SetCaption(titulo());
        // The search is case-sensitive: "Listado de empresas" switches the range window to company
        // codes of up to five characters, "Listado de Empresas" does not.
        if (titulo().contains(QLatin1String("empresas"))) {
            relaciones.get<forms::Label>("Label1", 0).SetCaption(QStringLiteral("Empresas"));
            for (int i : {1, 3}) {
                auto& codigo = relaciones.get<forms::TextBox>("Text1", i);
                codigo.SetMaxLength(5);
                codigo.SetWidth(1000);
                codigo.SetFigure(general::Entero);
            }
        }
        forms::showModal(relaciones);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

lookup::ListingLayout DbGridPendientes::diseno() const {
    lookup::ListingLayout diseno;
    diseno.title = titulo();
    // The subtitle is printed only if its panel is showing, which setSubtitulo sees to.
    if (control("SSPanel1").Visible()) diseno.subtitle = get<forms::Panel>("SSPanel1").Caption();
    diseno.columns = lookup::gridColumns(grid());
    return diseno;
}

// The printer, the font and the paper come from the listing window that opened the grid.
void DbGridPendientes::imprimeListado() {
    if (!data().Recordset()) return;
    SetMousePointer(11);
    try {
        // Raising inside the try sends a missing listing window or printer through the same
        // message as a printing error, and then on to the line that restores the pointer.
        if (!modulo_.FormularioModelo) rt::raise(91);
        const forms::Ventana& listado = *modulo_.FormularioModelo;
        lookup::ListingPrintSettings ajustes;
        ajustes.device = general::ImpresoraElegida(listado.get<forms::ListBox>("List1", 0));
        if (!ajustes.device) rt::raise(484);
        ajustes.fontName = listado.get<forms::ListBox>("List1", 1).Text();
        ajustes.linesPerPage = generales::LineasPapel.lee(modulo_.sesion.RegDatosGenerales);
        ajustes.looseSheets = listado.get<forms::OptionButton>("Papel", 0).Value();
        ajustes.askNewSheet = lookup::askNewSheet;
        ajustes.keepPaperSize = generales::ModoImpresora.lee(modulo_.sesion.RegDatosGenerales) == "3.10";
        lookup::RecordsetListingRows filas(data().Recordset());
        printer::Printer impresora;
        lookup::printListing(impresora, diseno(), filas, ajustes);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

} // namespace fiscarn
