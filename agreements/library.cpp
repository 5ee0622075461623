/*
 * Exposes ClsPactorObject as a COM class under its class id and program id.
 */
#include "agreements/cls_pactor.h"
#include "agreements/cls_pactor_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(pactor::ClsPactorObject, pactor::kClsPactorClassId,
                                  pactor::kClsPactorProgId));
