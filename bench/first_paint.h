#pragma once

// What the start-up benchmark's children share: once a window has been painted ready for use, the child
// prints its resident memory and ends.

#include <QObject>

class QEvent;
class QWidget;

namespace bench_startup {

// The variable naming the program folder the start-up benchmark's program starts on.
inline constexpr const char* kProgramFolderVariable = "TOVEL_BENCH_PROGRAM_FOLDER";

// Resident memory of the process, in kilobytes.
long residentKb();

// In a child: arm() after showing `window`; its next paint, once on the screen, ends the event loop after
// printing the resident memory on a line of its own.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& window) : window_(window) {}
    void arm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool armed_ = false;
};

} // namespace bench_startup
