/*
 * Registers the listing class with COM under its class and program ids.
 */
#include "lookup/lookra/fun_ad_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(lookup::FunAdObject, lookup::kFunAdClassId, lookup::kFunAdProgId));
