/*
 * Makes ClsEstadolObject creatable by its class identifier and its ProgId.
 */
#include "session/estadol/cls_estadol_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(session::ClsEstadolObject, session::kClsEstadolClassId,
                                  session::kClsEstadolProgId));
