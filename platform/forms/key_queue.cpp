#include "platform/forms/key_queue.h"

#include "platform/forms/keyboard_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/ventana.h"

#include <QApplication>
#include <QKeyEvent>

namespace forms {
namespace {

constexpr QEvent::Type kDeliver = static_cast<QEvent::Type>(QEvent::User + 0x5e4d);
constexpr int kWaitMs = 10;
constexpr int kMaxWaits = 30;

// Where a key typed now would go: an open menu takes the keys; otherwise the focused control of the
// active window. Ready when Qt too has made that window the active one, as its shortcuts need.
struct Target {
    QWidget* widget = nullptr;
    bool ready = false;
};

Target keyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return {popup, true};
    Ventana* window = Ventana::activeWindow();
    if (!window) return {};
    QWidget* widget = window->ActiveControl() ? window->ActiveControl()->widget() : window;
    return {widget, window->isActiveWindow()};
}

} // namespace

KeyQueue& KeyQueue::instance() {
    static KeyQueue* queue = [] {
        auto* q = new KeyQueue;
        q->setParent(QCoreApplication::instance());
        return q;
    }();
    return *queue;
}

KeyQueue::KeyQueue() {
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, [this] { deliverNext(); });
}

void KeyQueue::post(const KeyStroke& stroke, bool press, const QWidget* owner) {
    pending_.push_back({stroke, press, owner, owner != nullptr});
    schedule();
}

void KeyQueue::schedule() {
    if (scheduled_ || retry_.isActive() || pending_.empty()) return;
    scheduled_ = true;
    QCoreApplication::postEvent(this, new QEvent(kDeliver));
}

bool KeyQueue::event(QEvent* event) {
    if (event->type() != kDeliver) return QObject::event(event);
    scheduled_ = false;
    deliverNext();
    return true;
}

void KeyQueue::deliverNext() {
    if (pending_.empty()) return;
    const Target target = keyTarget();
    const Pending& front = pending_.front();
    const bool ownerGone = front.owned && !front.owner;
    const bool shortcut = front.press && (front.stroke.shift & (vbCtrlMask | vbAltMask));
    if (!ownerGone && shortcut && !target.ready && waits_ < kMaxWaits) {
        ++waits_;
        retry_.start(kWaitMs);
        return;
    }
    waits_ = 0;
    const Pending next = pending_.front();
    pending_.pop_front();
    // With no window to take it after the wait, the keystroke is lost, as with nothing in front; so is one
    // whose window has gone. A lost keystroke leaves its key up, whether or not its press was typed.
    if (ownerGone || !target.widget)
        setKeyDown(next.stroke.keyCode, false);
    else
        type(target.widget, next);
    schedule();
}

void KeyQueue::type(QWidget* target, const Pending& pending) {
    const KeyStroke& k = pending.stroke;
    // Qt offers a key press it did not get from the keyboard to the window's shortcuts first.
    QKeyEvent key(pending.press ? QEvent::KeyPress : QEvent::KeyRelease, qtKeyOf(k.keyCode),
                  modifiersOf(k.shift), k.text);
    QCoreApplication::sendEvent(target, &key);
}

} // namespace forms
