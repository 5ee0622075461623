#include "moved_journals.h"

#include "super_journals.h"

#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace dao::detail {
namespace {

using dao::longestSuperJournal;

// The rollback of a journal on this thread: the super-journal the journal names, where that one is taken
// (none when nothing beside the journal names the journal), and whether it is open, the engine asking for the
// journals it names meanwhile.
struct Rollback {
    std::string named;
    std::optional<std::string> taken;
    bool superJournalOpen = false;
};
thread_local Rollback rollback;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A path handed to the engine, which keeps it while the file it names is open: kept for the process's life.
const char* kept(const std::string& path) {
    static std::mutex mutex;
    static std::set<std::string> paths;
    const std::lock_guard guard(mutex);
    return paths.insert(path).first->c_str();
}

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
           std::uint32_t(bytes[3]);
}

// The super-journal a journal names, read as the engine reads it from the journal's end: the name, its
// length, its checksum and the journal's magic; empty for none.
std::string superJournalNamedIn(sqlite3_file* journal) {
    static constexpr unsigned char Magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    sqlite3_int64 size = 0;
    unsigned char end[16];
    if (journal->pMethods->xFileSize(journal, &size) != SQLITE_OK || size < 16 ||
        journal->pMethods->xRead(journal, end, 16, size - 16) != SQLITE_OK || std::memcmp(end + 8, Magic, 8))
        return {};
    const std::uint32_t length = bigEndian(end);
    // No shorter a bound than the engine's: a name it reads is never one left unread here.
    if (length == 0 || length > longestSuperJournal() || length > size - 16) return {};
    std::string name(length, '\0');
    if (journal->pMethods->xRead(journal, name.data(), int(length), size - 16 - length) != SQLITE_OK)
        return {};
    // Summed as the engine sums it, by its bytes as characters; a name that fails its checksum names none.
    std::uint32_t sum = bigEndian(end + 4);
    for (const char c : name) sum -= std::uint32_t(c);
    return sum == 0 ? std::string(name.c_str()) : std::string();
}

// Whether the super-journal at `path`, a plain file, names a journal called `journal`, whatever its folder:
// read no further than a super-journal can hold.
bool namesJournal(const std::string& path, const std::string& journal) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    std::string text(std::size_t(longestSuperJournal()), '\0');
    const ssize_t read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                             ? ::pread(fd, text.data(), text.size(), 0)
                             : ssize_t(-1);
    ::close(fd);
    if (read <= 0) return false;
    text.resize(std::size_t(read));
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\0', at);
        const std::string name = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (nameOf(name) == journal) return true;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return false;
}

// Where the super-journal `named` of `journal` is taken: as named when it lies beside the journal, else the
// one of its name beside the journal when that names the journal; none otherwise.
std::optional<std::string> superJournalBeside(const std::string& journal, const std::string& named) {
    if (folderOf(named) == folderOf(journal)) return named;
    const std::string beside = folderOf(journal) + '/' + nameOf(named);
    if (namesJournal(beside, nameOf(journal))) return beside;
    return std::nullopt;
}

// Where a file the rollback on this thread asks for is: the journal's super-journal where it is taken, or
// not found when it is taken nowhere; a journal that super-journal names, the one of its name beside it; any
// other file as named.
struct Place {
    bool found = true;
    const char* path = nullptr;
};

Place placeOf(const char* name) {
    if (!name) return {true, name};
    const Rollback& r = rollback;
    if (!r.named.empty() && r.named == name) return r.taken ? Place{true, kept(*r.taken)} : Place{false};
    if (r.superJournalOpen && folderOf(name) != folderOf(*r.taken))
        return {true, kept(folderOf(*r.taken) + '/' + nameOf(name))};
    return {true, name};
}

// The super-journal's file, its closing noted: the journals it names are asked for only while it is open.
struct NotedMethods {
    sqlite3_io_methods methods;
    const sqlite3_io_methods* system;
};

int closeSuperJournal(sqlite3_file* file) {
    const sqlite3_io_methods* system = reinterpret_cast<const NotedMethods*>(file->pMethods)->system;
    file->pMethods = system;
    rollback.superJournalOpen = false;
    return system->xClose(file);
}

void noteClosing(sqlite3_file* file) {
    static std::mutex mutex;
    static std::map<const sqlite3_io_methods*, NotedMethods> noted;
    const std::lock_guard guard(mutex);
    auto [at, made] = noted.try_emplace(file->pMethods, NotedMethods{*file->pMethods, file->pMethods});
    if (made) at->second.methods.xClose = closeSuperJournal;
    file->pMethods = &at->second.methods;
}

} // namespace

void noteJournalOpened(const char* path, int flags, sqlite3_file* file) {
    rollback = Rollback();
    if (!path || !file || (flags & SQLITE_OPEN_CREATE)) return;
    rollback.named = superJournalNamedIn(file);
    if (!rollback.named.empty()) rollback.taken = superJournalBeside(path, rollback.named);
}

int accessForRollback(sqlite3_vfs* system, const char* name, int flags, int* out) {
    const Place place = placeOf(name);
    if (!place.found) {
        *out = 0;
        return SQLITE_OK;
    }
    return system->xAccess(system, place.path, flags, out);
}

int openForRollback(sqlite3_vfs* system, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
    const bool superJournal = name && !rollback.named.empty() && rollback.named == name;
    const Place place = placeOf(name);
    if (!place.found) return SQLITE_CANTOPEN;
    const int rc = system->xOpen(system, place.path, file, flags, outFlags);
    if (rc == SQLITE_OK && superJournal && file->pMethods) {
        noteClosing(file);
        rollback.superJournalOpen = true;
    }
    return rc;
}

int deleteForRollback(sqlite3_vfs* system, const char* name, int syncFolder) {
    const Place place = placeOf(name);
    return place.found ? system->xDelete(system, place.path, syncFolder) : SQLITE_OK;
}

} // namespace dao::detail
