// The summing procedures the paper listing window offers the record windows: rows of the listing grid's
// work table (RsPendientes) from the listing's table (RsListado), each written in one transaction.
#include "taxforms/impr_inte.h"
#include "taxforms/listados/listado_modelos.h"
#include "taxforms/modulo_fiscarn.h"

#include "platform/dao/dao.h"
#include "platform/dao/transaction.h"

namespace fiscarn {

template <class Suma> void ImprInte::suma(Suma&& escribe) {
    if (!modulo_.RsListado || !modulo_.RsPendientes) rt::raise(91);
    dao::inTransaction([&] { escribe(*modulo_.RsListado, *modulo_.RsPendientes); });
}

void ImprInte::Suma349(const QString& empresa, const QString& periodo) {
    suma([&](dao::Recordset& modelo, dao::Recordset& pendientes) {
        listados::Suma349(modelo, pendientes, empresa, periodo, listados::Importe349::Base);
    });
}

void ImprInte::Suma180(const QString& empresa, const QString& clave, int mesI, int mesF) {
    suma([&](dao::Recordset& modelo, dao::Recordset& pendientes) {
        listados::Suma180(modelo, pendientes, empresa, clave, {mesI, mesF}, modulo_);
    });
}

void ImprInte::Suma190para110(const QString& empresa, const QString& clave, int mesI, int mesF) {
    suma([&](dao::Recordset& modelo, dao::Recordset& pendientes) {
        listados::Suma190para110(modelo, pendientes, empresa, clave, {mesI, mesF}, modulo_);
    });
}

} // namespace fiscarn
