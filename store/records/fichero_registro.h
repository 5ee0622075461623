#pragma once

#include "platform/files/record.h"

#include <QString>

namespace records {

// A configuration record file of the data folder: its name and the length of the record the system keeps
// in it (record 1, at offset 0). Readers that open the file with a longer record length see the same bytes.
struct FicheroRegistro {
    const char* nombre;
    int longitud;
};

// Record 1 of the file in `rutaDatos`, `longitud` bytes; a missing file or a short one reads as blanks. The
// file is only opened to be read, so a read-only data folder reads; a missing one is made by the first write.
files::Record leeRegistro(const QString& rutaDatos, const FicheroRegistro& fichero);

// Writes the first `longitud` bytes of `registro` as record 1, so that a record held with a longer length
// (a reader's 300-byte copy) writes only the bytes the file's record owns and the rest of the file stays.
// A record shorter than the file's record raises 5.
void grabaRegistro(const QString& rutaDatos, const FicheroRegistro& fichero, const files::Record& registro);

} // namespace records
