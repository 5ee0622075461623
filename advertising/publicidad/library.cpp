/*
 * Publishes ClsPublicidadObject as a COM class under its two ids.
 */
#include "advertising/publicidad/cls_publicidad_object.h"

#include "platform/com/server.h"

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(publicidad::ClsPublicidadObject, session::kPublicidadClassId,
                                  session::kPublicidadProgId));
