#pragma once

#include "store/session/sesion.h"

#include <QString>

namespace obrant {

// The pay and the withholding a worker has had so far in the year, as the regularisation offers them.
struct AcumuladosRegularizacion {
    QString retribuciones; // monetary pay and pay in kind
    QString retenciones;   // withholding and payments on account, made and passed on
    friend bool operator==(const AcumuladosRegularizacion&, const AcumuladosRegularizacion&) = default;
};

// The totals over the worker's payslips of the active company's year in Historico (all situations; normal,
// extra and arrears payrolls; complementary payrolls and arrears of extra pay left out). Pay in kind and the
// payments on account passed on are divided by the euro rate on a euro payslip; the rest is added as stored.
// Each payslip reformats the running totals with its own currency: whole pesetas rounded half up, or euros
// cut to cents; so the last one read decides the form. Zero is the empty text. Raises 6 when a total does
// not fit in ten characters.
AcumuladosRegularizacion AcumulaHistorico(store::Sesion& sesion, const QString& trabajador);

} // namespace obrant
