/*
 * Exposes ClsConsultasObject through COM under its class id and ProgId.
 */
#include "lookup/consultas/cls_consultas_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(lookup::ClsConsultasObject, lookup::kClsConsultasClassId,
                                  lookup::kClsConsultasProgId));
