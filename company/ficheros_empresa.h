#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace firmex {

// A file of the data folder and the name it is to take.
struct Renombre {
    QString desde; // full paths
    QString hasta;
};

// The data files that go with a deleted company, found without regard to letter case: every file named
// NOM<code>*.MDB, N<code><year>*.MDB (the company-year databases of the given year) and DOC<code>*.MDB.
QStringList ficherosDeBaja(const QString& rutaDatos, const QString& codigo, const QString& anio);

// The files that follow a company to its new code, those that exist (in any letter case), in this order: the
// company-year databases N<old>00.MDB to N<old>99.MDB, then NOM<old>.MDB, DOC<old>.MDB and the payslip layout
// files of both styles, PAR<old>.DAT and FAC<old>.DAT, each to its name for the new code.
std::vector<Renombre> ficherosDeCambio(const QString& rutaDatos, const QString& viejo, const QString& nuevo);

// Files given new names one by one, each move noted so that they can all be put back. A move never
// replaces a file: a name already taken, in any letter case, raises 58 naming it; any other failure raises
// the file error of the system's answer.
class Movimientos {
public:
    Movimientos() = default;
    Movimientos(const Movimientos&) = delete;
    Movimientos& operator=(const Movimientos&) = delete;

    void mueve(const Renombre& renombre);
    // Each file moved aside, for good or to be put back, under a hidden name of the same folder.
    void apartaTodos(const QStringList& ficheros);
    // Every moved file back under its old name, the last moved first. A file that cannot go back keeps its
    // new name; the names of those are returned.
    QStringList deshaz();
    // Removes the files moved (those set aside by apartaTodos); the names of those that could not be removed
    // are returned.
    QStringList eliminaMovidos();

private:
    std::vector<Renombre> hechos_;
};

} // namespace firmex
