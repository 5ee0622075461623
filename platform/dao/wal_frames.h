#pragma once

#include <QByteArray>
#include <functional>
#include <unordered_map>

namespace dao::detail {

// The commits a database's -wal file holds, as SQLite applies them before it reads the file: the frames whose
// salts and checksums run unbroken from the file's header, up to the last one that ends a commit.
class WalFrames {
public:
    using Reader = std::function<QByteArray(qint64 offset, qint64 length)>;
    WalFrames() = default;
    // Of a -wal file of `size` bytes, for a database of pages of `pageSize` bytes: one of pages of another
    // size is no -wal of this database.
    WalFrames(const Reader& read, qint64 size, int pageSize);

    // Whether it holds a commit.
    bool committed() const { return pages_ > 0; }
    // The database's size in pages after its last commit.
    quint32 pageCount() const { return pages_; }
    // Where the page's content as last committed starts in the -wal; -1 for a page no commit wrote.
    qint64 contentOf(quint32 page) const;

private:
    std::unordered_map<quint32, qint64> latest_;
    quint32 pages_ = 0;
};

} // namespace dao::detail
