/*
 * Registers ClsRetenzObject with COM under the class id and ProgID from cls_retenz.h.
 */
#include "taxforms/retenz/cls_retenz.h"
#include "taxforms/retenz/cls_retenz_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(retenz::ClsRetenzObject, retenz::kClsRetenzClassId,
                                  retenz::kClsRetenzProgId));
