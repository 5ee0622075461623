#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace testkit {

// What the list of a lookup window showed.
struct LookupList {
    bool opened = false;
    QString title;
    int order = -1;    // the list's order: 0 as read, 1 sorted
    QStringList lines; // as shown
    // The lines without the blanks around them.
    QStringList trimmedLines() const;
};

// Runs `action` while a stand-in user picks, from the lookup list it opens, the first line that begins with
// `chosen` once its leading blanks are left out, and takes it (Enter; with no such line, the line the list
// stands on); with `chosen` empty the list is left without a choice (Escape). `meanwhile` runs while the list
// is shown, before the choice: what another user does to the data in the meantime.
LookupList pickFromLookup(const std::function<void()>& action, const QString& chosen,
                          const std::function<void()>& meanwhile = {});

} // namespace testkit
