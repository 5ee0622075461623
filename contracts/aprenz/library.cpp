/*
 * Registers ClsAprenzObject as the library's COM class under its class and program identifiers.
 */
#include "contracts/aprenz/cls_aprenz.h"
#include "contracts/aprenz/cls_aprenz_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(aprenz::ClsAprenzObject, aprenz::kClsAprenzClassId,
                                  aprenz::kClsAprenzProgId));
