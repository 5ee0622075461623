#pragma once

#include "payroll/ventanas/registro_nomina.h"
#include "store/session/sesion.h"

namespace rendak {

// The active company's currency flag from its payroll row of EmpresasNom: "E" euros, "P" pesetas; empty
// when the company has none.
QString LeeMonedaEmpresa(const store::Sesion& sesion);

// Whether table Nomina holds a payslip of the key (month, type, worker, situation); leaves it there.
bool ExisteNomina(const store::Sesion& sesion, const std::vector<rt::Variant>& clave);

// Stores a payslip: its row of table Nomina, added or rewritten whole under its key, and its payroll
// history, in one transaction: a failure raises and leaves the stored payslip and its history as they were.
void GrabaNomina(const store::Sesion& sesion, const RegistroNomina& registro, const QString& moneda);

// Deletes the stored payslip of the key with its payroll history, in one transaction.
void BorraNomina(const store::Sesion& sesion, const std::vector<rt::Variant>& clave);

} // namespace rendak
