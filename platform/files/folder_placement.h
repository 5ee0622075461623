#pragma once

#include <QString>
#include <QStringList>

namespace files {

// A set of files made in a work folder and put in place of their namesakes in a folder as one step, whatever
// stops the program: the archives of one backup run on the drive, the files of one restore in the data
// folder. The work folder is a hidden folder inside the folder, so that every move is a change of name on
// one disk. Where other programs write in the folder, these run under its lock (FolderLock).

// A drive's folder, where a medium prepared elsewhere may bring a note of its own: the names of the files its
// steps write (masks, matched without regard to case), the most files one of its steps places or removes,
// and the sentences that tell each note set aside there. A note there is acted on only when it is whole and
// names such files alone; any other is set aside (setNoteAside) and nothing of it is done. Without one,
// `folder` is the data folder, whose notes are the installation's own.
struct DriveNotes {
    QStringList ownNames;
    QStringList setAside;
    int maxFiles = 0;
    // A run of another user's stopped there that this user may not complete nor clear (in a folder with the
    // sticky bit only a file's owner may move or remove it): the sentence that tells whose it is, its files
    // and what to do; or the refusal that keeps this user from completing a run of its own; or a run that had
    // begun to place its files and whose note cannot be acted on, which leaves the folder's files of two runs
    // (unless setAsideBegun): the sentence that tells which are of which. The run's files are then left as
    // they are, and nothing may be placed there nor taken from there.
    QString othersRun;
    // Whether this run sets aside such a run that had begun, with the files it had still to place, to place
    // its own: a backup does; the opening of the drive and a restore leave it as it is.
    bool setAsideBegun = false;
};

// The work folder of `folder` (ending in "/"), made anew by this run: what a stopped run left there goes
// first, once a placement it had begun is finished (completePlacement). A link found in its place, or in it,
// goes as a link, never what it points to. On a drive, another user's run left there that this user may not
// complete, or a run this user may not complete there, is refused (70) with the sentence that tells it
// (DriveNotes::othersRun).
QString freshWorkFolder(const QString& folder, DriveNotes* drive = nullptr);

// A file a step made in its work folder, by its name there, with the digest of its bytes as the step made
// them (digestAt) and which file it is (its device and inode): only that very file is placed, and only while
// it holds those bytes. Another account may write in a shared work folder: what it puts at a made file's name
// is never taken for the step's.
struct MadeFile {
    QString name;
    QString digest;
    quint64 device = 0;
    quint64 inode = 0;
};
// The file `name` of the folder `work` as it is now, once the step has made it there; it may be moved into
// the work folder afterwards under the same name. Refused (75), naming it: a file whose owner is not the one
// this user's files get there (another account's put in its place), and one that has other names as well (a
// link to a file that was there before), as no file the step makes is either.
MadeFile madeFile(const QString& work, const QString& name);

// Puts the files `made` of the work folder in `folder`, each in place of the file whose name matches its own
// without regard to case (under its own name when none does), removes in the same step the files of `folder`
// named in `removed` (matched alike; a link as a link; one not there, a folder, or one replaced, is passed
// over), in the data folder the database engine's journals of a file replaced or removed going with it, and
// removes the work folder. Each file placed takes what `folder` gives its users (shareAsFolder). Once the
// files are durable there, a note in the folder names them with the digests of their bytes; from then on the
// placement is done, here or, after a stop, by completePlacement. A failure before the note leaves `folder`
// as it was. Refused before anything moves, naming what refuses it: a work folder that is a link, and a link
// among its files (75); anything in it that is not one of the files made, a file other than the one made at a
// made file's name (another account's among them), or a file made that no longer holds the bytes it was made
// with (75); a file of the folder that the placement
// would replace or remove and that the folder keeps this user from changing, another user's in a folder
// with the sticky bit (70); more files than its steps place there (5): on a drive (`drive`) its maxFiles, in
// the data folder kDataFolderMaxFiles.
void placeWorkFolder(const QString& folder, const std::vector<MadeFile>& made,
                     const QStringList& removed = {}, const DriveNotes* drive = nullptr);

// What completePlacement did of a placement a stopped program left: the files it put in place from the note
// (the placement finished), and whether it removed a work folder that held files and no note (the placement
// undone before it had begun); in the data folder, the sentence that tells a note set aside.
struct StoppedPlacement {
    QStringList finished;
    bool undone = false;
    QStringList setAside;
    // Whether the note set aside was of a placement that had begun: the folder holds files of before it and
    // of it, which the sentence that tells the note names.
    bool begun = false;
};

// What a placement noted in the drive folder `folder` has still to do, read without changing anything: for a
// note that completePlacement would act on (whole, of the drive's own files, and matching them), the note and
// the files still to put in place (in the work folder) or to remove (in the folder), the note first; empty
// when there is none or it has nothing left to do. While such a placement is half done the drive's files are
// of two runs, as on a drive that only lets this program read it.
QStringList halfDonePlacement(const QString& folder, const DriveNotes& drive);

// The sentence that tells a placement in the drive folder `folder` that had begun and whose note cannot be
// acted on (as completePlacement finds it), read without changing anything: its files are of two runs, which
// it names; empty when there is none.
QString unfinishedPlacement(const QString& folder, const DriveNotes& drive);

// Finishes the placement whose note a stopped program left in `folder`, whoever left it, and removes a work
// folder left without one, with the temporaries no one holds (PosixFile::removeAbandoned); nothing when none
// is there. The note is acted on only while the folder holds the files it was written for, in the work
// folder or already under their names: one whose files have changed since is set aside (AsideReason::Changed)
// and nothing of it is done. So is, in any folder, what is no whole note of the step (files::readNoteAt): a
// folder, a link, a named pipe or a device in its place, a note cut short or changed, one that names what is
// no plain file name (or, on a drive, no file of its steps), and, unread, one larger than its steps write.
// Each set aside is told, among the drive's notes set aside or in StoppedPlacement::setAside. The work folder
// goes as a work folder without a note goes, unless the step had begun (BegunPlacement): the folder then
// holds files of two states, the work folder the files the step had still to place, and neither is lost. In
// the data folder, and on a drive by a run that sets such a step aside (DriveNotes::setAsideBegun), the work
// folder goes aside with the note, and the sentence that tells the note names which files are of which; on a
// drive otherwise both stay as they are, told in DriveNotes::othersRun. A move that fails raises its error,
// and the note stays. On a drive, another user's run that this user is refused completing or clearing is
// left as it is and told (DriveNotes::othersRun). A link in the work folder's place is never followed: it is set aside and told
// alike, and the note judged without it.
StoppedPlacement completePlacement(const QString& folder, DriveNotes* drive = nullptr);

} // namespace files
