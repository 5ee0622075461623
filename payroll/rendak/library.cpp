/*
 * Exposes ClsRendakObject as a COM class under its class and program identifiers.
 */
#include "payroll/rendak/cls_rendak_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(rendak::ClsRendakObject, rendak::kClsRendakClassId,
                                  rendak::kClsRendakProgId));
