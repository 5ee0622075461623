#pragma once

#include <QObject>

namespace forms {

// Drops the user's input (keys, mouse, shortcuts) to windows whose Enabled is off: Qt's own disabling would
// grey every control, where the original's disabled window keeps its look. One filter for the application,
// installed by the first window disabled.
class DisabledInput : public QObject {
public:
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace forms
