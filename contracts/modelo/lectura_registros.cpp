/*
 * Small readers shared by the fill-ins: a seek places a table on a row, and the other functions
 * then read fields of that current row as text. None of the readers checks that a row is current,
 * so a caller reads only after busca has returned true.
 */
#include "contracts/modelo/lectura_registros.h"

#include "contracts/modelo/ventana_contrato.h"
#include "store/schema/campos.h"

#include "general/core/bas_general.h"

#include "platform/runtime/numbers.h"

namespace mudral {
namespace {

namespace V = campos::TrabajadoresVar;
namespace C = campos::Centros;

// The first of the centre's three fields of the account a situation takes.
schema::Campo primerCampoDeCuenta(CuentaCotizacion cuenta) {
    switch (cuenta) {
    case CuentaCotizacion::Formacion:
        return C::campo10;
    case CuentaCotizacion::Asimilada:
        return C::campo13;
    case CuentaCotizacion::General:
        break;
    }
    // General leaves the switch and ends here, as would a value outside the enumeration.
    return C::campo7;
}

} // namespace

QString leido(dao::Recordset& tabla, const schema::Campo& campo) {
    return general::QuitaNulo(tabla.value(campo));
}

QString unidos(dao::Recordset& tabla, std::initializer_list<schema::Campo> campos) {
    QStringList partes;
    for (const schema::Campo& campo : campos) partes << leido(tabla, campo);
    return partes.join(u' ');
}

bool busca(dao::Recordset& tabla, const QString& indice, std::initializer_list<rt::Variant> clave) {
    if (tabla.RecordCount() == 0) return false;
    tabla.setIndex(indice);
    // A successful seek leaves the table on the row found, and the index set here stays selected
    // afterwards.
    tabla.Seek(QStringLiteral("="), std::vector<rt::Variant>(clave));
    return !tabla.NoMatch();
}

QStringList cuentaDelCentro(dao::Recordset& centro, dao::Recordset& situacion) {
    const int primero = primerCampoDeCuenta(
        cuentaDeCotizacion(rt::Val(leido(situacion, V::campo19)), rt::Val(leido(situacion, V::campo48))));
    QStringList partes;
    // The three parts lie in consecutive fields, so an account of the Formacion kind is read from
    // campo10 and the two fields after it.
    for (int parte = 0; parte < 3; ++parte) partes << general::QuitaNulo(centro.value(primero + parte));
    return partes;
}

} // namespace mudral
