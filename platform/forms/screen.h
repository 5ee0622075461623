#pragma once

namespace forms {

// Lets pending window events run (the original's DoEvents).
void DoEvents();

// The pointer over every window of the application: 0 default, 11 hourglass.
int ScreenMousePointer();
void SetScreenMousePointer(int pointer);

// The screen's size in twips.
int ScreenWidth();
int ScreenHeight();

} // namespace forms
