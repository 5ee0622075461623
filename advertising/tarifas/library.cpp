#include "advertising/tarifas/cls_tarifas_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(tarifas::ClsTarifasObject, session::kTarifasClassId,
                                  session::kTarifasProgId));
