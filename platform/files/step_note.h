#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace files {

// The note a step that replaces several files of a folder leaves there, durable before its first move, so
// that the next opening completes what a stop left: its heading, one line of fields per file (each field
// percent-encoded, blanks between them), this installation's mark and an end line. The mark is a keyed
// digest of all before it, with a key kept in the data folder: a note on a drive without it, or with
// another, was left by no step of this installation (a medium prepared elsewhere) and is not acted on.

// The file of the data folder that holds the key of the mark, made with the first note.
extern const QString kStepNoteKey;

// Writes the note at `path`, whole and durable, in place of one there.
void writeStepNote(const QString& path, const QByteArray& heading, const std::vector<QStringList>& lines);

// A note read back: whether it is whole (its heading and its end there) and carries this installation's
// mark, and its lines' fields.
struct StepNote {
    bool whole = false;
    bool marked = false;
    std::vector<QStringList> lines;
};
// The note at `path`; none when nothing has its name.
std::optional<StepNote> readStepNote(const QString& path, const QByteArray& heading);

// Whether `name` is a plain file name that one of `masks` matches, without regard to case: a name of the
// files a drive's step writes.
bool isOwnName(const QString& name, const QStringList& masks);

// Puts a note that is not to be acted on out of the way, under its name followed by ".apartada" (and a
// number when that is taken), and returns the sentence that tells it, naming the note and where it went.
QString setNoteAside(const QString& path);

} // namespace files
