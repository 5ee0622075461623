#include "lookup/lookra/FunAdObject.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(lookup::FunAdObject, lookup::kFunAdClassId, lookup::kFunAdProgId));
