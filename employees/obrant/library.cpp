/*
 * Exposes ClsObrantObject as a COM class under the identifiers from cls_obrant.h.
 */
#include "employees/obrant/cls_obrant.h"
#include "employees/obrant/cls_obrant_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(obrant::ClsObrantObject, obrant::kClsObrantClassId,
                                  obrant::kClsObrantProgId));
