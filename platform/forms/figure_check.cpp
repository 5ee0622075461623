/*
 * Walks a window's controls and returns a line for each text box that should have a number rule
 * and has none.
 */
#include "platform/forms/figure_check.h"

#include "platform/forms/field_table.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/figure_entry.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"

namespace forms {

QStringList figureFaults(const Ventana& window, const QStringList& numeric) {
    QStringList faults;
    for (const Control* control : window.controls()) {
        const auto* box = dynamic_cast<const TextBox*>(control);
        // Comes first, so a box with its rule is passed over even when named in numeric.
        if (!box || hasNumberRule(*box)) continue;
        const QString name = controlName(*box);
        const bool numberBox = box->Alignment() == 1 && !box->Locked() && !box->MultiLine();
        const bool readAsNumber = box->property(kReadAsNumber).toBool();
        // Any one reason is enough: a locked box is still listed once a conversion has read it.
        if (numberBox || readAsNumber || numeric.contains(name, Qt::CaseInsensitive))
            faults << name + QStringLiteral(" has no figure");
    }
    return faults;
}

} // namespace forms
