#pragma once

#include "advertising/core/estado_publicidad.h"
#include "platform/runtime/error.h"

#include <QString>
#include <functional>

namespace publicidad {

// The component's files in the banner folder, each named with the program code ("05" gives public05.dat).
QString FicheroDatos(const QString& codigo);        // the banner data file
QString FicheroUltimo(const QString& codigo);       // the last rotating banner shown
QString FicheroImpactos(const QString& codigo);     // the event log
QString FicheroFavoritos(const QString& codigo);    // the favourites
QString FicheroVisitas(const QString& codigo);      // the click counters of the links
QString FicheroConsultas(const QString& codigo);    // the user's query
QString FicheroEjecucion(const QString& codigo);    // the run log
QString FicheroDistribuidor(const QString& codigo); // the distributor's text
// A banner's counter file: its picture name, trimmed, up to and including the first ".", then "D" and the
// code (oferta.gif gives oferta.D05; a name without "." gives D05).
QString FicheroContador(const QString& imagen, const QString& codigo);

// What a member of the component that reports through its text result answers for an error: the error's
// number, one blank and its description.
QString TextoError(const rt::Error& error);

// The path of a file of the banner folder, found without regard to case; a name that would leave the folder
// or is no file name (the banner files name pictures) raises 52.
QString EnCarpetaBanner(const EstadoPublicidad& estado, const QString& nombre);
// Whether the banner folder holds a file of that name; a name that is no file name is not there.
bool ExisteEnCarpetaBanner(const EstadoPublicidad& estado, const QString& nombre);

// Makes the file readable and writable by its owner, as making its attributes normal did: the component's
// files come read-only from elsewhere. A missing file is left missing.
void PonAtributosNormales(const QString& ruta);

// Makes the missing file holding `bytes`, whole under a name of its own and then renamed, so that a file cut
// short never passes for one of the component's; when another process made it first, its file stays.
void CreaEntero(const QString& ruta, const QByteArray& bytes);

// Runs `paso` on the file; a path or file access error (70, 75) makes the file's attributes normal and the
// step is run again, three times in all; then, as any other error, it reaches the caller.
void ConAccesoNormal(const QString& ruta, const std::function<void()>& paso);

// The leading number of a count field, whole (blank reads 0), and the field after one more: left-aligned in
// five characters, stopping at 99999, the most five characters hold.
qint64 Cuenta(const QString& campo);
QString CuentaMasUna(const QString& campo);

} // namespace publicidad
