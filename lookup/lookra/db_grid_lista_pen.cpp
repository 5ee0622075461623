/*
 * Runs the listing window: the constructor wires the controls, loading sizes the window and fills
 * the printer list, and activation puts the shown table in the order of the chosen option. The
 * table travels through the data control, where bind puts it and from where activation and
 * printing take it back. Settings come from the library state, held by reference, which must
 * outlive the window. When that state holds a pending request, loading builds the listing itself;
 * otherwise the owner binds a table after Load.
 */
#include "lookup/lookra/db_grid_lista_pen.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/lista_impresoras.h"
#include "lookup/core/listing_grid.h"
#include "lookup/core/recordset_rows.h"
#include "lookup/lookra/lookra_state.h"
#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_control.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/printer/printer_list.h"
#include "store/records/carga_configuracion.h"
#include "store/records/reg_datos_generales.h"

#include <QSignalBlocker>

namespace lookup {
namespace {

namespace generales = records::datos_generales;

} // namespace

DbGridListaPen::DbGridListaPen(LookraState& state)
    : Ventana(QStringLiteral("DbGridListaPen")), state_(state) {
    // The controls looked up by name below belong to the form built here, so this comes before any
    // get or on.
    build(QStringLiteral("db_grid_lista_pen"));
    prepareListingWindow(*this, grid(), data());
    // A line high, the printer and font lists have no room for a scroll bar under their line: a long name is
    // cut at the list's edge.
    for (int i : {0, 1}) get<forms::ListBox>("List1", i).setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The control names run opposite to their orders: "Nombre" sorts by code and "Codigo" by name.
    // GTabla captions them to match, so swapping one place alone would make the captions lie.
    on("Nombre", forms::Evento::Click, [this](forms::EventArgs&) { applyOrder(kOrderByCode); });
    on("Codigo", forms::Evento::Click, [this](forms::EventArgs&) { applyOrder(kOrderByName); });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { Imprimir(); });
    on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { Salir(); });
    // List1 is a control array: index 0 lists printers and index 1 fonts. A click on a printer
    // refills the fonts, while a click on a font changes nothing else.
    on("List1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 0) fillFonts();
    });
    const auto tooltip = [this](const QString& text) {
        return [this, text](forms::EventArgs& a) {
            // Read at each mouse move, because onLoad resizes the window after these handlers are
            // made.
            float y = float(control("barra").Top());
            general::AsignaToolTip(text, y, *a.control, *this);
        };
    };
    on("Impresora", forms::Evento::MouseMove, tooltip(QStringLiteral(" Impresión del listado ")));
    on("Salir", forms::Evento::MouseMove, tooltip(QStringLiteral(" Salir ")));
}

forms::DataGrid& DbGridListaPen::grid() const {
    return get<forms::DataGrid>("DBGrid1");
}

forms::Data& DbGridListaPen::data() const {
    return get<forms::Data>("Data1");
}

void DbGridListaPen::bind(std::shared_ptr<dao::Recordset> table) {
    data().SetRecordset(std::move(table));
}

std::shared_ptr<dao::Recordset> DbGridListaPen::shown() const {
    return data().Recordset();
}

void DbGridListaPen::setTitle(const QString& title) {
    get<forms::Panel>("Titulo").SetCaption(title);
    setFallbackTitle(title);
}

void DbGridListaPen::onLoad() {
    // The settings must be fresh before fillPrinters, which works from the general-data record
    // they fill.
    records::CargaConfiguracion(state_.sesion);
    Move(Left(), Top(), kWidth, forms::ScreenHeight());
    CenterOnScreen();
    // Has to precede the pending listing, whose columns are laid out for this grid width.
    grid().SetWidth(Width());
    if (state_.pending.present()) GeneraListadoPendientes();
    fillPrinters();
}

void DbGridListaPen::onActivate() {
    // Hidden order options mean that the table keeps the order it came with, as a report does.
    if (!shown() || !control("Nombre").Visible()) return;
    // Activation can come again while the window is open, so an order by name is kept; any other
    // index, or none, becomes the order by code.
    const bool byName = shown()->Index().compare(kOrderByName, Qt::CaseInsensitive) == 0;
    auto& chosen = get<forms::OptionButton>(byName ? "Codigo" : "Nombre");
    {
        // Setting the option would otherwise fire its Click handler as well. With it silenced, the
        // call below applies the order once, even when the option was already on.
        const QSignalBlocker quiet(&chosen);
        chosen.SetValue(true);
    }
    applyOrder(byName ? kOrderByName : kOrderByCode);
}

void DbGridListaPen::onKeyPress(int& keyAscii) {
    listingKeyPress(*this, keyAscii, [this] { Salir(); });
}

void DbGridListaPen::applyOrder(const QString& index) {
    orderListing(data(), index);
}

void DbGridListaPen::Salir() {
    Hide();
    // Lets the hiding reach the screen before the window is unloaded.
    forms::DoEvents();
    Unload();
    forms::DoEvents();
}

void DbGridListaPen::fillPrinters() {
    general::LlenaImpresorasListado(get<forms::ListBox>("List1", 0), state_.sesion.RegDatosGenerales);
}

void DbGridListaPen::fillFonts() {
    general::LlenaFuentesListado(get<forms::ListBox>("List1", 1), get<forms::ListBox>("List1", 0),
                                 state_.sesion.RegDatosGenerales);
}

void DbGridListaPen::GeneraListadoPendientes() {
    try {
        // The qualifier is needed: the member function of the same name hides the free function.
        const auto listing =
            lookup::GeneraListadoPendientes(state_.pending, state_.sesion.MiT, grid().Width());
        // Without a listing nothing is bound, and both onActivate and Imprimir then return at
        // once.
        if (!listing) return;
        setTitle(listing->title);
        bind(listing->table);
        if (listing->columns) setGridColumns(grid(), *listing->columns);
        widenColumn(grid());
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

ListingLayout DbGridListaPen::printedLayout() const {
    ListingLayout layout;
    layout.title = get<forms::Panel>("Titulo").Caption();
    if (control("SSPanel1").Visible()) layout.subtitle = get<forms::Panel>("SSPanel1").Caption();
    layout.columns = gridColumns(grid());
    return layout;
}

void DbGridListaPen::Imprimir() {
    if (!shown()) return;
    SetMousePointer(11);
    try {
        ListingPrintSettings settings;
        settings.device = general::ImpresoraElegida(get<forms::ListBox>("List1", 0));
        // Raised inside the try, so a missing printer is reported like any other print error and
        // the pointer is still restored below.
        if (!settings.device) rt::raise(484);
        settings.fontName = get<forms::ListBox>("List1", 1).Text();
        settings.linesPerPage = generales::LineasPapel.lee(state_.sesion.RegDatosGenerales);
        settings.looseSheets = get<forms::OptionButton>("Papel", 0).Value();
        settings.askNewSheet = askNewSheet;
        // The rows are read from the recordset on show, so the print follows the order option
        // chosen in the window.
        RecordsetListingRows rows(shown());
        printer::Printer target;
        printListing(target, printedLayout(), rows, settings);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Stands after the catch, so that it runs both after a finished print and after a reported
    // error.
    SetMousePointer(0);
}

} // namespace lookup
