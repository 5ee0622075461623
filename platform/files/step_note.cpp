#include "step_note.h"

#include "file_error.h"
#include "file_steps.h"
#include "posix_file.h"
#include "safe_names.h"
#include "shared_access.h"

#include "platform/runtime/error.h"

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace files {
namespace {

const QByteArray kMark = "marca ";
const QByteArray kEnd = "fin";

// Fast enough to go over a backup's archives once more, and strong enough that no other file matches.
constexpr QCryptographicHash::Algorithm kDigest = QCryptographicHash::Blake2b_256;
constexpr qsizetype kDigestLength = 64;
constexpr qint64 kBlock = 1 << 20;
const QString kLink = QStringLiteral("enlace-");
constexpr int kPermissionDenied = 70;
constexpr int kNotAFile = 75;

// A line's fields are plain file names (255 bytes at most, each byte percent-encoded at worst) and digests;
// a step's line has four at most.
constexpr qint64 kMaxLineBytes = 4 * (3 * 255 + 1);

QByteArray markOf(const QByteArray& text) {
    return QCryptographicHash::hash(text, kDigest).toHex();
}

qint64 maxBytesOf(const StepNoteKind& kind) {
    return kind.heading.size() + 1 + qint64(kind.maxLines) * kMaxLineBytes + kMark.size() + kDigestLength +
           1 + kEnd.size() + 1;
}

QStringList fieldsOf(const QByteArray& line) {
    QStringList fields;
    for (const QByteArray& field : line.split(' '))
        fields << QString::fromUtf8(QByteArray::fromPercentEncoding(field));
    return fields;
}

// The lines of a note that is not whole that follow its heading, each ended, up to its mark or its end.
std::vector<QStringList> readableLines(const QList<QByteArray>& lines, const StepNoteKind& kind) {
    std::vector<QStringList> readable;
    if (lines.first() != kind.heading) return readable;
    // The last piece is what follows the last line's end.
    for (qsizetype i = 1; i + 1 < lines.size() && i <= kind.maxLines; ++i) {
        if (lines.at(i).startsWith(kMark) || lines.at(i) == kEnd) break;
        readable.push_back(fieldsOf(lines.at(i)));
    }
    return readable;
}

} // namespace

std::optional<QByteArray> readNoteText(const PosixFile& file, qint64 maxBytes, qsizetype maxLines) {
    if (file.size() > maxBytes) return std::nullopt;
    QByteArray text = file.readAt(0, file.size());
    if (text.count('\n') > maxLines) return std::nullopt;
    return text;
}

void writeStepNote(const QString& path, const StepNoteKind& kind, const std::vector<QStringList>& lines) {
    if (lines.size() > std::size_t(kind.maxLines)) rt::raise(5);
    QByteArray text = kind.heading + '\n';
    for (const QStringList& fields : lines) {
        QByteArrayList encoded;
        for (const QString& field : fields) encoded << field.toUtf8().toPercentEncoding();
        text += encoded.join(' ') + '\n';
    }
    text += kMark + markOf(text) + '\n' + kEnd + '\n';
    PosixFile note = PosixFile::createBeside(path);
    note.append(text);
    note.replace(path);
    note.close();
}

NoteAt readNoteAt(const QString& path, qint64 maxBytes, qsizetype maxLines) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno == ENOENT) return {};
        raiseFileError(errno, path);
    }
    NoteAt note{true, std::nullopt, AsideReason::NotOwn};
    // A folder, a link, a named pipe or a device under a note's name is no note: it is not opened.
    if (!S_ISREG(info.st_mode)) return note;
    try {
        const PosixFile file(path, PosixFile::Mode::ReadOwn);
        note.text = readNoteText(file, maxBytes, maxLines);
        if (!note.text) note.reason = AsideReason::TooLong;
    } catch (const rt::Error& error) {
        // Put in its place since: what it is now is told as it is set aside.
        if (error.number() != kNotAFile) throw;
        if (!nameTaken(path)) return {};
    }
    return note;
}

std::optional<StepNote> readStepNote(const QString& path, const StepNoteKind& kind) {
    // Its heading, its lines, its mark and its end.
    const NoteAt at = readNoteAt(path, maxBytesOf(kind), qsizetype(kind.maxLines) + 3);
    if (!at.taken) return std::nullopt;
    StepNote note;
    if (!at.text) {
        note.tooLong = at.reason == AsideReason::TooLong;
        return note;
    }
    const QByteArray& text = *at.text;
    const QList<QByteArray> lines = text.split('\n');
    // The heading, the lines, the mark, the end and nothing after it.
    const qsizetype count = lines.size() - 4;
    const auto notWhole = [&] {
        note.readable = readableLines(lines, kind);
        return note;
    };
    if (count < 0 || count > kind.maxLines || lines.first() != kind.heading || !lines.last().isEmpty() ||
        lines.at(lines.size() - 2) != kEnd)
        return notWhole();
    const QByteArray& mark = lines.at(lines.size() - 3);
    const qsizetype marked = text.size() - mark.size() - kEnd.size() - 2;
    if (!mark.startsWith(kMark) || mark.mid(kMark.size()) != markOf(text.left(marked))) return notWhole();
    note.whole = true;
    for (qsizetype i = 1; i <= count; ++i) note.lines.push_back(fieldsOf(lines.at(i)));
    return note;
}

QString contentDigest(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, kDigest).toHex());
}

QString digestAt(const QString& path) {
    if (!nameTaken(path)) return QString::fromLatin1(kNothing);
    const QFileInfo info(path);
    // A link is told by where it points, never by what it points to.
    if (info.isSymLink()) return kLink + contentDigest(QFile::encodeName(info.symLinkTarget()));
    if (!info.isFile()) return {};
    const std::optional<PosixFile> file = PosixFile::openIfPresent(path);
    return file ? digestOf(*file) : QString::fromLatin1(kNothing);
}

QString digestOf(const PosixFile& file) {
    QCryptographicHash digest(kDigest);
    for (qint64 at = 0;; at += kBlock) {
        const QByteArray bytes = file.readAt(at, kBlock);
        if (bytes.isEmpty()) break;
        digest.addData(bytes);
    }
    return QString::fromLatin1(digest.result().toHex());
}

bool isRecordedState(const QString& field) {
    if (field == QLatin1String(kNothing)) return true;
    const QStringView digest = QStringView(field).mid(field.startsWith(kLink) ? kLink.size() : 0);
    return digest.size() == kDigestLength && std::all_of(digest.begin(), digest.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

bool holds(const QString& path, const QString& recorded) {
    return isRecordedState(recorded) && digestAt(path) == recorded;
}

bool isOwnName(const QString& name, const QStringList& masks) {
    return isPlainName(name) && QDir::match(masks, name);
}

SetAside putAside(const QString& path) {
    SetAside put{path + QStringLiteral(".apartada"), {}};
    try {
        for (int n = 2; !renameIfFree(path, put.name); ++n)
            put.name = path + QStringLiteral(".apartada-%1").arg(n);
        syncFolderOf(path);
    } catch (const rt::Error& error) {
        // Another user's, in a folder where only a file's owner may move it: it stays, told by whose it is.
        put.owner = otherOwnerOf(path);
        if (error.number() != kPermissionDenied || put.owner.isEmpty()) throw;
    }
    return put;
}

QString putAsideOrRefuse(const QString& path, const QString& what) {
    const SetAside put = putAside(path);
    if (!put.owner.isEmpty())
        throw rt::Error(
            kPermissionDenied,
            rt::errorText(kPermissionDenied) +
                QStringLiteral(": %1 no se puede apartar: es del usuario %2, y en esta carpeta solo "
                               "su dueño puede quitarlo. Pida a %2, o al administrador del equipo, "
                               "que lo quite.")
                    .arg(what, put.owner));
    return put.name;
}

QString setNoteAside(const QString& path, AsideReason reason) {
    const auto [aside, owner] = putAside(path);
    QString why;
    switch (reason) {
    case AsideReason::TooLong:
        why = QStringLiteral("es mayor que las que deja ningún paso de este programa: no se ha leído,");
        break;
    case AsideReason::Changed:
        why = QStringLiteral("no corresponde a los ficheros que hay junto a ella, que han cambiado desde que "
                             "se dejó:");
        break;
    case AsideReason::NotOwn:
        why = QStringLiteral("no la ha dejado un paso de este programa sobre sus propios ficheros:");
        break;
    }
    const QString what =
        owner.isEmpty() ? QStringLiteral("se ha apartado como %1.").arg(QFileInfo(aside).fileName())
                        : QStringLiteral("no se ha podido apartar: es del usuario %1, y en esta carpeta solo "
                                         "su dueño puede quitarla. Pida a %1, o al administrador del equipo, "
                                         "que la quite.")
                              .arg(owner);
    return QStringLiteral("La nota %1 %2 no se ha hecho nada de lo que indica y %3")
        .arg(QDir::toNativeSeparators(path), why, what);
}

} // namespace files
