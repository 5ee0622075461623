#pragma once

#include <QMap>
#include <QString>
#include <vector>

namespace com {

// Name of the class registry in the program folder.
inline constexpr const char* kRegistryFileName = "registry.ini";

// A class identifier in its canonical spelling ("{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", capitals), or an
// empty text when the text is not a class identifier. Identifiers are compared in this spelling.
QString canonicalClassId(const QString& text);

// One creatable class as a library registers it; the programmatic identifier may be empty.
struct ClassEntry {
    QString classId;
    QString progId;
};

// The class registry of one program folder: class identifier to library file, programmatic identifier to
// class identifier. Text in INI sections:
//   [Classes]   {CLSID}=library file (relative to the folder when it lies inside it)
//   [ProgIDs]   Name.Class={CLSID}
// Writers hold the lock of a file beside it for their read-modify-write (files::PosixFile::lock, no longer
// than a save takes) and replace the file by a new one in one step, so concurrent registrations (parallel
// post-build steps, the registration program) each land whole and readers never see half a file.
class RegistryFile {
public:
    explicit RegistryFile(const QString& programFolder);

    const QString& path() const { return path_; }

    // The absolute path of the library registered for a class identifier; empty when none.
    QString libraryFor(const QString& classId) const;
    // The class identifier registered for a programmatic identifier (matched without regard to case).
    QString classIdFor(const QString& progId) const;

    // Readers and writers alike read no more of the registry than this program writes: a larger file raises
    // 75 naming it, unread. Errors: 5 for a malformed class identifier, 75 when the registry or its lock is
    // no file, a link (never written through), or cannot be written, 70 when its lock is another user's that
    // may not be opened, or held past a save's time (files::LockHeld, naming who holds it).
    void registerClasses(const QString& libraryFile, const std::vector<ClassEntry>& classes) const;
    void unregisterClasses(const std::vector<ClassEntry>& classes) const;

private:
    struct Contents {
        QMap<QString, QString> libraries;                   // canonical class id -> library as written
        QMap<QString, std::pair<QString, QString>> progIds; // lower-case prog id -> (spelling, class id)
    };

    Contents read() const;
    void write(const Contents& contents) const;
    template <class Change> void update(Change change) const;

    QString folder_;
    QString path_;
};

} // namespace com
