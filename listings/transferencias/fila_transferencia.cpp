/*
 * Moves transfers between memory and the work table. The array of member pointers ties list
 * position to field number, and both the reading and the writing loop walk it, so adding, removing
 * or reordering an entry changes the two together. Rows are handed to GrabaListadosNom as plain
 * text lists.
 */
#include "listings/transferencias/fila_transferencia.h"

#include "listings/transferencias/tabla_listados.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"

#include <array>

namespace relavo {
namespace {

namespace L = campos::ListadosNOM;

using Columna = QString FilaTransferencia::*;

// The work table's columns in field order, from Campo0.
constexpr std::array<Columna, 14> columnas = {
    &FilaTransferencia::codigo,
    &FilaTransferencia::situacion,
    &FilaTransferencia::nombre,
    &FilaTransferencia::cuenta,
    &FilaTransferencia::importe,
    &FilaTransferencia::formaPago,
    &FilaTransferencia::descripcionPago,
    &FilaTransferencia::cuentaCargo,
    &FilaTransferencia::numeroSS,
    &FilaTransferencia::domicilio,
    &FilaTransferencia::plaza,
    &FilaTransferencia::provincia,
    &FilaTransferencia::nif,
    &FilaTransferencia::matricula,
};

} // namespace

std::vector<FilaTransferencia> LeeTransferencias(dao::Database& base, const QString& orden) {
    const auto tabla = base.OpenRecordset(QStringLiteral("SELECT * FROM ListadosNom ORDER BY ") + orden,
                                          dao::dbOpenSnapshot);
    std::vector<FilaTransferencia> filas;
    for (; !tabla->Eof(); tabla->MoveNext()) {
        FilaTransferencia& fila = filas.emplace_back();
        // For i = 4 this reads the fifth field into importe, the mirror of what
        // GrabaTransferencias writes.
        for (std::size_t i = 0; i < columnas.size(); ++i)
            fila.*columnas[i] = general::QuitaNulo(tabla->value(L::campo0 + int(i)));
    }
    return filas;
}

void GrabaTransferencias(dao::Database& base, const std::vector<FilaTransferencia>& filas) {
    std::vector<QStringList> textos;
    // The texts of all rows are gathered first, because GrabaListadosNom takes the table's new
    // content as one set.
    for (const FilaTransferencia& fila : filas) {
        QStringList& t = textos.emplace_back();
        for (const Columna columna : columnas) t << fila.*columna;
    }
    GrabaListadosNom(base, textos);
}

} // namespace relavo
