#pragma once

#include "taxforms/man190/man190.h"

#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace retenz {

// The contract letter of a payslip as form 190's type of relation: "G" 1, "I" 2, "R" 3, exact and
// case-sensitive; any other text, the empty one included, is returned as it stands.
QString PonerTC(const QString& letra);

// The payslip fields the transfer reads.
inline constexpr schema::Campo CamposNomina[] = {
    campos::Historico::campo2,  campos::Historico::campo5,  campos::Historico::campo6,
    campos::Historico::campo7,  campos::Historico::campo8,  campos::Historico::campo9,
    campos::Historico::campo10, campos::Historico::campo11, campos::Historico::campo13,
    campos::Historico::campo14, campos::Historico::campo18, campos::Historico::campo23,
};

// The monthly amounts of a payee row, months 1 to 12 by the six columns; an amount that no payslip touched
// is empty.
using Importes = std::array<std::optional<double>, 12 * man190::kColumnas>;

// A worker's data as the payee row of key "A" carries them, read from the employee record once per company.
struct DatosTrabajador {
    QString nombre;                               // campo6
    QString provincia;                            // campo80
    std::vector<std::pair<int, QString>> familia; // campo82 to campo100 but campo93, by field
};
// The employee record on which TrabajadoresFijo stands; the reference year (four digits, the return's year)
// gives the ages of the descendants.
DatosTrabajador LeeTrabajador(dao::Recordset& fijos, int anioReferencia);

// The payee rows of one company as the passes over its payslips build them: each pass's payslips grouped by
// worker and contract letter, each group added into the rows of its key, so that groups of one payee (two
// worker codes with one NIF, the earlier years' arrears) sum into one row. What is left out is noted.
class PerceptoresEmpresa {
public:
    // `fijos`: the company's TrabajadoresFijo on its code index; `anioReferencia` as above; `avisa` hears the
    // name of each payee whose payslips go in.
    PerceptoresEmpresa(QString empresa, dao::Recordset& fijos, int anioReferencia,
                       std::function<void(const QString&)> avisa);

    // One pass: `nominas` holds the pass's payslips (the fields of Historico that CamposNomina names, in its
    // order) joined with their situation (its worker code and leaving date as `Situacion` and `Baja`),
    // ordered by worker and then as the group's first payslip is taken. Payslips of a situation that left on
    // or before `inicioAnio` are left out. The working year's pass also gives the province.
    void anadePaso(dao::Recordset& nominas, rt::Date inicioAnio, bool pasoDelAnio);
    // Whether any pass found payslips: the company's rows are then written anew.
    bool hayNominas() const { return hayNominas_; }

    // The rows into the table, after the company's rows were deleted. An error names the worker.
    void escribe(dao::Database& tributos) const;
    // What was not transferred, one line each.
    QStringList omitidos() const;

    // The payee row being built.
    struct Fila {
        man190::Clave clave;
        bool claveA = true;
        Importes importes{};
        QString nombre;
        std::optional<QString> provincia;
        std::vector<std::pair<int, QString>> familia;
        QString trabajador; // the last worker whose payslips went into it
    };
    const std::map<QString, Fila>& filas() const { return filas_; }

private:
    struct Grupo;
    void anadeGrupo(const Grupo& grupo, bool pasoDelAnio);
    const DatosTrabajador* trabajador(const QString& codigo);

    QString empresa_;
    dao::Recordset& fijos_;
    int anioReferencia_;
    std::function<void(const QString&)> avisa_;
    bool hayNominas_ = false;
    std::map<QString, Fila> filas_;
    std::map<QString, std::optional<DatosTrabajador>> trabajadores_;
    std::set<QString> sinFicha_;
    std::map<QString, int> mesCero_;
};

} // namespace retenz
