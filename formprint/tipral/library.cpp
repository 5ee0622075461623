/*
 * Registers one implementation under two class and program identifiers, so creating either gives
 * the same behaviour.
 */
#include "formprint/tipral/cls_tipral.h"
#include "formprint/tipral/impresion_tabla_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(tipral::ImpresionTablaObject, tipral::kIPagNomClassId,
                                  tipral::kIPagNomProgId),
                  TOVEL_COM_CLASS(tipral::ImpresionTablaObject, tipral::kIprimePagClassId,
                                  tipral::kIprimePagProgId));
