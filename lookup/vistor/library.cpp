/*
 * Registers ClsVistorObject with COM under its class id and ProgID.
 */
#include "lookup/vistor/cls_vistor_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(lookup::ClsVistorObject, lookup::kClsVistorClassId,
                                  lookup::kClsVistorProgId));
