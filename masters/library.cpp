/*
 * Publishes ClsManFijoObject as a COM class under its class and program identifiers.
 */
#include "masters/cls_man_fijo.h"
#include "masters/cls_man_fijo_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(basteo::ClsManFijoObject, basteo::kClsManFijoClassId,
                                  basteo::kClsManFijoProgId));
