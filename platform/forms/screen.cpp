#include "platform/forms/screen.h"

#include "platform/forms/units.h"

#include <QApplication>
#include <QScreen>

namespace forms {
namespace {
int pointer = 0;
}

void DoEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int ScreenMousePointer() {
    return pointer;
}

void SetScreenMousePointer(int value) {
    if (value == pointer) return;
    if (pointer == 11) QApplication::restoreOverrideCursor();
    if (value == 11) QApplication::setOverrideCursor(Qt::WaitCursor);
    pointer = value;
}

int ScreenWidth() {
    return pixelsToTwips(QGuiApplication::primaryScreen()->geometry().width());
}
int ScreenHeight() {
    return pixelsToTwips(QGuiApplication::primaryScreen()->geometry().height());
}

} // namespace forms
