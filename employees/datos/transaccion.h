#pragma once

#include "platform/dao/dao.h"

namespace obrant {

// Runs the writes in one transaction of the default workspace: all of them land, or none when one raises,
// and the error goes on to the caller.
template <class Escrituras> void EnTransaccion(Escrituras&& escrituras) {
    dao::Workspace& espacio = dao::DBEngine::Workspaces(0);
    espacio.BeginTrans();
    try {
        escrituras();
        espacio.CommitTrans();
    } catch (...) {
        espacio.Rollback();
        throw;
    }
}

} // namespace obrant
