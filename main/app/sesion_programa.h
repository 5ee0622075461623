#pragma once

#include "general/core/estado_general.h"
#include "main/app/publicidad.h"
#include "session/cls_estadol.h"
#include "session/cls_marcoll.h"
#include "store/schema/sesion_datos.h"

#include <QByteArray>
#include <memory>
#include <optional>

namespace app {

// Everything the main program keeps for the session. The database side (data folder, active company,
// working year, handles and recordset array) lives in `datos` and is the one copy the menus read; `general`
// holds the rest of the general module's state (program folder, configuration records, working date,
// currency flag, program code, marks).
struct SesionPrograma {
    general::EstadoGeneral general;
    schema::DatosSesion datos;

    std::shared_ptr<session::ClsEstadol> ObjEstadol;
    std::shared_ptr<session::ClsMarcoll> ObjVarGlobalModelos;
    Publicidad ObjPublicidad;

    // Record 1 of IMPM0999.DAT as the start-up read it (record length 255); empty until read.
    std::optional<QByteArray> datosGeneralesLeidos;

    // A company is active when its code reads as a number other than 0.
    bool empresaActiva() const;
    // Takes the active company and the working year of the general state (as the start-up and the
    // company selection leave them) into the database side.
    void tomaEmpresaActiva();
};

// Record length of the general-data record as the main window reads and writes it.
inline constexpr int LongitudDatosGeneralesVentana = 255;

} // namespace app
