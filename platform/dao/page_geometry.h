#pragma once

#include <QByteArray>
#include <functional>

namespace dao::detail {

// The size of a database file's pages and the part of each that holds its cells (the page size less the
// bytes SQLite's header says each page reserves).
struct PageGeometry {
    int pageSize = 0;
    int usable = 0;
};

// Finds them from the pages themselves, never from the header alone, which a damaged file may hold wrong:
// of every size a page can be, the one at which the most pages read as tree pages whose cells end where the
// usable part ends. The header's figures decide only between sizes the pages fit equally well. None when no
// page reads as a tree page at any size.
PageGeometry findGeometry(const std::function<QByteArray(qint64 offset, qint64 length)>& read, qint64 size,
                          int headerPageSize, int headerReserved);

} // namespace dao::detail
