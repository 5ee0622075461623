#include "lookup/vistor/ClsVistorObject.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(lookup::ClsVistorObject, lookup::kClsVistorClassId,
                                  lookup::kClsVistorProgId));
