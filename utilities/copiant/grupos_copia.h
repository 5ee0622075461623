#pragma once

#include "utilities/copiant/archivador.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace copiant {

// One archive of a backup on the drive and the files of the data folder it holds, as masks.
struct Copia {
    QString archivo;
    QStringList mascaras;
    Orden orden = Orden::Anade;
};

// A group of the backup window: its check box Check1(casilla), in the order the runs take them.
struct GrupoCopia {
    QString marco;  // the caption of its frame
    QString titulo; // the caption of its check box
    Copia copia;
    // Its box is enabled when the data folder holds one of these files ...
    QStringList enDatos;
    // ... or the program folder one of these programs; the group of the general database always is.
    QStringList programas;
    bool siempre = false;
    int casilla = 0;
};

// The window's table of groups, casillas 0 to 8: the general database with the record files of the general
// settings, the tax-forms databases of 1996 to 2001, the sibling products' files, the payroll files.
const std::vector<GrupoCopia>& GruposCopia();

// The groups offered for a data folder, in the order the runs take them: the table's, with a tax-forms group
// for each later year whose database ("TRIBEL" + yy + ".MDB") the folder holds, named by its year as the
// table's are ("Trobany 2002", "TRB02BAK.ARJ"), placed among them by year and given the casillas from 9 on.
std::vector<GrupoCopia> GruposCopia(const QString& carpetaDatos);

// Whether a group's box is enabled in these folders. A program named "X.EXE" is this system's "X" (or a
// file "X.EXE"), without regard to case.
bool GrupoDisponible(const GrupoCopia& grupo, const QString& carpetaPrograma, const QString& carpetaDatos);

// The three archives of a company and year, in the order they are made and read: the sibling products' files
// ("E" + code + year), the documents and payslip layout ("D"), the company and company-year databases ("N").
// The code and the year are used as given; a name they would make that is no plain file name ("*", "/")
// raises 52.
std::vector<Copia> CopiasEmpresa(const QString& codigo, const QString& anio);

} // namespace copiant
