/*
 * Registers ClsPlazenObject as a COM class under its class and program identifiers.
 */
#include "contracts/plazen/cls_plazen.h"
#include "contracts/plazen/cls_plazen_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(plazen::ClsPlazenObject, plazen::kClsPlazenClassId,
                                  plazen::kClsPlazenProgId));
