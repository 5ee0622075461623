#pragma once

#include "listings/transferencias/extrae_transferencias.h"

#include "platform/dao/dao.h"

#include <QStringList>
#include <vector>

namespace relavo {

// The work table's columns, Campo0 to Campo19, and the characters each holds.
inline constexpr int ColumnasListadosNom = 20;
inline constexpr int AnchoListadosNom = 53;

// Empties the company's listing work table ListadosNOM and writes the rows in their order, each row's texts
// from Campo0 on, all of them or, when a write fails, none: the table keeps what it held.
void GrabaListadosNom(dao::Database& base, const std::vector<QStringList>& filas);

// A listing's rows written so: Filas, or, with none, Ninguna once the user is told nothing was found.
Extraccion EscribeListado(dao::Database& base, const std::vector<QStringList>& filas,
                          AvisosTransferencia& avisos);

} // namespace relavo
