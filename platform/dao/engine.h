#pragma once

#include "platform/dao/database.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace dao {

// The error every damage the engine meets raises: a part of a database that cannot be read, a file whose
// definitions do not read, one left with no data.
inline constexpr int kDamagedDatabase = 3049;

// The workspace: opens and creates databases; its transactions span every database open in the process.
class Workspace {
public:
    std::shared_ptr<Database> OpenDatabase(const QString& path, bool exclusive = false, bool readOnly = false,
                                           const QString& connect = {});
    std::shared_ptr<Database> CreateDatabase(const QString& path, const QString& locale = dbLangGeneral,
                                             int options = 0);
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    // Closes the file in every handle of the process, as closing the workspace closes every file: before a
    // step replaces or removes it. Its databases and recordsets fail afterwards with 3420 naming it, what
    // they wrote inside a transaction is lost (its commit is refused), and the next opening reads the file
    // then in its place.
    void CloseFile(const QString& path);
};

// The engine's entry: workspace 0 and its shortcuts, lock release, repair and compaction.
class DBEngine {
public:
    static Workspace& Workspaces(int index);
    static std::shared_ptr<Database> OpenDatabase(const QString& path, bool exclusive = false,
                                                  bool readOnly = false, const QString& connect = {});
    static std::shared_ptr<Database> CreateDatabase(const QString& path,
                                                    const QString& locale = dbLangGeneral, int options = 0);
    // Lets go of read locks and cached statements, so that other processes can write.
    static void Idle(int options = dbFreeLocks);
    // The full check of a database, which a copy of it must pass to be kept: every page of every table and
    // index read (a page lost, zeroed or spoilt anywhere, a tree that does not hold together), every row
    // matched against each index of its table, and the catalog there. A damaged one, cut short included,
    // fails with 3049; a file that is no database of ours, with 3343; one busy beyond the lock timeout, with
    // 3260. Read through a handle of its own, outside the pool, so that several files may be checked at once
    // on threads of their own.
    static void CheckDatabase(const QString& path);
    // Integrity check, then index rebuild and VACUUM. A database the check finds damaged (pages that cannot
    // be read), or one cut short, is made again from every page of it that reads into a new file that takes
    // its place whole, and is never written into itself; when anything could not be read the damaged file is
    // kept beside it as it was, named. Returns what could not be read, told (none when nothing was lost); a
    // file that is no database fails with the engine's error, one of which not even the definitions read
    // with 3049, saying so. The file is held alone from the first read to its replacement: one that another
    // process keeps in use past the lock timeout is refused with 3196, and no other's commit is lost. A
    // stopped repair's leftover beside it goes first.
    static QStringList RepairDatabase(const QString& path);
    // A compacted copy of a closed database; 3204 when the target exists. A damaged one is made again from
    // what can be read of it, as the repair does, and what could not be read is returned.
    static QStringList CompactDatabase(const QString& source, const QString& target,
                                       const QString& locale = {}, int options = 0);
    // The database compacted in its own place, held alone as the repair holds it: its compacted copy made
    // beside it, checked, then put in its place in one step. A damaged one is made again from what reads
    // and kept beside, as the repair does; what could not be read is returned.
    static QStringList CompactInPlace(const QString& path);
    // Milliseconds a locked database is waited for before a write fails with 3260.
    static void SetLockTimeout(int milliseconds);
};

} // namespace dao
