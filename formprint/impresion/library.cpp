/*
 * Registers ClsImpresionObject under its class and program ids, for com::CreateObject to find.
 */
#include "formprint/impresion/cls_impresion.h"
#include "formprint/impresion/cls_impresion_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(impresion::ClsImpresionObject, impresion::kClsImpresionClassId,
                                  impresion::kClsImpresionProgId));
