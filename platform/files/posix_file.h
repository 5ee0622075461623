#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace files {

// A file descriptor held for one routine, as the original opened, used and closed its files in one go.
// Every failure raises the runtime error of file_error.h.
class PosixFile {
public:
    enum class Mode { Read, Update, Replace, Append };

    // Update opens for reading and writing and creates a missing file; Replace empties or creates it.
    PosixFile(const QString& path, Mode mode);
    // Read access to a file that may be missing: empty when it is missing from a folder that exists.
    static std::optional<PosixFile> openIfPresent(const QString& path);

    PosixFile(PosixFile&& other) noexcept;
    PosixFile& operator=(PosixFile&&) = delete;
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;
    ~PosixFile();

    qint64 size() const;
    // Up to `length` bytes from `offset`; fewer where the file ends.
    QByteArray readAt(qint64 offset, qint64 length) const;
    void writeAt(qint64 offset, const QByteArray& bytes);
    // Writes at the current position: the start of a replaced file, the end of an appended one.
    void append(const QByteArray& bytes);
    // Closes and reports a failure to flush, which a destructor could not.
    void close();

private:
    PosixFile(int descriptor, QString path) : fd_(descriptor), path_(std::move(path)) {}
    void refuseFolder();

    int fd_ = -1;
    QString path_;
};

} // namespace files
