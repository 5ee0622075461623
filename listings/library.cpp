/*
 * Registers ClsRelavoObject with the COM server under its class and program identifiers.
 */
#include "listings/cls_relavo.h"
#include "listings/cls_relavo_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(relavo::ClsRelavoObject, relavo::kClsRelavoClassId,
                                  relavo::kClsRelavoProgId));
