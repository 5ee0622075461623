#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace forms {

// The kinds of control a window layout may hold, with the original's names.
enum class Tipo {
    TextBox,
    Label,
    CommandButton, // also the 3-D command button
    Panel,         // 3-D panel
    Frame,
    OptionButton,
    CheckBox,
    ListBox,
    ComboBox,
    PictureBox,
    Image,
    Shape,
    Line,
    VScrollBar,
    HScrollBar,
    TabControl,
    Timer,
    ProgressBar,
    SpinButton,
    KeyState, // the keyboard-state control: Value is the application's insert state
    FlexGrid,
    DataGrid,
    Data, // the data control
    DriveListBox,
    DirListBox,
    FileListBox,
    MonthView,
    WebBrowser,
    AniGIF, // the animated-picture control
};

using Propiedades = std::vector<std::pair<QString, QVariant>>;

// One control of a window's layout (a line of its layout file, see layout_file.h). Positions in twips,
// relative to the parent.
// `parent` names the container: "Panel1", a member "SSPanel1(25)", or a tab page "SSTab1/2";
// empty for the window itself. `caption` is the Caption, or the Text of boxes and combos.
// `props` are set in their order after the rest, by their original names.
struct ControlSpec {
    Tipo tipo;
    QString name;
    int index = -1;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString caption = {};
    QString tag = {};
    QString parent = {};
    Propiedades props = {};
};

} // namespace forms
