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

// A group of the backup window: its check box Check1(i), i its place in the table, in the order the runs take
// them.
struct GrupoCopia {
    QString marco;  // the caption of its frame
    QString titulo; // the caption of its check box
    Copia copia;
    // Its box is enabled when the data folder holds one of these files ...
    QStringList enDatos;
    // ... or the program folder one of these programs; the group of the general database always is.
    QStringList programas;
    bool siempre = false;
};

const std::vector<GrupoCopia>& GruposCopia();

// Whether a group's box is enabled in these folders. A program named "X.EXE" is this system's "X" (or a
// file "X.EXE"), without regard to case.
bool GrupoDisponible(const GrupoCopia& grupo, const QString& carpetaPrograma, const QString& carpetaDatos);

// The three archives of a company and year, in the order they are made and read: the sibling products' files
// ("E" + code + year), the documents and payslip layout ("D"), the company and company-year databases ("N").
// The code and the year are used as given; a name they would make that is no plain file name ("*", "/")
// raises 52.
std::vector<Copia> CopiasEmpresa(const QString& codigo, const QString& anio);

} // namespace copiant
