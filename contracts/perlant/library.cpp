/*
 * Registers the entry class with the COM server under its class and program ids.
 */
#include "contracts/perlant/cls_perlant.h"
#include "contracts/perlant/cls_perlant_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(perlant::ClsPerlantObject, perlant::kClsPerlantClassId,
                                  perlant::kClsPerlantProgId));
