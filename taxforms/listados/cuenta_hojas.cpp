/*
 * Counts the sheets that a company's printable records fill, with one query per call. The public
 * functions choose table, condition and format code, and cuenta runs the count and rounds it up by
 * the format's blocks per sheet. The bound values must follow the order of the question marks,
 * company first, since campo0 is tested before the condition.
 */
#include "taxforms/listados/cuenta_hojas.h"

#include "taxforms/listados/hojas_interiores.h"

#include "platform/dao/dao.h"

#include <vector>

namespace listados {
namespace {

// The sheets of the rows that `condicion` takes from `tabla`, with `porHoja` of format `formato` to a sheet.
QString cuenta(dao::Database& bd, const QString& tabla, const QString& condicion,
               const std::vector<rt::Variant>& valores, const QString& formato) {
    // Count(*) returns one row even when no record matches, so the value is read without testing
    // for the end and the result is then "00".
    const auto filas = bd.OpenRecordset(
        QStringLiteral("SELECT Count(*) AS Filas FROM %1 WHERE campo0 = ? AND %2").arg(tabla, condicion),
        dao::dbOpenSnapshot, valores);
    // The format has to be one that BloqueDeFormato lists, as its result is dereferenced directly.
    // For "415", 21 rows at ten to a sheet give "03".
    return CuentaHojas(int(filas->value(0).toLong()), BloqueDeFormato(formato)->porHoja);
}

// Form 347's count: the window's own tables of E347MA01 and E347MA02 read the amount with CDbl.
QString cuenta347(dao::Database& bd, const QString& empresa, const QString& formulario, const QString& propia,
                  const QString& tabla, const QString& campo, const QString& formato) {
    // Only the window's name is put into capitals, so `propia` must already be in capitals to
    // match.
    const bool e347 = formulario.toUpper() == propia;
    return cuenta(bd, e347 ? QStringLiteral("E") + tabla : QStringLiteral("Man") + tabla,
                  QStringLiteral("%1(%2) > 0").arg(e347 ? QStringLiteral("CDbl") : QStringLiteral("Val"), campo),
                  {empresa}, formato);
}

} // namespace

QString CuentaHojas415(dao::Database& bd, const QString& empresa, const QString& clave) {
    return cuenta(bd, QStringLiteral("Man415"), QStringLiteral("campo1 = ? AND Val(campo9) > 0"), {empresa, clave},
                  QStringLiteral("415"));
}

QString CuentaHojas347Rel(dao::Database& bd, const QString& empresa, const QString& formulario) {
    return cuenta347(bd, empresa, formulario, QStringLiteral("E347MA01"), QStringLiteral("347Rel"),
                     QStringLiteral("campo10"), QStringLiteral("347_1"));
}

QString CuentaHojas347Inm(dao::Database& bd, const QString& empresa, const QString& formulario) {
    return cuenta347(bd, empresa, formulario, QStringLiteral("E347MA02"), QStringLiteral("347Inm"),
                     QStringLiteral("campo4"), QStringLiteral("347_2"));
}

QString CuentaHojas349(dao::Database& bd, const QString& empresa, const QString& clave, const QString& periodo) {
    // The key is bound before the period because campo2 stands before campo1 in the condition.
    return cuenta(bd, QStringLiteral("Man349"), QStringLiteral("campo2 = ? AND campo1 = ? AND Val(campo7) > 0"),
                  {empresa, clave, periodo}, QStringLiteral("349_1"));
}

} // namespace listados
