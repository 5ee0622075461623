#pragma once

#include "listings/transferencias/extrae_transferencias.h"

#include "platform/dao/dao.h"

#include <QStringList>
#include <vector>

namespace relavo {

// The company's listing work table ListadosNOM: its columns, Campo0 to Campo19, and the characters each
// holds.
inline const QString TablaListados = QStringLiteral("ListadosNOM");
inline constexpr int ColumnasListadosNom = 20;
inline constexpr int AnchoListadosNom = 53;

// Empties the work table and writes the rows in their order, each row's texts from Campo0 on, all of them
// or, when a write fails, none: the table keeps what it held.
void GrabaListadosNom(dao::Database& base, const std::vector<QStringList>& filas);

// A listing's rows written so: Filas, or, with none, Ninguna once the user is told nothing was found.
Extraccion EscribeListado(dao::Database& base, const std::vector<QStringList>& filas,
                          AvisosTransferencia& avisos);

} // namespace relavo
