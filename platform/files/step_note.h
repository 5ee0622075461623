#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace files {

// The note a step that replaces several files of a folder leaves there, durable before its first move, so
// that whoever opens the folder next completes or undoes what a stop left, from whatever data folder or
// machine: its heading, one line of fields per file (each field percent-encoded, blanks between them), its
// mark and an end line. The mark is the digest of all before it, so that a note cut short or changed is not
// whole. Its lines give the digests of the files they name (digestAt), so that a note is acted on only over
// the very files it was written for: one that does not match what the folder holds is set aside.

// A kind of note: its heading, and the most lines its step writes. A longer note is none of its step's and is
// not read.
struct StepNoteKind {
    QByteArray heading;
    int maxLines = 0;
};

// The most files one step of the program moves, places or removes in the data folder: a restore puts in place
// the files of its archives, of which the data folder of a large office holds a few thousand (each company's
// database, documents and layout, and one for each of its years). A longer note there is none of its steps'.
inline constexpr int kDataFolderMaxFiles = 10000;

// The text of the open note `file` when it is no larger than `maxBytes` and holds no more than `maxLines`
// lines; none when it is larger or holds more, which is read no further than the size tells or the lines
// counted: a note larger than its step writes keeps nothing busy.
class PosixFile;
std::optional<QByteArray> readNoteText(const PosixFile& file, qint64 maxBytes, qsizetype maxLines);

// Why a note is not acted on: it names what is not its step's own files, or is not whole, or is no note at
// all (a folder, a link, a named pipe or a device in its place); it is larger than its step writes; its files
// are no longer those it was written for.
enum class AsideReason { NotOwn, TooLong, Changed };

// What a step finds at its note's name, every reader of a note going through it: nothing; the text of a
// plain file there, read as readNoteText reads it; or, without a text, what is no note of the step and is to
// be set aside (setNoteAside) and told, its step going on as if there were none: a folder, a link, a named
// pipe or a device, never opened, or a file larger than its step writes, not read.
struct NoteAt {
    bool taken = false;
    std::optional<QByteArray> text;
    AsideReason reason = AsideReason::NotOwn;
};
NoteAt readNoteAt(const QString& path, qint64 maxBytes, qsizetype maxLines);

// Writes the note at `path`, whole and durable, in place of one there. More lines than its kind writes
// raise 5, nothing written.
void writeStepNote(const QString& path, const StepNoteKind& kind, const std::vector<QStringList>& lines);

// A note read back: whether it is whole (its heading, its mark and its end there), whether it was larger than
// its step writes (and not read), and its lines' fields. Of a note read that is not whole, `readable` holds
// the lines that follow its heading whole, as far as they go: what it tells, never what is acted on.
struct StepNote {
    bool whole = false;
    bool tooLong = false;
    std::vector<QStringList> lines;
    std::vector<QStringList> readable;
};
// The note at `path`; none when nothing has its name.
std::optional<StepNote> readStepNote(const QString& path, const StepNoteKind& kind);

// What a note records of a name: the digest of the bytes of the file that has it, or kNothing when nothing
// has it; a link by where it points. A folder or a device gives what no note records.
inline constexpr const char* kNothing = "-";
QString contentDigest(const QByteArray& bytes);
QString digestAt(const QString& path);
// The digest of the bytes of the open file, as digestAt gives it.
QString digestOf(const PosixFile& file);
// Whether `field` is what a note may record of a name: a digest or kNothing.
bool isRecordedState(const QString& field);
// Whether `path` holds what a note recorded of it.
bool holds(const QString& path, const QString& recorded);

// Whether `name` is a plain file name that one of `masks` matches, without regard to case: a name of the
// files a drive's step writes.
bool isOwnName(const QString& name, const QStringList& masks);

// Puts what stands at `path` out of the way, a link as a link, under its name followed by ".apartada" (and a
// number when that is taken): the name it has now. Another user's that this user may not move (in a folder
// where only a file's owner may) stays: its owner is given instead.
struct SetAside {
    QString name;
    QString owner;
};
SetAside putAside(const QString& path);
// As putAside, another user's that this user may not move being refused (70): `what`, what it is by its
// name, told with whose it is and what to do. The name it has now.
QString putAsideOrRefuse(const QString& path, const QString& what);

// Puts a note that is not to be acted on out of the way, under its name followed by ".apartada" (and a
// number when that is taken), and returns the sentence that tells it, naming the note, why, and where it
// went. Another user's note that this user may not move (in a folder where only a file's owner may) stays,
// and the sentence tells whose it is and what to do.
QString setNoteAside(const QString& path, AsideReason reason = AsideReason::NotOwn);

} // namespace files
