#include "folder_placement.h"

#include "file_error.h"
#include "file_steps.h"
#include "path_lookup.h"
#include "posix_file.h"
#include "safe_names.h"
#include "shared_access.h"
#include "step_note.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace files {
namespace {

const QString kWorkFolder = QStringLiteral(".NUEVOS");
const QString kNote = QStringLiteral(".NUEVOS.COLOCA");
// The note (writeStepNote): each move as the work folder's name and the folder's, each removal as the one
// name.
const QByteArray kHeading = "colocacion";

// A file of the work folder and the name it takes in the folder, or, with `from` empty, a file of the folder
// that goes; plain names.
struct Move {
    QString from;
    QString to;
};

QString withSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString workOf(const QString& folder) {
    return withSlash(folder) + kWorkFolder + u'/';
}

// The work folder, to move files out of or into: refused when it is a link, as the moves would take files
// out of wherever it points, or put them there.
QString realWorkOf(const QString& folder) {
    const QString work = workOf(folder);
    if (QFileInfo(work.chopped(1)).isSymLink()) raiseSymbolicLink(work.chopped(1));
    return work;
}

[[noreturn]] void raiseNamed(int number, const QString& name) {
    throw rt::Error(number, rt::errorText(number) + QStringLiteral(": ") + name);
}

void writeNote(const QString& folder, const std::vector<Move>& moves) {
    std::vector<QStringList> lines;
    for (const Move& m : moves)
        lines.push_back(m.from.isEmpty() ? QStringList{m.to} : QStringList{m.from, m.to});
    writeStepNote(folder + kNote, kHeading, lines);
}

// The moves of a note read back, with whether its step was the folder's own: one of this installation that
// names only the drive's own files; in the data folder, any whole note of plain names (any other is refused,
// naming it).
struct ReadNote {
    std::vector<Move> moves;
    bool own = true;
};
ReadNote readNote(const QString& folder, const DriveNotes* drive) {
    const std::optional<StepNote> note = readStepNote(folder + kNote, kHeading);
    if (!note || !note->whole) {
        if (drive) return {{}, false};
        raiseNamed(75, kNote);
    }
    ReadNote read;
    read.own = !drive || note->marked;
    for (const QStringList& names : note->lines) {
        if (names.size() != 1 && names.size() != 2) {
            if (drive) return {{}, false};
            raiseNamed(75, kNote);
        }
        for (const QString& name : names) {
            if (drive)
                read.own = read.own && isOwnName(name, drive->ownNames);
            else
                plainNameIn(folder, name);
        }
        read.moves.push_back({names.size() == 2 ? names.front() : QString(), names.back()});
    }
    return read;
}

// Each file still in the work folder takes its place; those moved before a stop are gone from it, as are the
// files removed. The database engine's journals of a file replaced or removed were the old file's: one left
// by a program that stopped inside a transaction would be played back onto the new file, so they go first,
// every time.
void applyMoves(const QString& folder, const std::vector<Move>& moves) {
    const QString work = realWorkOf(folder);
    for (const Move& m : moves) {
        for (const char16_t* companion : kDatabaseCompanions) {
            const QString journal = folder + m.to + QString::fromUtf16(companion);
            if (nameTaken(journal)) removeFile(journal);
        }
        if (m.from.isEmpty()) {
            if (nameTaken(folder + m.to)) removeFile(folder + m.to);
        } else if (nameTaken(work + m.from)) {
            renameReplacing(work + m.from, folder + m.to);
        }
    }
    syncFolderOf(folder + kNote);
}

// A link in the work folder's place goes as a link: what it points to is no folder of ours.
void removeWorkFolder(const QString& folder) {
    removeFolder(workOf(folder));
}

} // namespace

QString freshWorkFolder(const QString& folder, DriveNotes* drive) {
    completePlacement(folder, drive);
    const QString work = workOf(folder);
    // Another user completes the placement of a run stopped here: the folder is theirs as its folder is.
    if (!makeSharedFolder(work.chopped(1)) && !QFileInfo(work).isDir()) raiseNamed(75, work);
    return realWorkOf(folder);
}

void placeWorkFolder(const QString& folder, const QStringList& removed) {
    const QString into = withSlash(folder);
    const QString work = realWorkOf(into);
    std::vector<Move> moves;
    for (const QString& name : QDir(work).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        // A link would put in the folder a name for wherever it points.
        if (QFileInfo(work + name).isSymLink()) raiseSymbolicLink(work + name);
        // The file it replaces is found as the original's file system found names.
        moves.push_back({name, QFileInfo(findPath(into + name)).fileName()});
        // It takes what the folder gives its users (a restored database, a drive's archive), whoever made it.
        PosixFile file(work + name, PosixFile::Mode::Read);
        file.shareAs(into);
        file.flush();
    }
    const bool placing = !moves.empty();
    for (const QString& name : removed) {
        const QString found = findPath(into + name);
        const QString plain = QFileInfo(found).fileName();
        const bool replaced = std::any_of(moves.begin(), moves.end(), [&](const Move& m) {
            return m.to.compare(plain, Qt::CaseInsensitive) == 0;
        });
        if (nameTaken(found) && !replaced) moves.push_back({QString(), plain});
    }
    if (!moves.empty()) {
        if (placing) syncFolderOf(work + moves.front().from);
        writeNote(into, moves);
        applyMoves(into, moves);
        removeFile(into + kNote);
    }
    removeWorkFolder(into);
}

void completePlacement(const QString& folder, DriveNotes* drive) {
    const QString into = withSlash(folder);
    if (nameTaken(into + kNote)) {
        const ReadNote note = readNote(into, drive);
        if (note.own) {
            applyMoves(into, note.moves);
            removeFile(into + kNote);
        } else {
            drive->setAside << setNoteAside(into + kNote);
        }
    }
    removeWorkFolder(into);
    // A note being written when the program stopped.
    PosixFile::removeAbandoned(into);
}

} // namespace files
