#include "folder_placement.h"

#include "begun_placement.h"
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
#include <cerrno>
#include <utility>
#include <vector>

namespace files {
namespace {

constexpr int kPermissionDenied = 70;
const QString kWorkFolder = QStringLiteral(".NUEVOS");
const QString kNote = QStringLiteral(".NUEVOS.COLOCA");
// The note (writeStepNote): each move as the work folder's name, the folder's and the digest of the file
// moved; each removal as the one name and the digest of what goes: on a drive, what its step writes.
const QByteArray kHeading = "colocacion";

StepNoteKind noteKind(const DriveNotes* drive) {
    return {kHeading, drive ? drive->maxFiles : kDataFolderMaxFiles};
}

using Move = NotedMove;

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

void writeNote(const QString& folder, const std::vector<Move>& moves, const DriveNotes* drive) {
    std::vector<QStringList> lines;
    for (const Move& m : moves)
        lines.push_back(m.from.isEmpty() ? QStringList{m.to, m.digest} : QStringList{m.from, m.to, m.digest});
    writeStepNote(folder + kNote, noteKind(drive), lines);
}

// The moves of a note read back, with whether its step was the folder's own (a whole note of plain names that
// are, on a drive, of its own files) and, when it is not, why: such a note is set aside, wherever it is. Of
// one that is not, `moves` are those of its lines that read as a move of the step's, to be told, never acted
// on.
struct ReadNote {
    std::vector<Move> moves;
    bool own = true;
    AsideReason reason = AsideReason::NotOwn;
    // Whether lines of it did not read as moves of the step's.
    bool skipped = false;
};
ReadNote readNote(const QString& folder, const DriveNotes* drive) {
    const std::optional<StepNote> note = readStepNote(folder + kNote, noteKind(drive));
    if (!note || note->tooLong) return {{}, false, note ? AsideReason::TooLong : AsideReason::NotOwn, true};
    ReadNote read{{}, note->whole, AsideReason::NotOwn, false};
    for (const QStringList& fields : note->whole ? note->lines : note->readable) {
        const bool fits = (fields.size() == 2 || fields.size() == 3) && isRecordedState(fields.last()) &&
                          std::all_of(fields.begin(), fields.end() - 1, [&](const QString& name) {
                              return drive ? isOwnName(name, drive->ownNames) : isPlainName(name);
                          });
        if (!fits) {
            read.own = false;
            read.skipped = true;
            continue;
        }
        read.moves.push_back(
            {fields.size() == 3 ? fields.front() : QString(), fields.at(fields.size() - 2), fields.last()});
    }
    return read;
}

// Whether the folder holds what the note was written for, each move and removal either still to be done or
// done: every file it moves, in the work folder or under its new name, and every file it removes, or none.
// A note of other files (brought from elsewhere, or whose files changed since) would move or remove what is
// not its step's.
bool matches(const QString& folder, const std::vector<Move>& moves) {
    const QString work = realWorkOf(folder);
    return std::all_of(moves.begin(), moves.end(), [&](const Move& m) {
        if (m.from.isEmpty()) return !nameTaken(folder + m.to) || holds(folder + m.to, m.digest);
        if (nameTaken(work + m.from)) return holds(work + m.from, m.digest);
        return holds(folder + m.to, m.digest);
    });
}

// Each file still in the work folder takes its place; those moved before a stop are gone from it. A file
// removed goes while it is the one the note names. In the data folder, the database engine's journals of a
// file replaced or removed were the old file's: one left by a program that stopped inside a transaction would
// be played back onto the new file, so they go first, every time. A drive holds no databases, and nothing of
// it but the step's own files is touched.
void applyMoves(const QString& folder, const std::vector<Move>& moves, const DriveNotes* drive) {
    const QString work = realWorkOf(folder);
    for (const Move& m : moves) {
        for (const char16_t* companion : kDatabaseCompanions) {
            const QString journal = folder + m.to + QString::fromUtf16(companion);
            if (!drive && nameTaken(journal)) removeFile(journal);
        }
        if (m.from.isEmpty()) {
            if (holds(folder + m.to, m.digest)) removeFile(folder + m.to);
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

// Whether a move or a removal of a note is still to be made: its file still in the work folder, or the file
// it removes still there.
bool stillToDo(const QString& folder, const Move& m) {
    return m.from.isEmpty() ? holds(folder + m.to, m.digest) : nameTaken(workOf(folder) + m.from);
}

// Refuses, before anything moves, the moves still to be made that the folder would refuse this user midway:
// in a folder with the sticky bit, one that replaces or removes another user's file (70, naming it and its
// owner). A step refused so leaves nothing behind, and no note of a step no one can finish.
void refuseOthersFiles(const QString& folder, const std::vector<Move>& moves) {
    for (const Move& m : moves)
        if (stillToDo(folder, m) && !mayReplace(folder + m.to)) raiseFolderWriteError(EPERM, folder + m.to);
}

// A file of the work folder that is not one the step made as it is now: another account's, or changed since.
// `folder`: where nothing was placed, when it is known; `what`: what the file is instead, when its owner
// does not say it.
[[noreturn]] void raiseNotMade(const QString& path, const QString& folder, bool changed,
                               const QString& what = {}) {
    const QString owner = otherOwnerOf(path);
    const QString whose = !owner.isEmpty() ? QStringLiteral("es del usuario %1").arg(owner) : what;
    throw rt::Error(75, rt::errorText(75) +
                            QStringLiteral(": %1 %2%3: no se ha colocado nada%4.")
                                .arg(QDir::toNativeSeparators(path),
                                     changed ? QStringLiteral("ha cambiado desde que lo hizo esta operación")
                                             : QStringLiteral("no lo ha hecho esta operación"),
                                     whose.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(whose),
                                     folder.isEmpty() ? QString()
                                                      : QStringLiteral(" en ") +
                                                            QDir::toNativeSeparators(folder.chopped(1))));
}

// A file a step makes has the owner that this user's files get in its folder and no other name: another
// account's put at its name, or a file that was there before linked to it, is refused. `made`, when given:
// the file it must be, which had such an owner when it was taken.
void refuseNotMade(const QString& path, const QString& folder, const PosixFile::Identity& file,
                   const MadeFile* made = nullptr) {
    // Where the file system gives every file the owner it was mounted for (a memory stick's), that owner.
    if (!made && file.owner != PosixFile::createBeside(path).identity().owner)
        raiseNotMade(path, folder, false);
    if (file.names != 1)
        raiseNotMade(path, folder, false, QStringLiteral("es otro nombre de un fichero que ya había"));
    if (made && (file.device != made->device || file.inode != made->inode)) raiseNotMade(path, folder, false);
}

} // namespace

QString freshWorkFolder(const QString& folder, DriveNotes* drive) {
    completePlacement(folder, drive);
    // Another user's run keeps its work folder: what this one made there would be placed with its files.
    if (drive && !drive->othersRun.isEmpty()) throw rt::Error(kPermissionDenied, drive->othersRun);
    const QString work = workOf(folder);
    // Made now, by this run: one that another program put in its place since is none of its own. Another user
    // completes the placement of a run stopped here: the folder is theirs as its folder is.
    if (!makeSharedFolder(work.chopped(1))) raiseNamed(75, work);
    return realWorkOf(folder);
}

MadeFile madeFile(const QString& work, const QString& name) {
    const QString path = withSlash(work) + name;
    const PosixFile file(path, PosixFile::Mode::ReadOwn);
    const PosixFile::Identity made = file.identity();
    refuseNotMade(path, {}, made);
    return {name, digestOf(file), made.device, made.inode};
}

void placeWorkFolder(const QString& folder, const std::vector<MadeFile>& made, const QStringList& removed,
                     const DriveNotes* drive) {
    const QString into = withSlash(folder);
    const QString work = realWorkOf(into);
    for (const QString& name : QDir(work).entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        // A link would put in the folder a name for wherever it points.
        if (QFileInfo(work + name).isSymLink()) raiseSymbolicLink(work + name);
        if (std::none_of(made.begin(), made.end(), [&](const MadeFile& f) { return f.name == name; }))
            raiseNotMade(work + name, into, false);
    }
    std::vector<Move> moves;
    for (const MadeFile& f : made) {
        // The file it replaces is found as the original's file system found names.
        const QString to = QFileInfo(findPath(into + f.name)).fileName();
        // The very file the step made, put at its name by no one else since.
        PosixFile file(work + f.name, PosixFile::Mode::ReadOwn);
        refuseNotMade(work + f.name, into, file.identity(), &f);
        // It takes what the folder gives its users (a restored database, a drive's archive), whoever made it.
        file.shareAs(into);
        file.flush();
        if (digestOf(file) != f.digest) raiseNotMade(work + f.name, into, true);
        moves.push_back({f.name, to, f.digest});
    }
    const bool placing = !moves.empty();
    for (const QString& name : removed) {
        const QString found = findPath(into + name);
        const QString plain = QFileInfo(found).fileName();
        const bool replaced = std::any_of(moves.begin(), moves.end(), [&](const Move& m) {
            return m.to.compare(plain, Qt::CaseInsensitive) == 0;
        });
        // A folder of that name is no file of the step.
        const QString digest = digestAt(found);
        if (nameTaken(found) && !replaced && isRecordedState(digest))
            moves.push_back({QString(), plain, digest});
    }
    if (!moves.empty()) {
        refuseOthersFiles(into, moves);
        if (placing) syncFolderOf(work + moves.front().from);
        writeNote(into, moves, drive);
        applyMoves(into, moves, drive);
        removeFile(into + kNote);
    }
    removeWorkFolder(into);
}

namespace {

// A note at the folder's note name that is not acted on: why, and what the folder holds of its step.
struct Unacted {
    AsideReason reason;
    BegunPlacement step;
};
std::optional<Unacted> unacted(const QString& into, const ReadNote& note) {
    if (note.own && matches(into, note.moves)) return std::nullopt;
    return Unacted{note.own ? AsideReason::Changed : note.reason,
                   begunPlacement(into, workOf(into), note.moves, note.own, note.skipped)};
}

// Why a note on a drive cannot be acted on, as the sentence that tells its backup says it.
QString whyNot(AsideReason reason) {
    switch (reason) {
    case AsideReason::TooLong:
        return QStringLiteral("es mayor que las que deja ningún paso de este programa");
    case AsideReason::Changed:
        return QStringLiteral(
            "no corresponde a las copias que hay junto a ella, que han cambiado desde que se "
            "dejó");
    case AsideReason::NotOwn:
        break;
    }
    return QStringLiteral("no es una nota entera de un paso de este programa sobre sus propias copias");
}

// The sentence that tells a backup that had begun to put its archives in place on a drive and whose note
// cannot be acted on: who left it, why, which archives are of which backup, and that no restore is made
// from the drive until a backup there sets it aside.
QString begunOnDrive(const QString& into, const Unacted& left, const DriveNotes& drive) {
    return QStringLiteral(
               "Una copia de seguridad que el usuario %1 dejó a medias en la carpeta %2 no se puede "
               "terminar ni deshacer: su nota %3 %4. %5 Hasta que se haga en esa carpeta otra copia "
               "de seguridad, que aparte lo que dejó, no se puede restaurar de ella.")
        .arg(ownerOf(into + kNote), QDir::toNativeSeparators(into.chopped(1)),
             QDir::toNativeSeparators(into + kNote), whyNot(left.reason),
             toldOfDrive(left.step, into, filesMatching(into, drive.ownNames), workOf(into)));
}

// A note of a step that had begun and that is not acted on goes aside with its work folder, whose files the
// step had still to place, and is told with which of the folder's files are of the step and which of
// before. The work folder goes first: a stop between the two leaves the note, which tells it again, never a
// work folder without a note, which would go as one whose step had not begun.
QString setBegunAside(const QString& into, const Unacted& left, const DriveNotes* drive) {
    const QString work = nameTaken(workOf(into))
                             ? putAsideOrRefuse(workOf(into).chopped(1),
                                                QStringLiteral("la carpeta de trabajo %1")
                                                    .arg(QDir::toNativeSeparators(workOf(into).chopped(1)))) +
                                   u'/'
                             : workOf(into);
    const QString aside = setNoteAside(into + kNote, left.reason);
    return aside + u' ' +
           (drive ? toldOfDrive(left.step, into, filesMatching(into, drive->ownNames), work)
                  : toldOfFolder(left.step, into, work));
}

// A link in the work folder's place, which no step made, put out of the way (a link as a link), so that
// nothing where it leads is taken for the files a note places: the sentence that tells it.
QString setLinkedWorkFolderAside(const QString& folder) {
    const QString work = QDir::toNativeSeparators(workOf(folder).chopped(1));
    const QString aside =
        putAsideOrRefuse(workOf(folder).chopped(1),
                         QStringLiteral("la carpeta de trabajo %1, un enlace simbólico,").arg(work));
    return QStringLiteral(
               "La carpeta de trabajo %1 es un enlace simbólico, que no ha hecho ningún paso de este "
               "programa: no se ha seguido, y se ha apartado como %2.")
        .arg(work, QFileInfo(aside).fileName());
}

StoppedPlacement completeLeft(const QString& into, DriveNotes* drive) {
    StoppedPlacement done;
    if (nameTaken(into + kNote)) {
        QString aside;
        // The note is then judged by what the folder holds without it.
        if (QFileInfo(workOf(into).chopped(1)).isSymLink())
            (drive ? drive->setAside : done.setAside) << setLinkedWorkFolderAside(into);
        const ReadNote note = readNote(into, drive);
        const std::optional<Unacted> left = unacted(into, note);
        if (!left) {
            refuseOthersFiles(into, note.moves);
            applyMoves(into, note.moves, drive);
            removeFile(into + kNote);
            for (const Move& m : note.moves)
                if (!m.from.isEmpty()) done.finished << m.to;
        } else if (!left->step.begun) {
            aside = setNoteAside(into + kNote, left->reason);
        } else if (drive && !drive->setAsideBegun) {
            // Its files stay as they are, told, and keep the drive from restores.
            drive->othersRun = begunOnDrive(into, *left, *drive);
            return done;
        } else {
            aside = setBegunAside(into, *left, drive);
            done.begun = true;
        }
        if (!aside.isEmpty()) (drive ? drive->setAside : done.setAside) << aside;
        // Another user's note that could not be set aside keeps its work folder.
        if (done.begun && nameTaken(into + kNote)) return done;
    } else {
        done.undone = !QDir(workOf(into))
                           .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    removeWorkFolder(into);
    // A note being written when the program stopped.
    PosixFile::removeAbandoned(into);
    return done;
}

// The sentence that tells the run another user stopped in a drive's folder, which this user may not complete
// nor clear: whose its files are, which they are and what to do. Empty when none of them is another user's.
QString othersRun(const QString& folder) {
    const QString work = workOf(folder);
    QStringList paths{folder + kNote, work.chopped(1)};
    for (const QString& name : QDir(work).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        paths << work + name;
    QString owner;
    QStringList theirs;
    for (const QString& path : paths) {
        const QString of = otherOwnerOf(path);
        if (of.isEmpty()) continue;
        if (owner.isEmpty()) owner = of;
        theirs << QDir::toNativeSeparators(path);
    }
    if (owner.isEmpty()) return {};
    return QStringLiteral("Una copia de seguridad que el usuario %1 dejó a medias en la carpeta %2 solo la "
                          "puede terminar o deshacer %1, que lo hará al abrir el programa de copias de "
                          "seguridad con esta unidad. Hasta entonces no se pueden hacer ni restaurar copias "
                          "en ella; si no, pida a %1, o al administrador del equipo, que quite sus ficheros:"
                          "\n  %3")
        .arg(owner, QDir::toNativeSeparators(folder.chopped(1)), theirs.join(QStringLiteral("\n  ")));
}

} // namespace

QStringList halfDonePlacement(const QString& folder, const DriveNotes& drive) {
    const QString into = withSlash(folder);
    if (!nameTaken(into + kNote)) return {};
    const ReadNote note = readNote(into, &drive);
    if (!note.own || !matches(into, note.moves)) return {};
    QStringList left;
    for (const Move& m : note.moves)
        if (stillToDo(into, m)) left << (m.from.isEmpty() ? into + m.to : workOf(into) + m.from);
    if (!left.isEmpty()) left.prepend(into + kNote);
    return left;
}

QString unfinishedPlacement(const QString& folder, const DriveNotes& drive) {
    const QString into = withSlash(folder);
    if (!nameTaken(into + kNote)) return {};
    const std::optional<Unacted> left = unacted(into, readNote(into, &drive));
    return left && left->step.begun ? begunOnDrive(into, *left, drive) : QString();
}

StoppedPlacement completePlacement(const QString& folder, DriveNotes* drive) {
    const QString into = withSlash(folder);
    if (!drive) return completeLeft(into, drive);
    try {
        const StoppedPlacement done = completeLeft(into, drive);
        // A note still there is another user's that could not be set aside: it keeps its name from this
        // user's runs, and the sentence that told it tells why.
        if (nameTaken(into + kNote) && !drive->setAside.isEmpty())
            drive->othersRun = drive->setAside.takeLast();
        return done;
    } catch (const rt::Error& error) {
        if (error.number() != kPermissionDenied) throw;
        // A refusal that no other user's files explain (this user's own run, stopped where another's archive
        // stood in its way) is told as the system gave it, naming what refused it: the drive keeps its files.
        drive->othersRun = othersRun(into);
        if (drive->othersRun.isEmpty()) drive->othersRun = error.description();
        return {};
    }
}

} // namespace files
