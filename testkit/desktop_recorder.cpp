/*
 * Replaces the desktop with one that opens nothing and adds each address to a single list shared
 * by the whole process.
 */
#include "testkit/desktop_recorder.h"

#include "platform/system/desktop.h"

namespace testkit {
namespace {

class DesktopRecorder final : public sys::Desktop {
public:
    // Answers true, so the caller goes on as if the address had opened.
    bool open(const QUrl& address) override {
        desktopAddresses() << address;
        return true;
    }
};

} // namespace

QList<QUrl>& desktopAddresses() {
    static QList<QUrl> addresses;
    return addresses;
}

void recordDesktop() {
    sys::setDesktop(std::make_unique<DesktopRecorder>());
}

} // namespace testkit
