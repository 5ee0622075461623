#include "documents/escrivo/cuentas_empresa.h"

#include "documents/escrivo/relleno_documentos.h"
#include "store/schema/campos.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/runtime/numbers.h"

namespace escrivo {
namespace {

namespace E = campos::Empresas;

constexpr int Cuentas = 5;
constexpr int PartesDeCuenta = 4;
enum Fila { Devolucion, Domiciliacion, Marcas };

QString leido(dao::Recordset& empresas, int campo) {
    return general::QuitaNulo(empresas.value(campo));
}

// The parts of the account whose number the field holds (an empty one is account 0); no account for a number
// outside those the record keeps.
void copiaCuenta(dao::Recordset& empresas, const schema::Campo& numero, std::array<QString, 5>& fila) {
    const double cuenta = rt::roundHalfEven(rt::Val(leido(empresas, numero)));
    const bool guardada = cuenta >= 0 && cuenta < Cuentas;
    for (int parte = 0; parte < PartesDeCuenta; ++parte)
        fila[std::size_t(parte)] =
            guardada ? leido(empresas, E::campo16 + PartesDeCuenta * int(cuenta) + parte) : QString();
}

} // namespace

bool CargaCuentasEmpresaNom(store::Sesion& s, DatosPagoEmpresa& datos) {
    try {
        if (!buscaEmpresaActiva(s)) return false;
        dao::Recordset& empresas = tablaAbierta(s, ranuras::Empresas);
        copiaCuenta(empresas, E::campo39, datos[Devolucion]);
        copiaCuenta(empresas, E::campo40, datos[Domiciliacion]);
        for (int marca = 0; marca < 3; ++marca)
            datos[Marcas][std::size_t(marca)] = leido(empresas, E::campo36 + marca);
        return true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

} // namespace escrivo
