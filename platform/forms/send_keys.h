#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace forms {

// One keystroke of a keystroke string: the original key code, the shift state (1 Shift, 2 Ctrl,
// 4 Alt) held with it, and the character it types ("" for keys that type none).
struct KeyStroke {
    int keyCode = 0;
    int shift = 0;
    QString text;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Reads a keystroke string in the original notation: "+" Shift, "^" Ctrl, "%" Alt before a key or a
// "(...)" group; "{NAME}" and "{NAME n}" for named keys ({TAB}, {ENTER}, {DOWN}, {F1}, ...) and for the
// special characters ({+}, {%}, {{}); "~" for Enter. Raises 5 for a string it cannot read.
std::vector<KeyStroke> parseKeys(const QString& keys);

// Queues the keystrokes for the window in front, to be typed after the current handler returns,
// each to whatever control has the focus by then (modifier keys pressed and released around it).
// They are for `para`, or without it for the window in front as they are sent: once that window is
// destroyed, those not yet typed are lost.
void SendKeys(const QString& keys, const QWidget* para = nullptr);
// Whether keystrokes that SendKeys queued are still to be typed.
bool KeysPending();

} // namespace forms
