#include "registry_file.h"

#include "platform/files/file_error.h"
#include "platform/files/posix_file.h"
#include "platform/files/shared_access.h"
#include "platform/files/step_note.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace com {
namespace {

// The most a registry holds: a line for each class of a program folder's libraries, some thousands of bytes
// for the suite's. A larger file is none this program wrote, and is not read.
constexpr qint64 kLongestRegistry = 4 << 20;

std::vector<QString> canonicalIds(const std::vector<ClassEntry>& classes) {
    std::vector<QString> ids;
    for (const ClassEntry& entry : classes) {
        QString id = canonicalClassId(entry.classId);
        if (id.isEmpty()) rt::raise(5);
        ids.push_back(id);
    }
    return ids;
}

} // namespace

QString canonicalClassId(const QString& text) {
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} in hexadecimal digits: checked by hand, as a pattern would be
    // compiled at every start for the first class created.
    QString id = text.trimmed().toUpper();
    constexpr qsizetype kLength = 38;
    if (id.size() != kLength || id.front() != u'{' || id.back() != u'}') return {};
    for (qsizetype i = 1; i + 1 < kLength; ++i) {
        const QChar c = id[i];
        const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
        if (dash ? c != u'-' : !hex) return {};
    }
    return id;
}

RegistryFile::RegistryFile(const QString& programFolder)
    : folder_(QDir(programFolder).absolutePath()), path_(QDir(folder_).filePath(kRegistryFileName)) {}

QString RegistryFile::libraryFor(const QString& classId) const {
    QString library = read().libraries.value(canonicalClassId(classId));
    return library.isEmpty() ? QString() : QDir(folder_).absoluteFilePath(library);
}

QString RegistryFile::classIdFor(const QString& progId) const {
    return read().progIds.value(progId.trimmed().toLower()).second;
}

void RegistryFile::registerClasses(const QString& libraryFile, const std::vector<ClassEntry>& classes) const {
    std::vector<QString> ids = canonicalIds(classes);
    // Libraries inside the program folder are kept relative, so the folder can move as a whole.
    QString library = QDir(folder_).relativeFilePath(QFileInfo(libraryFile).absoluteFilePath());
    if (library.startsWith("../")) library = QFileInfo(libraryFile).absoluteFilePath();
    update([&](Contents& contents) {
        for (std::size_t i = 0; i < classes.size(); ++i) {
            contents.libraries[ids[i]] = library;
            QString progId = classes[i].progId.trimmed();
            if (!progId.isEmpty()) contents.progIds[progId.toLower()] = {progId, ids[i]};
        }
    });
}

void RegistryFile::unregisterClasses(const std::vector<ClassEntry>& classes) const {
    std::vector<QString> ids = canonicalIds(classes);
    update([&](Contents& contents) {
        for (const QString& id : ids) {
            contents.libraries.remove(id);
            contents.progIds.removeIf([&](auto entry) { return entry.value().second == id; });
        }
    });
}

RegistryFile::Contents RegistryFile::read() const {
    Contents contents;
    // A missing file registers nothing; one that is no file raises 75 naming it, one that cannot be read its
    // file error.
    if (!QFileInfo::exists(path_) && !QFileInfo(path_).isSymLink()) return contents;
    files::PosixFile file(path_, files::PosixFile::Mode::Read);
    std::optional<QByteArray> bytes = files::readNoteText(file, kLongestRegistry, kLongestRegistry);
    file.close();
    if (!bytes)
        throw rt::Error(75, rt::errorText(75) +
                                QStringLiteral(": %1 es mayor que ningún registro de clases que escriba este "
                                               "programa, y no se ha leído")
                                    .arg(QDir::toNativeSeparators(path_)));
    QTextStream in(&*bytes, QIODevice::ReadOnly | QIODevice::Text);
    QString section;
    while (!in.atEnd()) {
        QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(';')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        qsizetype equals = line.indexOf('=');
        if (equals <= 0) continue;
        QString key = line.left(equals).trimmed();
        QString value = line.mid(equals + 1).trimmed();
        if (section == "classes") {
            QString id = canonicalClassId(key);
            if (!id.isEmpty() && !value.isEmpty()) contents.libraries[id] = value;
        } else if (section == "progids") {
            QString id = canonicalClassId(value);
            if (!id.isEmpty()) contents.progIds[key.toLower()] = {key, id};
        }
    }
    return contents;
}

void RegistryFile::write(const Contents& contents) const {
    QString text = QStringLiteral("[Classes]\n");
    for (auto it = contents.libraries.cbegin(); it != contents.libraries.cend(); ++it)
        text += it.key() + u'=' + it.value() + u'\n';
    text += QStringLiteral("\n[ProgIDs]\n");
    for (const auto& [spelling, id] : contents.progIds) text += spelling + u'=' + id + u'\n';
    // Made beside it and given its name in one step, which replaces the name itself: what a link there leads
    // to is never written.
    files::PosixFile file = files::PosixFile::createBeside(path_);
    file.append(text.toUtf8());
    file.replace(path_);
    file.close();
    // Every user of the program folder creates its classes from it.
    files::widenWrittenFile(path_);
}

template <class Change> void RegistryFile::update(Change change) const {
    if (!QDir().mkpath(folder_)) rt::raise(75);
    // The system's lock of a file beside the registry, kept there for the next writer: a stopped writer's is
    // let go with its process, one held past any registration is refused naming who holds it, and one that
    // is no file, or another user's that may not be opened, is refused at once naming it.
    files::PosixFile lock(path_ + ".lock", files::PosixFile::Mode::Shared);
    lock.lock(files::LockWait::Save);
    // A link at the registry's name, wherever it leads, is refused as one at its lock's is: it is the user's,
    // to keep or to remove, and nothing is written where it leads.
    if (QFileInfo(path_).isSymLink()) files::raiseSymbolicLink(path_);
    Contents contents = read();
    change(contents);
    write(contents);
}

} // namespace com
