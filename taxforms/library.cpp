/*
 * Registers ClsFiscarnObject with the COM server under its class id and ProgID.
 */
#include "taxforms/cls_fiscarn.h"
#include "taxforms/cls_fiscarn_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(fiscarn::ClsFiscarnObject, fiscarn::kClsFiscarnClassId,
                                  fiscarn::kClsFiscarnProgId));
