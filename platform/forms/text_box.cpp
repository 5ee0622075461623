#include "platform/forms/text_box.h"

#include "platform/forms/keyboard_state.h"
#include "platform/forms/ventana.h"

#include <QKeyEvent>

namespace forms {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), Control(this) {
    connect(this, &QLineEdit::textChanged, this, [this] { guarded([this] { fire(Evento::Change); }); });
}

void TextBox::SetMaxLength(int length) {
    maxLength_ = length;
    setMaxLength(length > 0 ? length : 32767);
}

void TextBox::SetAlignment(int alignment) {
    alignment_ = alignment;
    const Qt::Alignment h = alignment == 1   ? Qt::AlignRight
                            : alignment == 2 ? Qt::AlignHCenter
                                             : Qt::AlignLeft;
    setAlignment(h | Qt::AlignVCenter);
}

int TextBox::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::SetSelStart(int start) {
    deselect();
    setCursorPosition(start);
}

int TextBox::SelLength() const {
    return static_cast<int>(selectedText().size());
}

void TextBox::SetSelLength(int length) {
    const int start = SelStart();
    if (length <= 0)
        SetSelStart(start);
    else
        setSelection(start, length);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127;
    if (printable && !insertMode() && !isReadOnly() && !hasSelectedText() && cursorPosition() < text().size())
        setSelection(cursorPosition(), 1); // the typed character replaces the one after the caret
    QLineEdit::keyPressEvent(event);
}

} // namespace forms
