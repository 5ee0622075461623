/*
 * Puts the company and two worker records in the session, ready before a derived fixture adds its
 * own tables.
 */
#include "empresa_listados.h"

namespace obrant::listados {

EmpresaListados::EmpresaListados() {
    s.setCompany(
        {.codigo = "00001", .nombre = "ALFA", .anio = "01", .fecha = {}, .imputacion = {}, .cambioEuro = {}});
    s.putTable(ranuras::TrabajadoresFijo,
               {{"00007", "PEREZ", "GOMEZ", "ANA"}, {"00008", "RUIZ", "LOPEZ", "LUIS"}});
}

} // namespace obrant::listados
