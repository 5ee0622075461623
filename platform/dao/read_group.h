#pragma once

namespace dao {

// While one lives, the reads the engine makes on this thread are grouped by file: a file's read lock is
// taken at its first read and held until the group ends, instead of being taken and let go at every
// statement, so an opening that looks at many tables asks the file system for each file's lock once. A
// write, a transaction, an attachment or a closing lets the file's lock go first and runs as it does outside
// a group; reads after it group again. Other processes' writes wait for the lock meanwhile, so a group spans
// work that asks the user nothing: releaseLocks() lets every lock go before a message box. Groups nest; the
// outermost ends them.
class ReadGroup {
public:
    ReadGroup();
    ~ReadGroup();
    ReadGroup(const ReadGroup&) = delete;
    ReadGroup& operator=(const ReadGroup&) = delete;

    // Lets go of the read locks the groups of this thread hold; reads after it take them again.
    static void releaseLocks();
};

} // namespace dao
