/*
 * Registers medorn::ClsMedornObject with COM under its class id and program id.
 */
#include "contracts/medorn/cls_medorn.h"
#include "contracts/medorn/cls_medorn_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(medorn::ClsMedornObject, medorn::kClsMedornClassId,
                                  medorn::kClsMedornProgId));
