#include "reg_empresa_activa.h"

#include "platform/runtime/numbers.h"

namespace records::empresa_activa {

bool hayEmpresa(const files::Record& registro) {
    return rt::Val(Codigo.lee(registro)) != 0;
}

void aplicaValoresIniciales(files::Record& registro, const QString& anioTrabajo) {
    if (!hayEmpresa(registro)) Anio.graba(registro, anioTrabajo);
    if (rt::Val(CambioEuro.lee(registro)) == 0)
        CambioEuro.graba(registro, QString::fromLatin1(CambioEuroInicial));
}

} // namespace records::empresa_activa
