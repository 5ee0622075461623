#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace dao {
class Recordset;
}

namespace fiscarn {

// The two rows a return window saves, as texts by field: the company's, its code in field 0, and the
// return's, its key in fields 1 to 3 and the calculation mode in its last field (field 0, the printed mark,
// stays as stored); and whether the window took each of them for new.
struct FilasDeclaracion {
    QStringList empresa;
    QStringList modelo;
    bool empresaNueva = false;
    bool modeloNuevo = false;
    // The return's key on the return table's current index; none: the company and the period of fields 1
    // and 3, as the returns of a period have it (the form-190 summary sheet has the company alone).
    QStringList claveModelo;
    // What both rows, once written, must pass before they are committed: run on the tables standing on them
    // as stored; what it raises undoes the save.
    std::function<void(dao::Recordset& empresa, dao::Recordset& modelo)> compruebaGuardadas = {};
};

// What the save met besides the rows it wrote.
struct ResultadoGrabacion {
    bool empresaOcupada = false; // nothing was written
    QString nombreOcupado;       // the name of the company stored under that code meanwhile
    bool modeloOcupado = false;  // the company row alone was written
};

// Puts the return table, on its company and period index, on the return of the company and period; false
// when it holds none.
bool BuscaDeclaracion(dao::Recordset& modelos, const QString& empresa, const QString& periodo);

// Writes the company row into the companies table `empresas` and the return row into the return table
// `modelos`, each on its key index, in one transaction: the company row goes through the return file's
// connection with the companies' file attached to it, and SQLite commits the files of one connection as
// one, so both rows land or neither does. A company that the window took for new and another terminal has
// stored since under its code stops the save before anything is written; a return taken for new that
// another terminal has stored since is left as it is, and the company row is written alone. A failed write
// raises its error, nothing written; so does a refusal of `compruebaGuardadas`. Not to be called inside a
// transaction, where no file is attached.
ResultadoGrabacion GrabaEmpresaModelo(dao::Recordset& empresas, dao::Recordset& modelos,
                                      const FilasDeclaracion& filas);

// Moves the current row of the form table `desde` into `hacia`, the same form's table in another database,
// in one transaction: the row is written through the connection of `desde` with the file of `hacia`
// attached to it, so its copy and its removal land together or not at all. The row of its key that
// `sustituida` finds in `hacia` (given the table through that connection) goes in the same transaction; any
// other row of its key already in `hacia` fails with the engine's error (3022), nothing moved. Not to be
// called inside a transaction.
void PasaModelo(dao::Recordset& desde, dao::Recordset& hacia,
                const std::function<bool(dao::Recordset&)>& sustituida = {});

} // namespace fiscarn
