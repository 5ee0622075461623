/*
 * Stands in for the user of a modal lookup window: an intercept set up before the action copies
 * the list, settles on a line, lets other work run, then presses a key.
 */
#include "testkit/lookup_pick.h"

#include "platform/forms/lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"

#include <QTest>

namespace testkit {

QStringList LookupList::trimmedLines() const {
    QStringList trimmed;
    for (const QString& line : lines) trimmed << line.trimmed();
    return trimmed;
}

LookupList pickFromLookup(const std::function<void()>& action, const QString& chosen,
                          const std::function<void()>& meanwhile) {
    LookupList seen;
    forms::InterceptModal intercept([&](forms::Ventana& window) {
        seen.opened = true;
        seen.title = window.Caption();
        // The window must open with its list box as the active control.
        auto& list = *dynamic_cast<forms::ListBox*>(window.ActiveControl());
        seen.order = list.Index();
        int pick = -1;
        for (int i = 0; i < list.ListCount(); ++i) {
            seen.lines << list.List(i);
            if (pick < 0 && !chosen.isEmpty() && list.List(i).trimmed().startsWith(chosen)) pick = i;
        }
        // The lines and the pick are settled by now, so the result shows the list as it was before
        // `meanwhile`.
        if (meanwhile) meanwhile();
        if (pick >= 0) list.SetListIndex(pick);
        QTest::keyClick(&list, chosen.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
    });
    action();
    return seen;
}

} // namespace testkit
