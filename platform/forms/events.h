#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace forms {

class Control;

// The events of the original controls; one handler per control name and event, shared by the members
// of a control array (the member's index comes in the arguments).
enum class Evento {
    Click,
    DblClick,
    Change,
    GotFocus,
    LostFocus,
    KeyDown,
    KeyUp,
    KeyPress,
    MouseDown,
    MouseUp,
    MouseMove,
    Scroll,
    Timer,
    SpinUp,
    SpinDown,
    DateClick,
    GetDayBold,
    RowColChange,
    DownloadComplete,
    BeforeNavigate2,
    NewWindow2,
};

// Mouse buttons as the original numbered them.
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// What a handler receives. Key handlers may change keyCode/keyAscii: 0 discards the key.
struct EventArgs {
    Control* control = nullptr;
    int index = -1; // member of the control array, -1 for a single control
    int keyCode = 0;
    int keyAscii = 0;
    int shift = 0;
    int button = 0;
    double x = 0; // twips
    double y = 0;
    QDate date;                           // DateClick; first day of the grid for GetDayBold
    std::vector<bool>* dayBold = nullptr; // GetDayBold: one flag per day of the grid
    QString url;                          // BeforeNavigate2: the address the page is going to
    bool cancel = false;                  // BeforeNavigate2, NewWindow2: true stops it
};

} // namespace forms
