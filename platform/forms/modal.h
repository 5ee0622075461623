#pragma once

#include <functional>

namespace forms {

class Ventana;

// Opens a window modally and returns when it is unloaded. Every modal window a handler opens goes
// through here, so that tests can stand in for the user.
int showModal(Ventana& window);

// While one lives, showModal loads and shows the window, hands it to the handler instead of waiting,
// and unloads it afterwards if the handler left it open. The innermost one acts.
class InterceptModal {
public:
    using Handler = std::function<void(Ventana&)>;

    explicit InterceptModal(Handler handler);
    ~InterceptModal();
    InterceptModal(const InterceptModal&) = delete;
    InterceptModal& operator=(const InterceptModal&) = delete;

    // How many windows it has handled.
    int count() const { return count_; }

private:
    friend int showModal(Ventana&);

    Handler handler_;
    InterceptModal* previous_;
    int count_ = 0;
};

} // namespace forms
