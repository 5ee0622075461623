#pragma once

#include <QString>

namespace files {

// Puts the data folder in order after a restore of the backup program that stopped, to be run under the
// folder's lock: the restore is finished when it had noted its files (completePlacement), told file by file
// when its note cannot be acted on once it had begun (its files and those of before named), or undone when it
// had not, its extraction folders and its work folder removed with what they hold and the data folder as it
// was; the other run folders no run holds go too (removeAbandonedRunFolders). Returns the sentence that tells
// the user which, naming the folder and the files restored, followed by those that tell what was set aside
// in place of the placement's note (completePlacement); empty when no restore had stopped there.
QString completeStoppedRestore(const QString& dataFolder);

} // namespace files
