/*
 * Shows a list of lines and keeps the one picked. The opener calls prepare, fills list(),
 * highlights the first line and shows the window; a pick stores the text and unloads, and the
 * opener then reads chosen().
 */
#include "lookup/core/form2.h"

#include "platform/forms/keys.h"
#include "platform/forms/lists.h"

namespace lookup {
namespace {

constexpr int kInnerHeight = 3444;

} // namespace

// Any order other than 0 counts as 1, so 5 selects List1(1) and order_ is always a valid index of
// the pair.
Form2::Form2(int innerWidth, int order) : Ventana(QStringLiteral("Form2")), order_(order != 0 ? 1 : 0) {
    build(QStringLiteral("form2"));
    for (int i = 0; i < 2; ++i) control("List1", i).Move(0, 0, innerWidth, kInnerHeight);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    Move(Left(), Top(), innerWidth, kInnerHeight);
    SetStartUpPosition(1);
    on("List1", forms::Evento::DblClick, [this](forms::EventArgs&) { choose(); });
    on("List1", forms::Evento::KeyPress, [this](forms::EventArgs& a) {
        if (a.keyAscii == forms::vbKeyReturn) {
            // Zeroing the key consumes it, so the list does not handle it as well.
            a.keyAscii = 0;
            choose();
        } else if (a.keyAscii == forms::vbKeyEscape) {
            a.keyAscii = 0;
            Unload();
        }
    });
}

forms::ListBox& Form2::list() const {
    return get<forms::ListBox>("List1", order_);
}

void Form2::prepare(const QString& title) {
    list().Clear();
    SetCaption("Consulta de " + title);
}

void Form2::highlightFirst() {
    if (list().ListCount() > 0) list().SetListIndex(0);
}

void Form2::fitList() {
    for (int i = 0; i < 2; ++i) {
        auto& box = get<forms::ListBox>("List1", i);
        box.SetVisible(i == order_);
        if (i == order_) box.Move(0, 0, Width(), Height());
    }
}

void Form2::choose() {
    // Read before Unload, while the list still has its highlighted line.
    chosen_ = list().Text();
    Unload();
}

} // namespace lookup
