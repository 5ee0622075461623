/*
 * Turns a layout's Tipo value into a live control: one switch builds the matching widget class
 * inside the given container and hands it back as a Control pointer. Nothing is kept between
 * calls, so the result depends on the two arguments alone. Name, index and form are private to
 * Control and its friend Ventana, so they still hold their initial values, such as index -1, when
 * a control leaves here.
 */
#include "platform/forms/control_factory.h"

#include "platform/forms/animated_picture.h"
#include "platform/forms/browser_view.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/data_control.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/drive_list.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/lists.h"
#include "platform/forms/month_view.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/small_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace forms {

// The result points at the Control part of an object that is also a Qt widget. In a class such as
// Data, where QWidget is the first base, that part has another address than the widget, so go back
// to the widget with widget() or a proper C++ cast, not by reinterpreting the pointer.
Control* createControl(Tipo tipo, QWidget* container) {
    switch (tipo) {
    case Tipo::TextBox:
        return new TextBox(container);
    case Tipo::Label:
        return new Label(container);
    case Tipo::CommandButton:
        return new CommandButton(container);
    case Tipo::Panel:
        return new Panel(container);
    case Tipo::Frame:
        return new Frame(container);
    case Tipo::OptionButton:
        return new OptionButton(container);
    case Tipo::CheckBox:
        return new CheckBox(container);
    case Tipo::ListBox:
        return new ListBox(container);
    case Tipo::ComboBox:
        return new ComboBox(container);
    case Tipo::PictureBox:
        return new PictureBox(container);
    case Tipo::Image:
        return new Image(container);
    case Tipo::Shape:
        return new Shape(container);
    case Tipo::Line:
        return new Line(container);
    // Both scroll bar kinds share one class; only the orientation passed here tells them apart.
    case Tipo::VScrollBar:
        return new ScrollBar(Qt::Vertical, container);
    case Tipo::HScrollBar:
        return new ScrollBar(Qt::Horizontal, container);
    case Tipo::TabControl:
        return new TabControl(container);
    case Tipo::Timer:
        return new Timer(container);
    case Tipo::ProgressBar:
        return new ProgressBar(container);
    case Tipo::SpinButton:
        return new SpinButton(container);
    case Tipo::KeyState:
        return new KeyState(container);
    case Tipo::FlexGrid:
        return new FlexGrid(container);
    case Tipo::DataGrid:
        return new DataGrid(container);
    case Tipo::Data:
        return new Data(container);
    case Tipo::DriveListBox:
        return new DriveListBox(container);
    case Tipo::DirListBox:
        return new DirListBox(container);
    case Tipo::FileListBox:
        return new FileListBox(container);
    case Tipo::MonthView:
        return new MonthView(container);
    case Tipo::WebBrowser:
        return new BrowserView(container);
    case Tipo::AniGIF:
        return new AnimatedPicture(container);
    }
    // Reached only by a value that matches no case. The switch has no default, which lets a
    // compiler warn when a new Tipo has no case; adding a default would silence that.
    return new Label(container);
}

} // namespace forms
