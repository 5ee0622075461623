#pragma once

#include "migration/dos/traspasa_trabajadores.h"

#include <functional>
#include <memory>
#include <optional>

namespace dao {
class Database;
}

// The payroll history of the DOS history file ("Hist" + DOS company + ".asc", staged in Temp3): each payslip
// of a worker's records becomes a row of Historico and its contribution-document lines of HistoricoTc, in
// the company-year database of the transfer. The amounts stay in pesetas.
namespace traspaso {

// The history step of the employee pass (its TraspasoHistorico), for one run.
class HistoricoTraspaso {
public:
    // `empresaDos` the DOS company's record of Empresas.asc, none when the file lacks it; `progreso` the
    // status line.
    HistoricoTraspaso(std::optional<RegistroDos> empresaDos, std::function<void(const QString&)> progreso);

    // TraspasaHistorico: every payslip of the worker's rows, the arrears before the payslip ("30" then "1 "
    // for a normal record, "50" then "2 " for an extra-pay one), each kind only when its net pay is there.
    // Each replaces whatever the history tables held under its key, its lines numbered from "01".
    void operator()(store::Sesion& sesion, const std::vector<FilaTemp3>& filas,
                    const TrabajadorTraspasado& trabajador);

    // What the user is told of the payslips whose lines went without their hours, which passed 999 (each
    // worker and month once); empty when none did.
    QString avisoSinHoras() const;
    // How many payslip rows it wrote.
    int nominas() const { return nominas_; }

private:
    void historico(store::Sesion& s, int tipo, const RegistroDos& registro, const TrabajadorTraspasado& t);

    std::optional<RegistroDos> empresaDos_;
    std::function<void(const QString&)> progreso_;
    std::shared_ptr<dao::Database> anual_;
    QStringList sinHoras_;
    int nominas_ = 0;
};

} // namespace traspaso
