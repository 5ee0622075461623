#pragma once

#include "platform/dao/engine.h"

namespace dao {

// Runs `writes` in one transaction of workspace 0: all of them land, or, when one raises, none, and the
// error goes on to the caller.
template <class Writes> void inTransaction(Writes&& writes) {
    Workspace& workspace = DBEngine::Workspaces(0);
    workspace.BeginTrans();
    try {
        writes();
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

} // namespace dao
