/*
 * Registers ClsAltavoObject as a COM class under its class and program identifiers.
 */
#include "documents/altavo/cls_altavo.h"
#include "documents/altavo/cls_altavo_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(altavo::ClsAltavoObject, altavo::kClsAltavoClassId,
                                  altavo::kClsAltavoProgId));
