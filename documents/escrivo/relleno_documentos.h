#pragma once

#include "store/schema/ranuras.h"
#include "store/session/sesion.h"

#include <QString>

namespace mudral {
class CajasModelo;
}

// What the documents' fill-ins share.
namespace escrivo {

// The table of a slot; raises 91 while the slot is empty.
dao::Recordset& tablaAbierta(store::Sesion& s, ranuras::Ranura ranura);
// The active company's row of the companies table, sought on its code index; false when the table is empty or
// lacks it.
bool buscaEmpresaActiva(store::Sesion& s);
// The worker's latest situation, the one that started last, into box 2 when the situations table holds rows
// and the worker box holds a number other than 0.
void proponSituacion(mudral::CajasModelo& cajas, dao::Database& empresa);
// The worker's name as the documents write it, from a row holding his surnames and name.
QString nombreDocumento(dao::Recordset& fijo);

} // namespace escrivo
