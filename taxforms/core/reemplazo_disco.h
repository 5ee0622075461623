#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The files of one diskette folder replaced as one step (form 347's main file and its carrier file, or one
// file alone): a failure leaves every file as it was, and a stop at any moment every file as it was or
// every file new, once the next opening has completed what the stop left.
namespace fiscarn {

// A file of the step: its new bytes, or none to remove it.
struct FicheroDisco {
    QString ruta;
    std::optional<QByteArray> bytes;
};

// Puts the files, all of one folder, in place in one step; the caller holds their names (CerrojoDisco). Each
// new file is written whole under a waiting name beside its place and made durable; then a note of the step,
// made durable, and the moves: each file there set aside, each new one given its name; then what was set
// aside goes, and the note. A failure before the note leaves every file as it was; one among the moves puts
// back what was moved and raises, or, when that fails too, leaves the note for the next opening, which
// completes the step. A file beside which another user's step waits, that this user may not clear, is
// refused (70) naming the file and that user, before anything is written.
void ReemplazaFicherosDisco(const std::vector<FicheroDisco>& ficheros);

// Completes in the folder each step a stopped program left, whoever left it (another data folder, another
// machine, another user): with its note, every file takes its new bytes and what was set aside goes; when a
// new file is gone, every file takes back what it held; without a note, the waiting files go and the old ones
// stand. A step whose names another program holds is in progress and left to it. Only files whose names
// match `propios` are ever touched, and only while they are those the note was written for: a note that
// names any other file, is not whole, is larger than a step writes, or whose files have changed since, is
// set aside (files::setNoteAside) and nothing of it is done. A step this user may not complete (another
// user's, in a folder where only a file's owner may replace it) is left with what waits beside it. Returns
// the sentences that tell the notes set aside and the steps left.
QStringList CompletaReemplazosDisco(const QString& carpeta, const QStringList& propios);

} // namespace fiscarn
