#include "platform/forms/buttons.h"

#include "platform/forms/mouse.h"
#include "platform/forms/ventana.h"

#include <QMouseEvent>

namespace forms {
CommandButton::CommandButton(QWidget* parent) : QPushButton(parent), Control(this) {
    setAutoDefault(false);
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, [this] { guarded([this] { fire(Evento::Click); }); });
}

void CommandButton::SetPicture(const QString& file) {
    picture_ = file;
    // Shown at its own size, as drawn.
    const QPixmap picture(file);
    setIcon(QIcon(picture));
    if (!picture.isNull()) setIconSize(picture.deviceIndependentSize().toSize());
}

void CommandButton::mouseMoveEvent(QMouseEvent* event) {
    EventArgs args = mouseArgs(*event, true);
    guarded([&] { fire(Evento::MouseMove, args); });
    QPushButton::mouseMoveEvent(event);
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent), Control(this) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) guarded([this] { fire(Evento::Click); });
    });
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), Control(this) {
    connect(this, &QCheckBox::stateChanged, this, [this] { guarded([this] { fire(Evento::Click); }); });
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::SetValue(int value) {
    if (value == 2) setTristate(true);
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

} // namespace forms
