#pragma once

#include "platform/files/record.h"
#include "platform/runtime/variant.h"

#include <QString>

namespace general {

// Record lengths of the configuration files read whole into the module state.
inline constexpr int LongitudRegPresentador = 256;    // IMPM1600.DAT
inline constexpr int LongitudRegDatosGenerales = 300; // IMPM0999.DAT
inline constexpr int LongitudRegClavesRed = 256;      // NOM00997.DAT
inline constexpr int LongitudRegEmpresaActiva = 255;  // NOMM0999.DAT

// The general module's state. The session object (store::Sesion) is this state and the database side in one;
// every library holds one in its own module-state object and hands it to the procedures that read or fill
// it; nothing here is global.
struct EstadoGeneral {
    QString RutaPrograma; // program folder, with its separator at the end
    QString RutaDatos;    // RutaPrograma + "DATOS" + separator

    // Configuration records, read and written whole; their fields belong to the windows that edit them.
    files::Record RegPresentador{LongitudRegPresentador};
    files::Record RegDatosGenerales{LongitudRegDatosGenerales};
    files::Record RegClavesRed{LongitudRegClavesRed};
    files::Record RegEmpresaActiva{LongitudRegEmpresaActiva};

    QString IndicadorEuros; // "E" or "P"
    rt::Date FechaTrabajo;
    QString AnioTrabajo; // "yy"
    QString CodigoPrograma = QStringLiteral("05");
    bool EnlaceContable = false;
    QString VersionPublicidad;
    short OrdenLista = 0;
    QString MarcaFuentes = QStringLiteral("    "); // "3.10", "3.11" or four blanks
};

} // namespace general
