#pragma once

#include <QList>
#include <QUrl>

namespace testkit {

// The addresses handed to the desktop's own handler, in order, since the test program began or the test
// cleared them. The test main puts this recorder in the desktop's place: no test starts a browser.
QList<QUrl>& desktopAddresses();
// Installs the recorder; the test main does it once.
void recordDesktop();

} // namespace testkit
