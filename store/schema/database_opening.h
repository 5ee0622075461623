#pragma once

#include "store/schema/slot_map.h"
#include "store/session/sesion.h"

namespace schema {

// How an open-or-create ended: the file opened as it was, was created first, or could not be opened (the
// error has been shown and the handle keeps what it held).
enum class Apertura { Abierta, Creada, Fallida };

// Puts the data folder in order after a program that stopped part-way, under its lock: completes the
// change of a company it left half done (CompletaCambiosPendientes), finishes a restore of the backup program
// whose files were noted or undoes one that had not noted them (files::completeStoppedRestore) and removes
// the temporaries of its writers and builds, the run folders of the backup program that no run holds, and the
// super-journals of commits over several files that no journal needs. A note that is no whole note of its
// step is set aside, and the rest is done. Returns the sentences that tell what was done of a restore and
// each note or file set aside, empty when there was nothing to tell; raises what fails.
QString SaneaCarpetaDatos(const QString& rutaDatos);

// Opens RutaDatos + fichero into the handle; a missing file (3024) is made by CreaBaseGeneral and opened.
// True only when the file opened at the first attempt.
bool AbreBaseDatos(store::Sesion& s, store::BaseDatos& base, const QString& fichero);
Apertura abreBaseDatos(store::Sesion& s, store::BaseDatos& base, const QString& fichero);

// The same for the company-side kinds, with CreaBaseDatos as the creator.
bool AbreBaseEmpresa(store::Sesion& s, store::BaseDatos& base, const QString& fichero);
Apertura abreBaseEmpresa(store::Sesion& s, store::BaseDatos& base, const QString& fichero);

// Creates the file and, for EMPRESAS.MDB or the tax-forms file of the working year, every table of its
// kind; any other name stays without tables. MiBD refers to the new file afterwards.
void CreaBaseGeneral(store::Sesion& s, const QString& fichero);

// Creates the file and, when its name is one of the four company-side files of the active company and its
// year, every table of that kind; any other name stays without tables.
void CreaBaseDatos(store::Sesion& s, const QString& fichero);

} // namespace schema
