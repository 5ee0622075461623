/*
 * Carries out the two company changes that touch both data files and table rows. Both take the
 * folder lock, settle a change left pending, and work out the file moves. EjecutaCambioEmpresa
 * then receives the moves together with a callback that alters the rows in one transaction.
 */
#include "company/operaciones_empresa.h"

#include "company/ficheros_empresa.h"
#include "store/schema/campos.h"
#include "store/schema/company_change.h"

#include "platform/dao/transaction.h"
#include "platform/files/folder_lock.h"

namespace firmex {

void daDeBaja(store::Sesion& sesion, const QString& codigo) {
    const TablasEmpresa tablas = TablasEmpresa::de(sesion);
    const files::FolderLock cerrojo(sesion.RutaDatos);
    schema::CompletaCambioPendiente(sesion.RutaDatos);
    schema::EjecutaCambioEmpresa(sesion.RutaDatos,
                                 {codigo, {}, schema::apartados(ficherosDeBaja(sesion.RutaDatos, codigo))},
                                 [&] { dao::inTransaction([&] { borraFilas(tablas, codigo); }); });
}

void cambiaCodigo(store::Sesion& sesion, RegistroEmpresa registro, const QString& viejo,
                  const QString& nuevo) {
    const TablasEmpresa tablas = TablasEmpresa::de(sesion);
    const files::FolderLock cerrojo(sesion.RutaDatos);
    schema::CompletaCambioPendiente(sesion.RutaDatos);
    // Looked up under the lock and before any move is prepared. Giving a stored company its own
    // code again is refused here too.
    if (hayEmpresa(tablas.empresas, nuevo)) rt::raise(3022);
    // The record came by value, so the caller's keeps the old code.
    registro.empresa[campos::Empresas::campo0] = nuevo;
    schema::CambioEmpresa cambio{viejo, nuevo, ficherosDeCambio(sesion.RutaDatos, viejo, nuevo)};
    // What a deletion of the old code would remove and is not moved goes with the old code's rows.
    QStringList restos = ficherosDeBaja(sesion.RutaDatos, viejo);
    // A file that takes the new name must not also be set aside.
    for (const schema::Movimiento& m : cambio.movimientos) restos.removeAll(m.desde);
    for (const schema::Movimiento& m : schema::apartados(restos)) cambio.movimientos.push_back(m);
    schema::EjecutaCambioEmpresa(sesion.RutaDatos, cambio, [&] {
        dao::inTransaction([&] {
            escribeEmpresa(tablas, registro);
            borraFilas(tablas, viejo);
        });
    });
}

} // namespace firmex
