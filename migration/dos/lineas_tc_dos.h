#pragma once

#include "migration/dos/fichero_dos.h"

#include <optional>
#include <utility>

namespace dao {
class Recordset;
}

// The contribution-document lines (HistoricoTc) of a payslip of the DOS history file: the bases with their
// key, days and amount, the sick-leave lines with their compensations and three further kinds of base.
namespace traspaso {

// What one line sets of its own among fields 8 to 18 of HistoricoTc, in field order; a field it leaves out
// keeps what the line's common fields gave it.
using CamposLineaTc = std::vector<std::pair<int, QString>>;

// The lines of the payslip of kind `tipo` (1 and 2 the payslip, 30 and 50 its arrears, whose amounts lie 7
// characters further on) of a DOS history record of 601 characters, in order: both bases alike ("00") or the
// first and second apart ("01", "02"), the sick-leave lines of heading "126", one for each compensation, the
// first of them with the base, then the compensation of key "08" and the bases of keys "10" and "11".
std::vector<CamposLineaTc> LineasTcDos(const RegistroDos& registro, int tipo);

// What every line of a worker's payslips takes from the worker and the DOS company besides its key.
struct ComunesTc {
    // The contribution account with the situation's agreement and its daily hours, when both the DOS company
    // and the situation are there: the second account for a training contract, the assimilated regime's for
    // a situation in it, the main one otherwise.
    struct Cuenta {
        QString cuenta;
        QString convenio;
        double horasDiarias = 0;
    };
    std::optional<Cuenta> cuenta;
    QString afiliacion; // province, number and control digits, empty without the worker's record
};

// The common fields of the worker `Traba` in situation `Situ`, from the fixed record and the situation (their
// tables on indexes ICampo0 and Icampo0_1) and the DOS company's record of Empresas.asc, if found.
ComunesTc ComunesTcDos(dao::Recordset& fijo, dao::Recordset& var, const std::optional<RegistroDos>& empresaDos,
                       const QString& Traba, const QString& Situ);

// The hours of a payslip's lines: the daily hours times the days at 105-106 of the record, their whole part
// in three digits; none when that passes 999, which the field cannot hold.
std::optional<QString> HorasTc(double horasDiarias, const RegistroDos& registro);

// Fills the line the caller added with its key (`clave` the kind key, the month of the record, Traba, Situ,
// the line `numero` in two digits), the common fields, blank compensation fields and the currency "P".
// False when the hours had to be left out.
bool TraspasaHistoricoTc(dao::Recordset& linea, const QString& clave, const RegistroDos& registro,
                         const QString& Traba, const QString& Situ, int numero, const ComunesTc& comunes);

} // namespace traspaso
