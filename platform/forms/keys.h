#pragma once

#include <Qt>

class QKeyEvent;

namespace forms {

// Key codes of the original (KeyDown/KeyUp), and the shift-state bits.
enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,
    vbKeyA = 65,
    vbKeyNumpad0 = 96,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF3 = 114,
    vbKeyF12 = 123,
    vbKeyF5 = 116,
    vbKeyF8 = 119,
};

enum ShiftState : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The original key code of a Qt key (0 for keys it had none for).
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);
// The Qt key of an original key code (the inverse, for keys the system sends).
Qt::Key qtKeyOf(int keyCode);
int shiftStateOf(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers modifiersOf(int shiftState);

// The character code a key press hands to KeyPress (KeyAscii): 0 when the key types no character.
int keyAsciiOf(const QKeyEvent& event);

} // namespace forms
