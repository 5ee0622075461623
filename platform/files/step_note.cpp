#include "step_note.h"

#include "file_steps.h"
#include "folders.h"
#include "posix_file.h"
#include "safe_names.h"

#include "platform/runtime/error.h"

#include <QByteArrayList>
#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <array>

namespace files {
namespace {

constexpr qsizetype kKeyLength = 64;
const QByteArray kMark = "marca ";
const QByteArray kEnd = "fin";

QString keyPath() {
    return dataFolder() + kStepNoteKey;
}

// The key; empty when there is none, or none that can be read as one.
QByteArray readKey() {
    const QString path = keyPath();
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink()) return {};
    const std::optional<PosixFile> file = PosixFile::openIfPresent(path);
    const QByteArray key = file ? file->readAt(0, kKeyLength + 1) : QByteArray();
    return key.size() == kKeyLength ? key : QByteArray();
}

// The key, made at the first note: random, and put in place whole. When another program made one first,
// its key is the installation's.
QByteArray makeKey() {
    if (QByteArray key = readKey(); !key.isEmpty()) return key;
    std::array<quint32, kKeyLength / 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    const QByteArray key =
        QByteArray(reinterpret_cast<const char*>(words.data()), qsizetype(sizeof(words))).toHex();
    PosixFile made = PosixFile::createBeside(keyPath());
    made.append(key);
    if (!made.placeAt(keyPath())) {
        if (QByteArray theirs = readKey(); !theirs.isEmpty()) return theirs;
        // What has its name is no key: it is replaced, as no note could be told by it.
        made.replace(keyPath());
    }
    made.close();
    return key;
}

QByteArray markOf(const QByteArray& text, const QByteArray& key) {
    return QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256).toHex();
}

} // namespace

// Hidden: none of the backup groups' masks takes it to a drive.
const QString kStepNoteKey = QStringLiteral(".MARCA.NOTAS");

void writeStepNote(const QString& path, const QByteArray& heading, const std::vector<QStringList>& lines) {
    QByteArray text = heading + '\n';
    for (const QStringList& fields : lines) {
        QByteArrayList encoded;
        for (const QString& field : fields) encoded << field.toUtf8().toPercentEncoding();
        text += encoded.join(' ') + '\n';
    }
    text += kMark + markOf(text, makeKey()) + '\n' + kEnd + '\n';
    PosixFile note = PosixFile::createBeside(path);
    note.append(text);
    note.replace(path);
    note.close();
}

std::optional<StepNote> readStepNote(const QString& path, const QByteArray& heading) {
    if (!nameTaken(path)) return std::nullopt;
    StepNote note;
    // A folder, a link or a device under a note's name is no note: it is not read through.
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile()) return note;
    const std::optional<PosixFile> file = PosixFile::openIfPresent(path);
    const QByteArray text = file ? file->readAt(0, file->size()) : QByteArray();
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 3 || lines.first() != heading || lines.at(lines.size() - 2) != kEnd ||
        !lines.last().isEmpty())
        return note;
    note.whole = true;
    qsizetype end = lines.size() - 2;
    if (end > 1 && lines.at(end - 1).startsWith(kMark)) {
        const QByteArray& mark = lines.at(end - 1);
        const QByteArray key = readKey();
        const qsizetype marked = text.size() - mark.size() - kEnd.size() - 2;
        note.marked = !key.isEmpty() && mark.mid(kMark.size()) == markOf(text.left(marked), key);
        --end;
    }
    for (qsizetype i = 1; i < end; ++i) {
        QStringList fields;
        for (const QByteArray& field : lines.at(i).split(' '))
            fields << QString::fromUtf8(QByteArray::fromPercentEncoding(field));
        note.lines.push_back(fields);
    }
    return note;
}

bool isOwnName(const QString& name, const QStringList& masks) {
    try {
        if (plainNameIn(QString(), name) != name) return false;
    } catch (const rt::Error&) {
        return false;
    }
    return QDir::match(masks, name);
}

QString setNoteAside(const QString& path) {
    QString aside = path + QStringLiteral(".apartada");
    for (int n = 2; !renameIfFree(path, aside); ++n) aside = path + QStringLiteral(".apartada-%1").arg(n);
    syncFolderOf(path);
    return QStringLiteral(
               "La nota %1 no la ha dejado un paso de este programa sobre sus propios ficheros: no "
               "se ha hecho nada de lo que indica y se ha apartado como %2.")
        .arg(QDir::toNativeSeparators(path), QFileInfo(aside).fileName());
}

} // namespace files
