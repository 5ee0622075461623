#pragma once

#include "platform/forms/field_source.h"
#include "platform/runtime/figure.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace forms {

class Control;
class TextBox;
class Ventana;

// One box of a window's field table: what it shows and saves, and what happens as the focus enters and leaves
// it. Written with designated initializers, naming only what the box needs:
//
//   {.control = "Text1", .index = 3, .source = recordField(reg, 45, 5), .upper = true, .ifEmpty = "A"}
//
// A box is a text box, a drop-down list (its text is the entry chosen; a text it does not offer leaves it
// without a choice), a check box (its text is "1" ticked and "0" not) or a cell of a grid.
struct FieldRow {
    QString control; // the box's name and index in its control array
    int index = -1;
    // A cell of a grid (FlexGrid) shows the field: its row and column. The grid takes no focus steps.
    int cellRow = -1;
    int cellCol = -1;
    // The field it shows and saves; none for a box the table only checks. The box's MaxLength is the field's
    // width, or `width` for a box that takes fewer characters than its field.
    FieldSourcePtr source = {};
    int width = 0;
    // The figure of a field of amounts, percentages, hours, days or codes: what its text box takes as typed
    // or pasted (TextBox::SetFigure). Entering the box selects its figure, the caret at its end, so that what
    // is typed replaces it; leaving it, a figure that is not what was typed (a key was refused) or no figure
    // whole is told, and the box keeps the focus. None: any text.
    std::optional<rt::Figure> figure = {};
    // A right-aligned box of a date or a month typed in its own shape ("12/05"): a box of digits that holds
    // no figure.
    bool dateShaped = false;
    // Leaving the box, in this order: the figure, upper case, what an empty box becomes, the Format mask, the
    // check (false refuses the text: the box keeps the focus and nothing further runs), then `leave`.
    bool upper = false;
    QString ifEmpty = {};
    QString mask = {};
    std::function<bool(Control&)> check = {};
    std::function<void(Control&)> leave = {};
    // Entering the box.
    std::function<void(Control&)> enter = {};
    // What F2 in the box opens, and the picture beside it (same index) whose click opens it too.
    std::function<void()> lookup = {};
    QString picture = {};
    // A lookup opened by another key than F2, and a picture whose index is not the box's (a list beside it).
    int lookupKey = 0;
    int pictureIndex = -1;
    // A box of the record's key: what is typed or picked there chooses a record rather than changing one, so
    // it alone is no change (edited()).
    bool key = false;
};

// The property a field table gives the widget of each box it binds, which a check over a window reads: "date"
// for a box of a date's shape, true for any other.
inline constexpr char kFieldTableBox[] = "tovelFieldTableBox";

// The field table of a window: one row per box, from which the boxes are shown, saved and checked. It takes
// the boxes' GotFocus and LostFocus events, and the KeyDown events of boxes and the Click events of pictures
// that open lookups; the window attaches its other handlers itself.
class FieldTable {
public:
    // The boxes must exist: their MaxLength is set from their fields here.
    FieldTable(Ventana& form, std::vector<FieldRow> rows);
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;

    // Run for every box of the table as it gets or loses the focus, before the row's own steps.
    void setFocusHooks(std::function<void(Control&)> entered, std::function<void(Control&)> left);
    // A closing window leaves its boxes unchecked.
    void setChecking(bool on) { checking_ = on; }

    // Every field into its box.
    void show();
    // Every box into its field; raises what the fields raise, and what check() raises.
    void save();
    // Raises 13 (nothing saved) for a box of a figure that holds no figure or not what was typed, which is
    // named and brought into view with the focus; writes nothing. What a save would refuse, asked before a
    // step that must not run on it.
    void check();
    // Every box into its field as it stands, figure or not: the record a window keeps in step with its
    // boxes while it changes what they show.
    void copyToFields();
    // The leave steps of a box; false when its check refused the text.
    bool leave(Control& box);

    // The texts of the boxes that show a field, trimmed, in table order.
    QStringList shownTexts() const;
    // The boxes as they stand now are what was shown: show() marks them too.
    void markShown();
    // Whether the user has changed the boxes since they were last marked: typed into one of them, chose in a
    // list or check box or through a lookup, and they now hold other texts than then (blanks at either end
    // aside). What the window writes into the boxes by itself changes nothing here, nor what the user types
    // or picks in a key box.
    bool edited() const;

    const std::vector<FieldRow>& rows() const { return rows_; }
    // The row of a box; null for a control the table does not hold.
    const FieldRow* row(const Control& box) const;
    Control& box(const FieldRow& row) const;

private:
    void setWidth(const FieldRow& row) const;
    void attach();
    const FieldRow* rowAt(const QString& name, int index, bool picture) const;
    // Whether the control is a box of the table or holds cells of it.
    bool holds(const Control& control) const;
    bool isKey(const Control& control) const;

    Ventana& form_;
    std::vector<FieldRow> rows_;
    std::function<void(Control&)> entered_;
    std::function<void(Control&)> left_;
    bool checking_ = true;
    std::optional<QStringList> shown_;
    bool touched_ = false; // the user has typed or chosen since the last mark
};

} // namespace forms
