/*
 * Binds a window's boxes to their fields. The constructor sets widths and figures and hooks the
 * window's events; show() fills the boxes and marks them, and save() checks the figures before it
 * copies a single box back. Focus events run a row's enter and leave steps, finding the row by
 * control name and index without regard to case. User input raises touched_, and edited() weighs
 * it with the texts kept in shown_ at the last mark.
 */
#include "platform/forms/field_table.h"

#include "platform/forms/figure_entry.h"

#include "platform/forms/box_place.h"
#include "platform/forms/buttons.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

#include <QStringList>
#include <algorithm>

namespace forms {
namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void addOnce(QStringList& names, const QString& name) {
    if (!names.contains(name, Qt::CaseInsensitive)) names << name;
}

void setText(Control& box, const QString& text) {
    // Writes only a text that differs, so a leave step with nothing to change does not set the
    // property again.
    if (box.prop("Text").toString() != text) box.setProp("Text", text);
}

bool isCell(const FieldRow& row) {
    return row.cellRow >= 0;
}

// The editable text box of a figure's row, or null.
TextBox* figureBox(Control& box) {
    auto* text = dynamic_cast<TextBox*>(&box);
    return text && text->Figure() ? text : nullptr;
}

// What the box of a row shows, as the field's text.
QString textOf(const Control& box, const FieldRow& row) {
    // The cast to a reference throws when a row with a cell names a control that is not a
    // FlexGrid.
    if (isCell(row)) return dynamic_cast<const FlexGrid&>(box).TextMatrix(row.cellRow, row.cellCol);
    if (const auto* check = dynamic_cast<const CheckBox*>(&box))
        return check->Value() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    return box.prop("Text").toString();
}

void showText(Control& box, const FieldRow& row, const QString& text) {
    if (isCell(row)) {
        dynamic_cast<FlexGrid&>(box).SetTextMatrix(row.cellRow, row.cellCol, text);
    } else if (auto* check = dynamic_cast<CheckBox*>(&box)) {
        // Any text but "1", the empty one included, unticks the box.
        check->SetValue(text == QLatin1String("1") ? 1 : 0);
    } else if (auto* list = dynamic_cast<ComboBox*>(&box); list && list->Style() == 2) {
        // The first entry equal to the text, case included, is chosen; with no match chosen stays
        // -1 and the list is left without a choice. Other combo boxes take the text as it is,
        // below.
        int chosen = -1;
        for (int i = 0; i < list->ListCount() && chosen < 0; ++i)
            if (list->List(i) == text) chosen = i;
        list->SetListIndex(chosen);
    } else {
        box.setProp("Text", text);
    }
}

} // namespace

// The handlers hooked here capture this, so the table has to stay alive while the window can still
// raise their events.
FieldTable::FieldTable(Ventana& form, std::vector<FieldRow> rows) : form_(form), rows_(std::move(rows)) {
    for (const FieldRow& row : rows_) {
        setWidth(row);
        // A cell's row would tag the whole grid, so cells are left out.
        if (!isCell(row))
            box(row).widget()->setProperty(kFieldTableBox,
                                           row.dateShaped ? QVariant("date") : QVariant(true));
        if (auto* text = dynamic_cast<TextBox*>(&box(row)); text && row.figure) text->SetFigure(*row.figure);
    }
    attach();
}

void FieldTable::attach() {
    // holds() counts grids with cells of the table, so typing into such a grid is a change too;
    // typing in a key box is not.
    QObject::connect(&form_, &Ventana::keyTyped, &form_, [this](Control* control) {
        if (control && holds(*control) && !isKey(*control)) touched_ = true;
    });
    for (const FieldRow& row : rows_) {
        if (isCell(row) || row.key) continue;
        // Qt emits activated, and clicked below, for the user's own action and not when code sets
        // the index or the tick, so show() does not raise touched_ through them.
        if (auto* list = dynamic_cast<ComboBox*>(&box(row)))
            QObject::connect(list, &QComboBox::activated, list, [this] { touched_ = true; });
        if (auto* check = dynamic_cast<CheckBox*>(&box(row)))
            QObject::connect(check, &QAbstractButton::clicked, check, [this] { touched_ = true; });
    }
    // A handler serves every member of a control array, so each name is hooked once however many
    // rows share it; the handlers find the member's row by its index.
    QStringList boxes, lookupBoxes, pictures;
    for (const FieldRow& row : rows_) {
        if (isCell(row)) continue;
        addOnce(boxes, row.control);
        if (!row.lookup) continue;
        addOnce(lookupBoxes, row.control);
        if (!row.picture.isEmpty()) addOnce(pictures, row.picture);
    }
    for (const QString& name : boxes) {
        form_.on(name, Evento::GotFocus, [this](EventArgs& a) {
            const FieldRow* row = this->row(*a.control);
            // A member of the array that has no row in the table ends up here too and is left
            // alone.
            if (!row) return;
            if (entered_) entered_(*a.control);
            if (row->enter) row->enter(*a.control);
            if (auto* text = row->figure ? figureBox(*a.control) : nullptr) enterFigure(*text);
        });
        form_.on(name, Evento::LostFocus, [this](EventArgs& a) {
            if (!row(*a.control)) return;
            if (left_) left_(*a.control);
            // Turning checking off skips the leave steps only; the left_ hook above still runs.
            if (checking_) leave(*a.control);
        });
    }
    for (const QString& name : lookupBoxes)
        form_.on(name, Evento::KeyDown, [this](EventArgs& a) {
            const FieldRow* row = this->row(*a.control);
            if (row && row->lookup && a.keyCode == (row->lookupKey ? row->lookupKey : vbKeyF2)) {
                // Opening a lookup counts as a touch even if nothing is picked; edited() still
                // answers false then, because the texts have not changed.
                touched_ = touched_ || !row->key;
                row->lookup();
            }
        });
    for (const QString& name : pictures)
        form_.on(name, Evento::Click, [this](EventArgs& a) {
            const FieldRow* row = rowAt(a.control->Name(), a.index, true);
            if (row && row->lookup) {
                touched_ = touched_ || !row->key;
                row->lookup();
            }
        });
}

void FieldTable::setFocusHooks(std::function<void(Control&)> entered, std::function<void(Control&)> left) {
    entered_ = std::move(entered);
    left_ = std::move(left);
}

void FieldTable::setWidth(const FieldRow& row) const {
    // The row's own width wins: width 3 over a field of 5 gives MaxLength 3. A result of 0 leaves
    // MaxLength as it was.
    const int width = row.width > 0 ? row.width : row.source ? row.source->width() : 0;
    if (width > 0 && dynamic_cast<TextBox*>(&box(row))) box(row).setProp("MaxLength", width);
}

void FieldTable::show() {
    for (const FieldRow& row : rows_) {
        if (!row.source) continue;
        // Asked again because a recordset that was closed at construction gave 0 and may be open
        // now.
        setWidth(row);
        showText(box(row), row, row.source->read());
    }
    markShown();
}

QStringList FieldTable::shownTexts() const {
    QStringList texts;
    for (const FieldRow& row : rows_)
        if (row.source) texts << textOf(box(row), row).trimmed();
    return texts;
}

void FieldTable::markShown() {
    shown_ = shownTexts();
    touched_ = false;
}

bool FieldTable::edited() const {
    // Both halves are needed: texts the window changed by itself leave touched_ false, and a user
    // who types "7" and then restores the old text has changed nothing. Before the first mark
    // shown_ is empty and the answer is false.
    return touched_ && shown_ && shownTexts() != *shown_;
}

void FieldTable::save() {
    // Throws at the first bad figure, before any field has been written, so a refused save leaves
    // the fields as they were.
    check();
    copyToFields();
}

void FieldTable::check() {
    // A figure that is not what was typed, or no figure (one stored before its box had its rule), is not
    // saved: the first such box is named and brought into view with the focus, so that the user can put it
    // right; a box the window never shows keeps what its record holds.
    for (const FieldRow& row : rows_) {
        const TextBox* text = row.figure ? figureBox(box(row)) : nullptr;
        if (!text) continue;
        const QString fault = figureFault(*text);
        if (fault.isEmpty() || !canBeShown(*text)) continue;
        bringForward(*text);
        if (box(row).canTakeFocus()) box(row).SetFocus();
        const QString place = boxPlace(*text);
        // After a place the fault continues the sentence, so its first letter is lowered: "No se
        // ha admitido" becomes "En ...: no se ha admitido". The fault is not empty here, which
        // at(0) relies on.
        const QString told = place.isEmpty() ? fault
                                             : QStringLiteral("En ") + place + QStringLiteral(": ") +
                                                   fault.at(0).toLower() + fault.mid(1);
        throw rt::Error(13, told + QStringLiteral(" No se ha grabado nada."));
    }
}

void FieldTable::copyToFields() {
    for (const FieldRow& row : rows_)
        if (row.source) row.source->write(textOf(box(row), row));
}

bool FieldTable::leave(Control& box) {
    const FieldRow* row = this->row(box);
    if (!row) return true;
    // A figure refused keeps its box for the keys, as figureHolds does wherever a box is left.
    if (TextBox* text = row->figure ? figureBox(box) : nullptr; text && !figureHolds(form_, *text))
        return false;
    if (row->upper) setText(box, box.prop("Text").toString().toUpper());
    // The default goes in after upper case and before the mask: it is formatted like typed text
    // but keeps its own case.
    if (!row->ifEmpty.isEmpty() && box.prop("Text").toString().isEmpty()) setText(box, row->ifEmpty);
    if (!row->mask.isEmpty()) setText(box, rt::Format(box.prop("Text").toString(), row->mask));
    if (row->check && !row->check(box)) {
        if (form_.ActiveControl() != &box && box.canTakeFocus()) box.SetFocus();
        // A box that cannot take the keys back now (its page turned away) is kept for them.
        if (form_.ActiveControl() != &box) form_.keepFocus(box);
        return false;
    }
    if (row->leave) row->leave(box);
    return true;
}

const FieldRow* FieldTable::row(const Control& box) const {
    return rowAt(box.Name(), box.Index(), false);
}

const FieldRow* FieldTable::rowAt(const QString& name, int index, bool picture) const {
    for (const FieldRow& row : rows_) {
        if (isCell(row)) continue;
        // A picture without an index of its own answers to its box's. With index 3 and
        // pictureIndex 7, a click on picture 7 finds the row and one on picture 3 does not.
        const int rowIndex = picture && row.pictureIndex >= 0 ? row.pictureIndex : row.index;
        if (rowIndex == index && sameName(picture ? row.picture : row.control, name)) return &row;
    }
    return nullptr;
}

bool FieldTable::holds(const Control& control) const {
    // Unlike row(), this does not skip cells, so a grid is found by its name and index.
    return std::any_of(rows_.cbegin(), rows_.cend(), [&](const FieldRow& row) {
        return row.index == control.Index() && sameName(row.control, control.Name());
    });
}

bool FieldTable::isKey(const Control& control) const {
    const FieldRow* found = row(control);
    return found && found->key;
}

Control& FieldTable::box(const FieldRow& row) const {
    return form_.control(row.control, row.index);
}

} // namespace forms
