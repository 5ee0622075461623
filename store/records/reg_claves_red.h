#pragma once

#include "store/records/campo.h"
#include "store/records/clave_local.h"
#include "store/records/fichero_registro.h"

#include <array>

// NOM00997.DAT: the electronic-filing (RED) keys and the running number of the affiliation message files.
//
// The three keys never reach the disk in clear: in the file their fields hold blanks and the keys travel
// sealed (authenticated encryption with a key kept outside the data folder, see ClaveLocal) in the bytes
// after the fields, which no reader of the original layout looks at. Date and file number stay in clear at
// their offsets, so the file number can be advanced without the keys. Read the record with `lee`, which
// puts the keys back into their fields in memory, and write it with `graba`.
namespace records::claves_red {

inline constexpr FicheroRegistro Fichero{"NOM00997.DAT", 256};

inline constexpr Campo FechaAutorizacion{0, 8}; // "dd/mm/yy" or blank
inline constexpr Campo ClaveAutorizacion{8, 8}; // eight digits with leading zeros, or blank
inline constexpr Campo ClaveSilcon{16, 8};
inline constexpr Campo NumeroFichero{24, 6}; // six digits with leading zeros
inline constexpr Campo ClavePersonal{30, 8};
inline constexpr Campo Sellado{38, 218}; // the sealed keys, then blanks

// Fields 1 to 5 in order, as the keys window numbers its boxes (index 0 is field 1).
inline constexpr std::array<Campo, 5> Datos{FechaAutorizacion, ClaveAutorizacion, ClaveSilcon, NumeroFichero,
                                            ClavePersonal};
inline constexpr std::array<Campo, 3> Claves{ClaveAutorizacion, ClaveSilcon, ClavePersonal};

// Record 1 with the keys in their fields. A record written before the keys were sealed reads as it stands.
// Sealed keys that cannot be opened (the key file is missing or another, or the bytes were changed) raise
// error 70 with a text that says so and that they are kept until others are typed.
files::Record lee(const QString& rutaDatos, const ClaveLocal& clave = ClaveLocal());

// Writes the record with its keys sealed and their fields blank; the file is kept owner-only. A record
// without keys in its fields that still carries a seal, as one whose seal could not be opened is left, keeps
// the seal the file holds: only keys typed anew replace it.
void graba(const QString& rutaDatos, const files::Record& registro, const ClaveLocal& clave = ClaveLocal());

// Writes only the file number, as the affiliation messages advance it; the sealed keys are not touched.
void grabaNumeroFichero(const QString& rutaDatos, const QString& numero);

} // namespace records::claves_red
