#pragma once

#include <QString>
#include <optional>

namespace dao {
class Recordset;
}

// The on-screen payee list of form 190: for one company and one run of months, a row per payee record with
// its six amounts summed over the months, then a blank row and the total row.
namespace listados {

inline const QString TituloListado190 = QStringLiteral("Relación de Perceptores. Modelo 190");
inline const QString EtiquetaTotal = QStringLiteral("TOTAL  :");

// The first and last month of a period box: "0A" the year, "1T" to "4T" a quarter, "1" to "12" a month;
// none for anything else.
struct Meses {
    int desde = 0;
    int hasta = 0;
};
std::optional<Meses> MesesPeriodo(const QString& periodo);

// Suma190: appends to the work table `pendientes` a row for each record of `perceptores` (the whole table,
// in its order) whose company is `empresa`: NIF, name, key, subkey, relation and the six amounts of the
// months, each the whole units of its sum ("100 N": empty for zero, the whole sum however long); then, when
// it wrote any, a blank row and the total row, whose cells are the rounded totals of the unrounded sums.
// Answers whether it wrote any.
bool Suma190(dao::Recordset& perceptores, dao::Recordset& pendientes, const QString& empresa, const Meses& meses);

// Deletes every row of the work table.
void VaciaPendientes(dao::Recordset& pendientes);

} // namespace listados
