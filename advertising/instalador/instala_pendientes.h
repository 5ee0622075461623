#pragma once

#include <QString>

namespace publicidad {

// Installs the update files waiting in the folder "temp" + `codigoPrograma` of the application folder (temp05
// for the payroll program): each ordinary file of it whose digest the maker's signed list gives
// (lista_firmada.h) replaces the file of its name in the application folder. It is written beside its target,
// its bytes checked against the digest as they are copied, and put in the target's place in one step, so that
// a failed copy never leaves half a program file; a file that does not match, or that the list does not name,
// stays waiting and the next one is tried. The first copy that fails ends the run silently; no waiting file
// is deleted, so what waits is installed again at the next start or stop. The copies that a stopped run left
// beside their targets are removed first. Shows nothing.
void InstalaPendientes(const QString& carpetaAplicacion, const QString& codigoPrograma);

} // namespace publicidad
