#include "lookup/core/lookup_session.h"

#include "general/ui/bas_general_ventanas.h"
#include "lookup/core/form2.h"
#include "lookup/core/recordset_rows.h"
#include "platform/dao/engine.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"

namespace lookup {
namespace {

// The caller's database and the tables of its slots 1 to 500 become the library's.
void takeCaller(LookupState& state, std::shared_ptr<dao::Database>& callerDatabase,
                const session::RecordsetArray& tables) {
    state.sesion.MiBD = callerDatabase;
    for (int slot = 1; slot < session::kRecordsetSlots && slot < int(tables.size()); ++slot)
        state.sesion.MiT[slot] = tables[slot];
}

void keep(LookupState& state, const QString& title, std::int16_t order) {
    state.chosen.clear();
    state.title = title;
    state.order = order;
}

// Fills the list with `fill`, which answers false when there is nothing to show, then shows the window;
// with nothing to show the user is told so. Any error is shown in the error box and leaves the result empty.
template <class Fill> QString showList(LookupState& state, const LookupFlavour& flavour, Fill fill) {
    try {
        Form2 window(flavour.windowWidth, state.order);
        window.prepare(state.title);
        if (!fill(window.list())) {
            general::AvisaConsultaVacia(state.title);
            return {};
        }
        window.highlightFirst();
        dao::DBEngine::Idle();
        forms::showModal(window);
        state.chosen = window.chosen();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        state.chosen.clear();
    }
    return state.chosen;
}

// Walks the recordset from its first row, adding `line(row)` for each; false when it has no row.
template <class Line> bool listRows(dao::Recordset& rows, forms::ListBox& list, Line line) {
    if (rows.Bof() && rows.Eof()) return false;
    rows.MoveFirst();
    if (rows.Eof()) return false;
    for (; !rows.Eof(); rows.MoveNext()) list.AddItem(line());
    return true;
}

// The rows of the state's query over its database file, one line each; false when it has none.
bool LeerConsulta(LookupState& state, const LookupFlavour& flavour, forms::ListBox& list) {
    state.database = dao::DBEngine::OpenDatabase(state.base);
    store::Tabla& rows = state.sesion.tabla(ranuras::ListaConsulta);
    rows = state.database->OpenRecordset(state.sql, dao::dbOpenSnapshot, state.parameters);
    const RecordsetLookupRow row(rows);
    return listRows(*rows, list, [&] { return buildLookupLine(state.codes, row, flavour.line); });
}

// The rows of the accounting product's recordset in the slot ListaConsulta, in the fixed three-column layout.
bool LeerConsultaDazirUroz(const LookupState& state, forms::ListBox& list) {
    const store::Tabla rows = state.sesion.tabla(ranuras::ListaConsulta);
    if (!rows) rt::raise(91);
    const RecordsetLookupRow row(rows);
    return listRows(*rows, list, [&] { return buildAccountingLine(row); });
}

// The state's ready-made lines, a Null as an empty line.
bool LeerConsultaMatriz(const LookupState& state, forms::ListBox& list) {
    for (const rt::Variant& line : state.lines) list.AddItem(line.isNull() ? QString() : line.toString());
    return true;
}

} // namespace

QString lookupQuery(LookupState& state, const LookupFlavour& flavour, const std::vector<rt::Variant>& codes,
                    const QString& sql, const std::vector<rt::Variant>& parameters,
                    std::shared_ptr<dao::Database>& callerDatabase, const session::RecordsetArray& tables,
                    const QString& base, const QString& title, std::int16_t order) {
    keep(state, title, order);
    takeCaller(state, callerDatabase, tables);
    state.codes = codes;
    state.sql = sql;
    state.parameters = parameters;
    state.base = base;
    return showList(state, flavour, [&](forms::ListBox& list) { return LeerConsulta(state, flavour, list); });
}

QString lookupLines(LookupState& state, const LookupFlavour& flavour, const std::vector<rt::Variant>& lines,
                    const QString& title, std::int16_t order) {
    keep(state, title, order);
    state.lines = lines;
    return showList(state, flavour, [&](forms::ListBox& list) { return LeerConsultaMatriz(state, list); });
}

QString lookupAccounting(LookupState& state, const LookupFlavour& flavour,
                         const std::vector<rt::Variant>& codes, const QString& sql,
                         std::shared_ptr<dao::Database>& callerDatabase,
                         const session::RecordsetArray& tables, const QString& title, std::int16_t order) {
    keep(state, title, order);
    takeCaller(state, callerDatabase, tables);
    state.codes = codes;
    state.sql = sql;
    return showList(state, flavour, [&](forms::ListBox& list) { return LeerConsultaDazirUroz(state, list); });
}

} // namespace lookup
