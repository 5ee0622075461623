#include "employees/incidencias/busquedas_trabajador.h"

#include "employees/incidencias/filas_clave.h"

#include "general/core/bas_general.h"
#include "general/core/compone_nombre.h"
#include "store/schema/campos.h"

namespace obrant {
namespace {

using general::TextoCampo;

namespace fijo = campos::TrabajadoresFijo;
namespace situacion = campos::TrabajadoresVar;
namespace linea = campos::ConTrabajadorConceptos;

// The number of the last of the worker's situations in the order given.
QString situacionAlFinal(dao::Database& empresa, const QString& trabajador, const QString& orden) {
    const auto filas = empresa.OpenRecordset(
        QStringLiteral("SELECT * FROM TrabajadoresVar WHERE Campo0 = ? ORDER BY %1").arg(orden),
        dao::dbOpenSnapshot, {trabajador});
    QString numero;
    for (; !filas->Eof(); filas->MoveNext()) numero = TextoCampo(*filas, situacion::campo1);
    return numero;
}

} // namespace

std::optional<QString> NombreTrabajador(dao::Recordset& trabajadores, const QString& codigo) {
    if (!BuscaClaveLibre(trabajadores, QStringLiteral("ICampo0"), {codigo})) return std::nullopt;
    QString apellido1 = TextoCampo(trabajadores, fijo::campo1);
    QString apellido2 = TextoCampo(trabajadores, fijo::campo2);
    QString nombre = TextoCampo(trabajadores, fijo::campo3);
    return general::ComponeNombre(apellido1, apellido2, nombre);
}

bool TieneSituacion(dao::Recordset& situaciones, const QString& trabajador, const QString& numero) {
    return BuscaClaveLibre(situaciones, QStringLiteral("ICampo0_1"), {trabajador, numero});
}

QString SituacionMayor(dao::Database& empresa, const QString& trabajador) {
    return situacionAlFinal(empresa, trabajador, QStringLiteral("Campo1"));
}

QString SituacionUltima(dao::Database& empresa, const QString& trabajador) {
    return situacionAlFinal(empresa, trabajador, QStringLiteral("Campo3"));
}

std::optional<LineaConcepto> LineaDeConcepto(dao::Recordset& conceptos, const ClaveVariable& clave) {
    if (!BuscaClaveLibre(conceptos, QStringLiteral("ICampo0_1_2_3"),
                         {clave.mes, clave.trabajador, clave.situacion, clave.concepto}))
        return std::nullopt;
    return LineaConcepto{TextoCampo(conceptos, linea::campo4).trimmed(),
                         TextoCampo(conceptos, linea::campo19).trimmed()};
}

} // namespace obrant
