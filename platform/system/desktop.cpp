/*
 * Sends addresses to the handler in one static slot or, while that is empty, to Qt's desktop
 * services.
 */
#include "platform/system/desktop.h"

#include <QDesktopServices>

namespace sys {
namespace {

class DesktopServices final : public Desktop {
public:
    bool open(const QUrl& address) override { return QDesktopServices::openUrl(address); }
};

std::unique_ptr<Desktop>& installed() {
    static std::unique_ptr<Desktop> handler;
    return handler;
}

} // namespace

// Don't keep the reference across setDesktop, whose caller may destroy the replaced handler.
Desktop& desktop() {
    static DesktopServices own;
    Desktop* handler = installed().get();
    return handler ? *handler : own;
}

std::unique_ptr<Desktop> setDesktop(std::unique_ptr<Desktop> handler) {
    return std::exchange(installed(), std::move(handler));
}

} // namespace sys
