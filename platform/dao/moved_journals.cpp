#include "moved_journals.h"

#include "super_journals.h"

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace dao::detail {
namespace {

using dao::longestSuperJournal;

thread_local std::string lastJournal;

struct Moves {
    std::mutex mutex;
    std::map<std::string, std::string> folders; // the folder a commit's files were in, to where they are
    std::set<std::string> paths;                // the paths handed out, kept for the engine's files
    std::atomic<bool> anyFolder{false};
};

Moves& moves() {
    static Moves m;
    return m;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool endsWith(const std::string& text, const char* ending) {
    const std::size_t n = std::strlen(ending);
    return text.size() >= n && text.compare(text.size() - n, n, ending) == 0;
}

// "-mj" and nine capital hexadecimal digits at the end, as the engine names a super-journal.
bool isSuperJournal(const std::string& name) {
    constexpr std::size_t Digits = 9;
    const std::size_t at = name.size() >= Digits + 3 ? name.size() - Digits - 3 : std::string::npos;
    if (at == std::string::npos || name.compare(at, 3, "-mj") != 0) return false;
    for (std::size_t i = at + 3; i < name.size(); ++i)
        if (!((name[i] >= '0' && name[i] <= '9') || (name[i] >= 'A' && name[i] <= 'F'))) return false;
    return true;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Whether the super-journal at `path` names a journal called `journal`, whatever its folder: read no further
// than a super-journal can hold.
bool namesJournal(const std::string& path, const std::string& journal) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    std::string text(std::size_t(longestSuperJournal()), '\0');
    const ssize_t read = ::pread(fd, text.data(), text.size(), 0);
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

} // namespace

void noteJournalOpened(const char* path) {
    lastJournal = path ? path : "";
}

const char* movedJournal(const char* path) {
    if (!path) return nullptr;
    const std::string named(path);
    const bool super = isSuperJournal(named);
    // The engine asks for a journal that is not there before every read it begins: that one costs nothing
    // more until a commit's folder has been found moved.
    Moves& m = moves();
    if (!super && (!endsWith(named, "-journal") || !m.anyFolder.load(std::memory_order_acquire)))
        return nullptr;
    const std::string name = nameOf(named);
    const std::lock_guard guard(m.mutex);
    std::string found;
    if (const auto it = m.folders.find(folderOf(named)); it != m.folders.end()) {
        found = it->second + '/' + name;
    } else if (super && !lastJournal.empty()) {
        const std::string beside = folderOf(lastJournal) + '/' + name;
        if (folderOf(lastJournal) != folderOf(named) && namesJournal(beside, nameOf(lastJournal))) {
            m.folders[folderOf(named)] = folderOf(lastJournal);
            m.anyFolder.store(true, std::memory_order_release);
            found = beside;
        }
    }
    if (found.empty() || !exists(found)) return nullptr;
    return m.paths.insert(found).first->c_str();
}

} // namespace dao::detail
