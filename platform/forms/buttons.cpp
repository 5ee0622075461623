#include "platform/forms/buttons.h"

#include "platform/forms/mouse.h"
#include "platform/forms/ventana.h"

#include <QButtonGroup>
#include <QMouseEvent>

namespace forms {
namespace {

// The option buttons of one container exclude each other and no others: Qt's own grouping also takes in
// the buttons of the frames inside the container, so one group per container holds its direct children.
QButtonGroup* groupOf(QWidget* container) {
    auto* group = container->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    return group ? group : new QButtonGroup(container);
}

} // namespace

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
    if (parent) groupOf(parent)->addButton(this);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) guarded([this] { fire(Evento::Click); });
    });
}

void OptionButton::SetValue(bool on) {
    QButtonGroup* grupo = group();
    if (on || !isChecked() || !grupo || !grupo->exclusive()) return setChecked(on);
    grupo->setExclusive(false);
    setChecked(false);
    grupo->setExclusive(true);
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
