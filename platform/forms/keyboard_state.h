#pragma once

namespace forms {

// The application's insert state: off at start (typing overwrites), toggled by the Insert key
// in any window. The keyboard-state control of the windows reads it.
bool insertMode();
void setInsertMode(bool on);

// Which keys are held down at this moment, by original key code (the key-state query of the
// windows: "is the Tab key down while the focus moves").
bool isKeyDown(int keyCode);
void setKeyDown(int keyCode, bool down);

} // namespace forms
