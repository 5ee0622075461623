#pragma once

#include <QUrl>
#include <memory>

namespace sys {

// The desktop's own handler of an address (the user's web browser for a web address), as the shell's "Open"
// verb was: the program hands the address over and does not wait. The program has one; tests put a recorder
// in its place, so that no test starts a browser.
class Desktop {
public:
    virtual ~Desktop() = default;
    // False when no handler took the address.
    virtual bool open(const QUrl& address) = 0;
};

Desktop& desktop();
// Installs a handler; returns the one it replaces (null: the desktop's own was in place). Null puts the
// desktop's own back.
std::unique_ptr<Desktop> setDesktop(std::unique_ptr<Desktop> handler);

} // namespace sys
