#pragma once

#include "documents/red/registros_red.h"

#include "store/records/reg_claves_red.h"

#include "platform/files/record.h"

#include <QStringList>
#include <QTime>
#include <functional>
#include <vector>

namespace red {

// One RED affiliation message to write, as the TA.2 window's send controls ask for it.
struct PeticionRed {
    QString rutaDatos; // ending in "/"
    EmpresaRed empresa;
    // The RED keys record with its keys in clear (records::claves_red::lee); the file number is read again
    // from the file when the message is written.
    files::Record claves{records::claves_red::Fichero.longitud};
    QString fechaEnvio; // "dd/mm/yy"
    bool normal = false;
    std::function<QTime()> hora;
    std::vector<MovimientoRed> movimientos; // the marked ones, in the message's order
};

struct ResultadoRed {
    // What the user is to be told, in order: a missing key, a full numbering or the movements that do not
    // fit, each of which stops the message; a missing SILCON key, which only warns.
    QStringList avisos;
    // The name of the file written in the data folder; empty when none was.
    QString fichero;
};

// Whether the message takes `clave` as its SILCON key: its first eight characters, cleaned as the message
// writes them, begin with a number other than 0. Without one the message warns "Falta Clave Silcon ".
bool ClaveSilconValida(const QString& clave);
// Whether the message takes `clave` as its personal key: padded with zeros on the left to eight, it reads as
// a number other than 0. Without one the message stops with "Falta Clave Personal".
bool ClavePersonalValida(const QString& clave);

// Writes the message "IN" + the next file number + ".AFI" into the data folder in place of every earlier
// message file there, and stores the number in the RED keys file, the number taken and the message put in
// place under the data folder's lock. Nothing is written without a movement, nor when a key, the numbering
// or a movement stops it. Writing is all or nothing, also when the program stops: after a file error (raised)
// or a stop, the folder holds the earlier messages and number or the new message and number.
ResultadoRed GeneraMensajeRed(const PeticionRed& peticion);

} // namespace red
