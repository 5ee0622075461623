/*
 * Implements the listing object: its calls prepare the library-wide state, create a listing window
 * on the stack and block until that window closes. GTabla opens the table named by the earlier
 * setters and decodes a flat description, GInforme takes an open table with typed columns, and
 * Carga_ListaPendientes stores a request from which the window builds its own listing while
 * loading. The first two need a calling window set beforehand and let errors through; the last
 * shows its errors in a box.
 */
#include "lookup/lookra/fun_ad_object.h"

#include "general/ui/bas_general_ventanas.h"
#include "lookup/core/listing_grid.h"
#include "lookup/lookra/db_grid_lista_pen.h"
#include "lookup/lookra/lookra_state.h"
#include "platform/dao/engine.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "store/records/carga_configuracion.h"

namespace lookup {
namespace {

constexpr int kGridColumns = 20;
const QString kTitle = QStringLiteral("Lookra");

// Callers mix text and numbers in a description: "1500" goes through Val and 1 through toInt.
int numberOf(const rt::Variant& value) {
    return value.isString() ? static_cast<int>(rt::Val(value.toString())) : value.toInt();
}

// A description shorter than its column count promises raises error 9 here instead of reading past
// the vector.
const rt::Variant& element(const std::vector<rt::Variant>& tync, int index) {
    if (index < 0 || index >= int(tync.size())) rt::raise(9);
    return tync[index];
}

} // namespace

// Created on first use and shared by all the objects of the library, so a calling window given to
// one object also holds for the next.
LookraState& lookraState() {
    static LookraState state;
    return state;
}

void FunAdObject::setFormulario(const forms::Ventana* Formulario) {
    // Keeps the name and not the pointer, so the window need not outlive this call. Null clears
    // the name, and GTabla and GInforme then raise 91.
    lookraState().callingWindow = Formulario ? std::optional(Formulario->Name()) : std::nullopt;
}

void FunAdObject::GTabla(const std::vector<rt::Variant>& TYNC) {
    const forms::ApplicationTitleScope title(kTitle);
    LookraState& state = lookraState();
    records::CargaConfiguracion(state.sesion);
    database_ = dao::DBEngine::OpenDatabase(dba_);
    table_ = database_->OpenRecordset(tba_, dao::dbOpenTable);
    // These checks follow the opening of the table, so a table that does not exist raises its own
    // error first; they precede the window, so a fault shows nothing.
    const int n = numberOf(element(TYNC, 0));
    if (n < 1 || n > kGridColumns) rt::raise(9);
    if (!state.callingWindow) rt::raise(91);
    if (table_->RecordCount() == 0) rt::raise(3021);
    table_->MoveFirst();

    DbGridListaPen window(state);
    window.Load();
    if (!titulo2_.isEmpty()) {
        auto& subtitle = window.get<forms::Panel>("SSPanel1");
        subtitle.SetCaption(titulo2_);
        subtitle.SetVisible(true);
    }
    window.bind(table_);
    forms::DataGrid& grid = window.grid();
    for (int k = 0; k < n; ++k) {
        // Column k lies at 1 + 3k to 3 + 3k. With n = 2, column 1 takes elements 4 to 6, the title
        // is element 7 and the order flag element 8.
        grid.SetColumnCaption(k, element(TYNC, 1 + 3 * k).toString());
        grid.SetColumnAlignment(k, numberOf(element(TYNC, 2 + 3 * k)));
        grid.SetColumnWidth(k, numberOf(element(TYNC, 3 + 3 * k)));
    }
    const QString heading = element(TYNC, 1 + 3 * n).toString();
    window.setTitle(titulo2_.isEmpty() ? heading + rt::Space(5) + rt::dateText(rt::Today()) : heading);
    const bool options = element(TYNC, 2 + 3 * n).toBool();
    auto& byCode = window.get<forms::OptionButton>("Nombre");
    auto& byName = window.get<forms::OptionButton>("Codigo");
    byCode.SetVisible(options);
    byName.SetVisible(options);
    const QString orderedBy = QStringLiteral("Ordenado por ; ");
    // Element 4 is the caption of column 1 and element 1 that of column 0. With n = 1 element 4 is
    // the title, so the read stays in range, and the caption matters only when the options are
    // visible.
    byCode.SetCaption(orderedBy + element(TYNC, 4).toString());
    byName.SetCaption(orderedBy + element(TYNC, 1).toString());
    for (int k = n; k < kGridColumns && k < grid.ColumnCount(); ++k) {
        grid.SetColumnWidth(k, 0);
        grid.SetColumnCaption(k, QString());
    }
    // This one calling window keeps the widths it gave; for the others column 0 is widened to fill
    // the grid.
    if (state.callingWindow->compare("MConTrabajador", Qt::CaseInsensitive) != 0) widenColumn(grid);
    forms::showModal(window);
    dao::DBEngine::Idle();
}

void FunAdObject::GInforme(std::shared_ptr<dao::Recordset> table, const QString& title,
                           const std::vector<GridColumn>& columns) {
    const forms::ApplicationTitleScope heading(kTitle);
    LookraState& state = lookraState();
    if (!state.callingWindow) rt::raise(91);
    records::CargaConfiguracion(state.sesion);
    DbGridListaPen window(state);
    window.Load();
    window.bind(std::move(table));
    window.setTitle(title);
    // Besides removing the choice, hiding "Nombre" makes onActivate leave the table in its own
    // order.
    for (const char* order : {"Nombre", "Codigo"}) window.control(QLatin1String(order)).SetVisible(false);
    forms::DataGrid& grid = window.grid();
    const int n = int(columns.size());
    // Runs over the grid's columns and not the report's, so report columns beyond the table's
    // fields are dropped without an error.
    for (int k = 0; k < grid.ColumnCount(); ++k) {
        const bool own = k < n;
        grid.SetColumnWidth(k, own ? columns[k].width : 0);
        if (own) grid.SetColumnAlignment(k, columns[k].alignment);
        grid.SetColumnCaption(k, own ? columns[k].title : QString());
    }
    if (n < grid.ColumnCount()) widenColumn(grid, n);
    forms::showModal(window);
    dao::DBEngine::Idle();
}

void FunAdObject::Carga_ListaPendientes(const QString& NombreForm, std::shared_ptr<dao::Database>&,
                                        std::shared_ptr<dao::Database>&, const session::RecordsetArray& MiT,
                                        const QString& TipoPeriodo, std::int16_t Modelo,
                                        const forms::Ventana* Formulario) {
    // Any other form name returns before the shared state is touched.
    if (NombreForm.compare("DbGridListaPen", Qt::CaseInsensitive) != 0) return;
    const forms::ApplicationTitleScope title(kTitle);
    LookraState& state = lookraState();
    state.pending = {};
    state.pending.modelo = Modelo;
    state.pending.tipoPeriodo = TipoPeriodo;
    state.pending.callingWindow = Formulario ? Formulario->Name() : QString();
    state.sesion.MiT = MiT;
    try {
        DbGridListaPen window(state);
        // Nothing called Load, so showing the window loads it, and onLoad finds the request; it
        // must be complete by now.
        forms::showModal(window);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // The request is for this call alone: a later listing must not rebuild it over tables long closed.
    state.pending = {};
    // Lets go of the caller's tables but keeps the array at its full number of slots, all null.
    state.sesion.MiT.assign(session::kRecordsetSlots, nullptr);
}

} // namespace lookup
