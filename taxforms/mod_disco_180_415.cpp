// The form-180 and form-415 files of the diskette window: each model's writer over its slots and file.
#include "taxforms/mod_disco.h"
#include "taxforms/modulo_fiscarn.h"

#include "taxforms/modelo180/disco_180.h"
#include "taxforms/modelo415/disco_415.h"

#include "store/records/reg_datos_generales.h"
#include "store/schema/ranuras.h"

namespace fiscarn {

void ModDisco::Generadisco180(modelo190::RunDisco& run) {
    generaDisco(QStringLiteral("180"), run,
                [&](const modelo190::PeticionDisco& peticion, const TributosEjercicio& tributos) {
                    modelo180::Generadisco180(tablas(tributos, ranuras::C180, ranuras::Man180).disco,
                                              modulo_.sesion.RegPresentador, rutaFichero(), peticion, run);
                });
}

bool ModDisco::DSalir180(modelo190::RunDisco& run) {
    return terminaDisco(modelo180::DSalir180, run);
}

// Form 347's file bears the same name: generaDisco asks before it replaces one.
void ModDisco::Generadisco415(modelo190::RunDisco& run) {
    generaDisco(QStringLiteral("415"), run,
                [&](const modelo190::PeticionDisco& peticion, const TributosEjercicio& tributos) {
                    store::Sesion& s = modulo_.sesion;
                    modelo415::Generadisco415(
                        tablas(tributos, ranuras::C415, ranuras::Man415).disco, s.RegPresentador,
                        records::datos_generales::CodigoDelegacion.lee(s.RegDatosGenerales), rutaFichero(),
                        peticion, run);
                });
}

} // namespace fiscarn
