#include "company/cls_firmex.h"
#include "company/cls_firmex_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(firmex::ClsFirmexObject, firmex::kClsFirmexClassId,
                                  firmex::kClsFirmexProgId));
