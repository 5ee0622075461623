#include "platform/forms/modal.h"

#include "platform/forms/ventana.h"

namespace forms {
namespace {
InterceptModal* current = nullptr;
}

InterceptModal::InterceptModal(Handler handler) : handler_(std::move(handler)), previous_(current) {
    current = this;
}

InterceptModal::~InterceptModal() {
    current = previous_;
}

int showModal(Ventana& window) {
    if (!current) return window.Show(1);
    InterceptModal& interceptor = *current;
    window.Load();
    if (!window.isLoaded()) return 0;
    window.present();
    ++interceptor.count_;
    interceptor.handler_(window);
    // Left open, it is closed; hidden, it ended the wait as a real one does and stays loaded.
    if (window.isLoaded() && window.isVisible() && !window.Unload()) window.hide();
    return 0;
}

} // namespace forms
