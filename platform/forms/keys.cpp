#include "platform/forms/keys.h"

#include <QKeyEvent>

namespace forms {
namespace {

struct KeyPair {
    int qt;
    int code;
};

// Keys whose code is not their character.
constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, vbKeyBack},
    {Qt::Key_Tab, vbKeyTab},
    {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},
    {Qt::Key_Enter, vbKeyReturn},
    {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},
    {Qt::Key_Alt, vbKeyMenu},
    {Qt::Key_Escape, vbKeyEscape},
    {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},
    {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},
    {Qt::Key_Home, vbKeyHome},
    {Qt::Key_Left, vbKeyLeft},
    {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},
    {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},
    {Qt::Key_Delete, vbKeyDelete},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Print, 44},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_BraceRight, 221},
};

int keypadCode(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vbKeyNumpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return vbKeyMultiply;
    case Qt::Key_Plus:
        return vbKeyAdd;
    case Qt::Key_Minus:
        return vbKeySubtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return vbKeyDecimal;
    case Qt::Key_Slash:
        return vbKeyDivide;
    case Qt::Key_Enter:
        return vbKeyReturn;
    default:
        return 0;
    }
}

} // namespace

int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        if (const int code = keypadCode(qtKey)) return code;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vbKeyF1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& k : kNamedKeys)
        if (k.qt == qtKey) return k.code;
    return 0;
}

Qt::Key qtKeyOf(int keyCode) {
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) return Qt::Key(keyCode);
    if (keyCode >= vbKeyF1 && keyCode < vbKeyF1 + 24) return Qt::Key(Qt::Key_F1 + (keyCode - vbKeyF1));
    if (keyCode >= vbKeyNumpad0 && keyCode <= vbKeyNumpad0 + 9)
        return Qt::Key(Qt::Key_0 + keyCode - vbKeyNumpad0);
    for (const KeyPair& k : kNamedKeys)
        if (k.code == keyCode) return Qt::Key(k.qt);
    return Qt::Key_unknown;
}

int shiftStateOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? vbShiftMask : 0) |
           (modifiers & Qt::ControlModifier ? vbCtrlMask : 0) | (modifiers & Qt::AltModifier ? vbAltMask : 0);
}

Qt::KeyboardModifiers modifiersOf(int shiftState) {
    Qt::KeyboardModifiers m;
    if (shiftState & vbShiftMask) m |= Qt::ShiftModifier;
    if (shiftState & vbCtrlMask) m |= Qt::ControlModifier;
    if (shiftState & vbAltMask) m |= Qt::AltModifier;
    return m;
}

int keyAsciiOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Escape:
        return vbKeyEscape;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || event.modifiers() & Qt::AltModifier) return 0;
    const int code = text.at(0).unicode();
    // Delete and the other keys Qt reports as control text type nothing; Ctrl+letter gives 1 to 26.
    if (code == 127) return 0;
    return code;
}

} // namespace forms
