/*
 * Makes ClsMarcollObject creatable by its class identifier and its ProgId.
 */
#include "session/marcoll/cls_marcoll_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(session::ClsMarcollObject, session::kClsMarcollClassId,
                                  session::kClsMarcollProgId));
