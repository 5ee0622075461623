#include "documents/escrivo/cls_escrivo.h"
#include "documents/escrivo/cls_escrivo_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(escrivo::ClsEscrivoObject, escrivo::kClsEscrivoClassId,
                                  escrivo::kClsEscrivoProgId));
