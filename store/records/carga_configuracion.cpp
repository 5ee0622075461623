#include "store/records/carga_configuracion.h"

#include "store/records/reg_claves_red.h"
#include "store/records/reg_datos_generales.h"
#include "store/records/reg_presentador.h"

#include "platform/files/folders.h"

#include <QDir>

namespace records {
namespace {

constexpr int PathNotFound = 76;
constexpr int PermissionDenied = 70;

// Record 1 of a file with the record length this reader opens it with.
files::Record leePrimero(const QString& rutaDatos, const char* nombre, int longitud) {
    return leeRegistro(rutaDatos, FicheroRegistro{nombre, longitud});
}

} // namespace

void CargaConfiguracion(general::EstadoGeneral& estado, const ClaveLocal& clave) {
    estado.RutaPrograma = files::programFolder();
    estado.RutaDatos = files::dataFolder();
    if (!QDir(estado.RutaDatos).exists()) rt::raise(PathNotFound);
    estado.RegPresentador =
        leePrimero(estado.RutaDatos, presentador::Fichero.nombre, general::LongitudRegPresentador);
    estado.RegDatosGenerales =
        leePrimero(estado.RutaDatos, datos_generales::Fichero.nombre, general::LongitudRegDatosGenerales);
    estado.RegClavesRed = leeRegistro(estado.RutaDatos, claves_red::Fichero);
    try {
        estado.RegClavesRed = claves_red::lee(estado.RutaDatos, clave);
    } catch (const rt::Error& error) {
        if (error.number() != PermissionDenied) throw;
        // The keys cannot be opened here: the record stays as the file holds it.
    }
}

} // namespace records
