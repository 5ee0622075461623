#include "company/operaciones_empresa.h"

#include "company/ficheros_empresa.h"
#include "store/schema/campos.h"

#include "platform/dao/transaction.h"

namespace firmex {
namespace {

// Runs the steps; when they raise, the files moved go back first. A file that cannot go back is named in the
// error, so that the user knows what to rename by hand.
template <class Pasos> void deshaciendo(std::initializer_list<Movimientos*> movimientos, Pasos&& pasos) {
    try {
        pasos();
    } catch (const rt::Error& error) {
        QStringList sinDeshacer;
        for (auto it = std::rbegin(movimientos); it != std::rend(movimientos); ++it)
            sinDeshacer += (*it)->deshaz();
        if (sinDeshacer.isEmpty()) throw;
        throw rt::Error(error.number(), error.description() + QStringLiteral(" (quedan con otro nombre: ") +
                                            sinDeshacer.join(QStringLiteral(", ")) + u')');
    }
}

// Files that could not be removed after the rows went are named in an error of their own.
void eliminaApartados(Movimientos& apartados) {
    const QStringList quedan = apartados.eliminaMovidos();
    if (!quedan.isEmpty())
        throw rt::Error(75, rt::errorText(75) + QStringLiteral(": ") + quedan.join(QStringLiteral(", ")));
}

} // namespace

void daDeBaja(store::Sesion& sesion, const QString& codigo, const QString& anio) {
    const TablasEmpresa tablas = TablasEmpresa::de(sesion);
    Movimientos apartados;
    deshaciendo({&apartados}, [&] {
        apartados.apartaTodos(ficherosDeBaja(sesion.RutaDatos, codigo, anio));
        dao::inTransaction([&] { borraFilas(tablas, codigo); });
    });
    eliminaApartados(apartados);
}

void cambiaCodigo(store::Sesion& sesion, RegistroEmpresa registro, const QString& viejo, const QString& nuevo,
                  const QString& anio) {
    const TablasEmpresa tablas = TablasEmpresa::de(sesion);
    if (hayEmpresa(tablas.empresas, nuevo)) rt::raise(3022);
    registro.empresa[campos::Empresas::campo0] = nuevo;
    Movimientos renombrados;
    Movimientos apartados;
    deshaciendo({&renombrados, &apartados}, [&] {
        dao::inTransaction([&] {
            escribeEmpresa(tablas, registro);
            for (const Renombre& renombre : ficherosDeCambio(sesion.RutaDatos, viejo, nuevo))
                renombrados.mueve(renombre);
            apartados.apartaTodos(ficherosDeBaja(sesion.RutaDatos, viejo, anio));
            borraFilas(tablas, viejo);
        });
    });
    eliminaApartados(apartados);
}

} // namespace firmex
