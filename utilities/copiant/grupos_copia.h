#pragma once

#include "utilities/copiant/archivador.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <utility>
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
    // When its archive lies in the drive folder, the time it was made: a restore is offered then, whatever
    // the data folder holds.
    QDateTime enUnidad;
};

// The window's table of groups, casillas 0 to 8: the general database with the record files of the general
// settings, the tax-forms databases of 1996 to 2001, the sibling products' files, the payroll files.
const std::vector<GrupoCopia>& GruposCopia();

// The groups offered for a data folder and a drive folder, in the order the runs take them: the table's, with
// a tax-forms group for each other year whose database ("TRIBEL" + yy + ".MDB") the data folder holds or
// whose archive ("TRB" + yy + "BAK.ARJ") the drive folder holds (a folder emptied, a new machine), named by
// its year as the table's are ("Trobany 2002"), placed among them by year and given the casillas from 9 on in
// year order; each with the time of its archive on the drive (none without a drive folder). Only the drive's
// archives of its users count (CopiaDeLaUnidad).
std::vector<GrupoCopia> GruposCopia(const QString& carpetaDatos, const QString& carpetaUnidad = {});

// Whether a group is a tax-forms year's.
bool EsGrupoDeAnio(const GrupoCopia& grupo);

// Whether a group can be backed up from these folders. A program named "X.EXE" is this system's "X" (or a
// file "X.EXE"), without regard to case.
bool GrupoDisponible(const GrupoCopia& grupo, const QString& carpetaPrograma, const QString& carpetaDatos);

// Whether a backup from these folders would make the archive: the data folder holds a file of its masks, or
// a group of the table whose masks take its files (its own, for a group's archive) can be backed up. An
// archive missing from the drive that a backup would not have made is no loss.
bool CopiaEsperada(const Copia& copia, const QString& carpetaPrograma, const QString& carpetaDatos);

// The caption of a group's box: its title, followed by the date of its archive when it lies on the drive.
QString RotuloGrupo(const GrupoCopia& grupo);

// The archives of the companies on a drive folder ("E", "D" or "N", a code of five digits, a year of two,
// ".ARJ"), those of each company and year together, in code and year order, each archive in that order with
// the time it was made; of the folder's users alone (CopiaDeLaUnidad).
struct CopiasDeEmpresa {
    QString codigo;
    QString anio;
    std::vector<std::pair<QString, QDateTime>> archivos;
};
std::vector<CopiasDeEmpresa> CopiasDeEmpresas(const QString& carpetaUnidad);

// The three archives of a company and year, in the order they are made and read: the sibling products' files
// ("E" + code + year), the documents and payslip layout ("D"), the company and company-year databases ("N").
// The code and the year are used as given; a name they would make that is no plain file name ("*", "/")
// raises 52.
std::vector<Copia> CopiasEmpresa(const QString& codigo, const QString& anio);
// Among the files of those archives, the company's files of that year alone: the company-year databases of
// the sibling products ("E" + code + year + ".MDB") and of the payroll ("N" + code + year + ".MDB"). The
// others hold the company's data of every year.
QStringList FicherosDelAnio(const QString& codigo, const QString& anio);

} // namespace copiant
