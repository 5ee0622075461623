#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace files {

// A move a placement's note records: a file of the work folder and the name it takes in the folder, or, with
// `from` empty, a file of the folder that goes; plain names, and what the file moved or removed holds
// (digestAt).
struct NotedMove {
    QString from;
    QString to;
    QString digest;
};

// What a folder holds of a placement whose note is not acted on (one that is not whole, not the step's own,
// or whose files are no longer those it was written for), read without changing anything. Its moves, as far
// as the note reads, tell which of the folder's files it had put in place or removed, and the work folder
// which it had still to place. The step had begun when one of its moves was made; of a note that does not
// give every move, also when the work folder holds files. The folder is then of two states, which only these
// tell apart.
struct BegunPlacement {
    bool begun = false;
    QStringList placed;  // files of the folder that hold what the step put there
    QStringList removed; // files of the folder that the step removed
    QStringList waiting; // files of the work folder that the step had still to put in place
    // Files of the step that no longer hold what it made: put in place, or waiting.
    QStringList placedChanged;
    QStringList waitingChanged;
    // Whether the moves name every file the step had put in place: those of a whole note do, and so do those
    // of a note cut short after a move still waiting, as the moves are made in the note's order, when every
    // line before it reads as a move that the folder bears out.
    bool allTold = true;
};
// `moves`: those the note gives, `every` when they are all of its step's; `skipped` when lines of it did not
// read as moves; `work` ends in "/".
BegunPlacement begunPlacement(const QString& folder, const QString& work, const std::vector<NotedMove>& moves,
                              bool every, bool skipped);

// The sentence that tells, in the data folder `folder`, which of its files a step that had begun put there
// and which it left waiting, set aside in `work`: those and the rest, which are of before it.
QString toldOfFolder(const BegunPlacement& step, const QString& folder, const QString& work);

// The sentence that tells, on a drive's folder, the archives of two backups that such a step left: those it
// put there and those of an earlier backup among `archives` (the folder's files of its steps), and those it
// left waiting in `work`.
QString toldOfDrive(const BegunPlacement& step, const QString& folder, const QStringList& archives,
                    const QString& work);

} // namespace files
