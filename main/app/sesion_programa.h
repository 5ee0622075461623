#pragma once

#include "main/app/publicidad.h"
#include "platform/system/folder_use.h"
#include "session/cls_estadol.h"
#include "session/cls_marcoll.h"
#include "store/session/sesion.h"

#include <QByteArray>
#include <memory>
#include <optional>

namespace app {

// Everything the main program keeps for the session: the session every routine of the database layer and
// every settings window reads, and what only the main program holds besides (the session objects it hands
// to the module libraries, the advertising component, the general-data record as the start-up read it).
struct SesionPrograma : store::Sesion {
    std::shared_ptr<session::ClsEstadol> ObjEstadol;
    std::shared_ptr<session::ClsMarcoll> ObjVarGlobalModelos;
    Publicidad ObjPublicidad;
    // The program's use of the data folder, held while it runs, that keeps a restore or a compaction of the
    // backup program, from any terminal sharing the folder, from changing the databases under it.
    std::shared_ptr<const sys::FolderUse> usoDatos;

    // Record 1 of IMPM0999.DAT as the start-up read it (record length 255); empty until read.
    std::optional<QByteArray> datosGeneralesLeidos;
    // The last working year the user was told has no reference tables.
    QString anioSinTablasAvisado;
    // The first database the last opening of the databases found damaged, as it was told then: an entry that
    // needs the company's tables tells it again rather than open a window on tables it could not open.
    std::optional<rt::Error> baseDanada;

    // A company is active when its code reads as a number other than 0.
    bool empresaActiva() const;
    // The payroll session object, created when there is none; 429 naming Estadol when it cannot be.
    session::ClsEstadol& objEstadol();
};

// Record length of the general-data record as the main window reads and writes it.
inline constexpr int LongitudDatosGeneralesVentana = 255;

} // namespace app
