#pragma once

#include "listings/transferencias/seleccion_transferencia.h"
#include "store/session/sesion.h"

namespace relavo {

// What an extraction left in the work table ListadosNOM.
enum class Extraccion {
    Filas,   // the transfers found
    Ninguna, // no payslip matched: the table is empty
    Fallo,   // a step failed and the user has been told: the table keeps what it held
};

// ExtraeTransferencias: the net pay of one month's payslips of the chosen kind, from the history of the
// session year's company-year database, one transfer row per worker and situation (a consecutive repeat of
// the same worker and situation gives one), in the company's currency. Nothing found says so.
Extraccion ExtraeTransferencias(const store::Sesion& sesion, const SeleccionTransferencia& seleccion,
                                EstadoTransferencia& estado, AvisosTransferencia& avisos);

// ExtraeTransferenciasAtrasos: the arrears of the months "De Mes:" to " a Mes:", across every year of the
// range whose company-year database exists; one row per worker and situation, the sum of its months (the
// last kind of a month replaces the earlier ones). Situations that left before the last day of the payment
// month are left out. Says nothing when nothing is found.
Extraccion ExtraeTransferenciasAtrasos(const store::Sesion& sesion, const SeleccionTransferencia& seleccion,
                                       EstadoTransferencia& estado, AvisosTransferencia& avisos);

} // namespace relavo
