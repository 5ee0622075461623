#include "contracts/mudral/cls_mudral.h"
#include "contracts/mudral/cls_mudral_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(mudral::ClsMudralObject, mudral::kClsMudralClassId,
                                  mudral::kClsMudralProgId));
