#pragma once

#include <QString>
#include <QStringList>

namespace files {
class DriveMap;
}

// The files and the arguments of the tax agency's two programs for form 190: the printing program, which
// prints the return on plain paper, and the validation program, which checks the diskette file and prints
// its carrier sheet. Each reads its input files and leaves an error report exactly when it found errors.
namespace modelo190 {

// The error report ERRORES.TXT that either program leaves in its folder.
QString InformeErrores190(const QString& carpeta);

// The printing program's folder IPDF2000 in the program folder.
QString CarpetaLaser190(const QString& rutaPrograma);

// Makes the printing program's folder when it is not there, as in a new installation, so that its input can
// be written. Raises 76 naming the folder when it cannot be made, or when something else bears its name.
void CreaCarpetaLaser190(const QString& carpeta);

// The printing program's files, in the folder IPDF2000 of the program folder: the return TP and the year,
// the carrier sheet CART190 and the error report ERRORES.TXT.
struct FicherosLaser {
    QString carpeta;
    QString declaracion;
    QString caratula;
    QString errores;
};
// Raises 52 for a year that would name a file outside the folder.
FicherosLaser FicherosLaser190(const QString& rutaPrograma, const QString& cajaAnio);
// "/E:" and the return, "/R:" and the report, "/A:" and the carrier sheet, then "/C:S" for the additional
// copy for the payee (`copiaInteresado` "S") or "/C:N".
QStringList ArgumentosLaser190(const FicherosLaser& ficheros, const QString& copiaInteresado);

// The form-190 diskette file RT and the year on the diskette drive `unidad` (the general settings' letter) as
// the drive folders map it, by the diskette rule of the file layer (68 for a letter without a folder, 71 for
// a folder that is not there, 52 for a year that would leave it).
QString FicheroDisco190(const files::DriveMap& unidades, const QString& unidad, const QString& cajaAnio);

// The validation program's files: the diskette file RT and the year on the drive of the general settings,
// and the carrier sheet and the error report in the program folder.
struct FicherosValidacion {
    QString disco;
    QString caratula;
    QString errores;
};
FicherosValidacion FicherosValidacion190(const QString& rutaPrograma, const files::DriveMap& unidades,
                                         const QString& unidad, const QString& cajaAnio);
// The diskette file, the report, the carrier sheet, "-A" for the additional copy, then "-P0".
QStringList ArgumentosValidacion190(const FicherosValidacion& ficheros, const QString& copiaInteresado);

} // namespace modelo190
