#include "platform/forms/keyboard_state.h"

#include <QSet>

namespace forms {
namespace {
struct KeyboardState {
    bool insert = false;
    QSet<int> down;
};
KeyboardState& state() {
    static KeyboardState s;
    return s;
}
} // namespace

bool insertMode() {
    return state().insert;
}
void setInsertMode(bool on) {
    state().insert = on;
}

bool isKeyDown(int keyCode) {
    return state().down.contains(keyCode);
}
void setKeyDown(int keyCode, bool down) {
    if (down)
        state().down.insert(keyCode);
    else
        state().down.remove(keyCode);
}

} // namespace forms
