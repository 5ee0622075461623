#include "platform/forms/figure_entry.h"

#include "platform/forms/field_table.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"

#include <QtGlobal>

namespace forms {
namespace {

bool takesInput(const TextBox& box) {
    return box.Figure() && !box.Locked() && box.Enabled();
}

void selectFigure(TextBox& box) {
    box.SetSelStart(0);
    box.SetSelLength(int(box.Text().size()));
}

} // namespace

void enterFigure(TextBox& box) {
    if (!takesInput(box)) return;
    box.ForgetRefused();
    selectFigure(box);
}

QString figureFault(const TextBox& box) {
    if (!takesInput(box)) return {};
    const rt::Figure& figure = *box.Figure();
    const QString shown = box.Text().trimmed();
    if (box.Refused() > 0 || box.Unconfirmed())
        return QStringLiteral("No se ha admitido todo lo tecleado: la casilla admite %1, y %2.")
            .arg(rt::FigureInWords(figure), shown.isEmpty()
                                                ? QStringLiteral("se ha quedado vacía")
                                                : QStringLiteral("se ha quedado en «%1»").arg(shown));
    if (!rt::FigureWhole(figure, box.Text()))
        return QStringLiteral("«%1» no es una cifra de esta casilla, que admite %2.")
            .arg(shown, rt::FigureInWords(figure));
    return {};
}

bool figureHolds(Ventana& window, TextBox& box) {
    const QString fault = figureFault(box);
    if (fault.isEmpty()) return true;
    // What the box took of a figure typed stands when the user keeps it, and is not saved until then; no
    // figure at all never stands.
    const bool taken = box.Refused() > 0 || box.Unconfirmed();
    box.ForgetRefused();
    if (!taken)
        MsgBox(fault, vbExclamation);
    else
        box.SetUnconfirmed(MsgBox(fault + QStringLiteral(" ¿La deja así?"),
                                  vbYesNo + vbQuestion + vbDefaultButton2) != vbYes);
    if (taken && !box.Unconfirmed()) return true;
    if (window.ActiveControl() != &box && box.canTakeFocus()) box.SetFocus();
    // Its page turned away, the box takes the keys back once the turn is undone.
    if (window.ActiveControl() != &box) window.keepFocus(box);
    selectFigure(box);
    return false;
}

namespace {

// Once a box is warned about, it is not again: a listing may read a box for every row it prints.
constexpr char kWarned[] = "tovelWarnedAsNumber";

void markRead(TextBox& box) {
    box.setProperty(kReadAsNumber, true);
    if (!hasNumberRule(box) && !box.Locked() && !box.property(kWarned).toBool()) {
        box.setProperty(kWarned, true);
        const QWidget* window = box.window();
        qWarning("%s%s %s(%d)", kUnboundNumber, qPrintable(window ? window->objectName() : QString()),
                 qPrintable(box.Name()), box.Index());
    }
}

} // namespace

bool hasNumberRule(const TextBox& box) {
    return box.Figure() || box.HasCode() || box.property(kFieldTableBox) == QVariant("date");
}

QString figureText(TextBox& box) {
    markRead(box);
    return box.Text();
}

void markReadAsNumber(const QString& text) {
    if (TextBox* box = TextBox::handing(text)) markRead(*box);
}

} // namespace forms
