#pragma once

#include <QString>
#include <memory>

namespace dao {

namespace detail {
class Connection;
}

// A database file read ahead of its opening, on any thread: the engine's reading of its schema and catalog,
// most of what an opening costs. Handed to the engine with keep(), on the thread that uses the engine, it
// serves the file's next opening as long as the file is still the one that was read. Nothing is read of a
// file that is missing or that cannot be read as a database of ours: its opening meets what is wrong with it.
class ReadAhead {
public:
    explicit ReadAhead(const QString& path);
    ReadAhead(ReadAhead&&) noexcept;
    ReadAhead& operator=(ReadAhead&&) noexcept;
    ~ReadAhead();

    void keep();

private:
    std::unique_ptr<detail::Connection> connection_;
};

} // namespace dao
