/*
 * Makes ClsTraspasoObject creatable from this library by its class or program identifier.
 */
#include "migration/cls_traspaso.h"
#include "migration/cls_traspaso_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(traspaso::ClsTraspasoObject, traspaso::kClsTraspasoClassId,
                                  traspaso::kClsTraspasoProgId));
