// The form-180 and form-415 files of the diskette window: each model's writer over its slots and file.
#include "taxforms/mod_disco.h"
#include "taxforms/modulo_fiscarn.h"

#include "taxforms/modelo180/disco_180.h"
#include "taxforms/modelo415/disco_415.h"

#include "store/records/reg_datos_generales.h"
#include "store/schema/ranuras.h"

namespace fiscarn {

void ModDisco::Generadisco180(modelo190::RunDisco& run) {
    generaDisco(ranuras::C180, ranuras::Man180, [&](const auto& tablas, const auto& peticion) {
        modelo180::Generadisco180(tablas, modulo_.sesion.RegPresentador, rutaDelAnio(QStringLiteral("RTPA")),
                                  peticion, run);
    });
}

void ModDisco::DSalir180(modelo190::RunDisco& run) {
    terminaDisco(modelo180::DSalir180, run);
}

void ModDisco::Generadisco415(modelo190::RunDisco& run) {
    generaDisco(ranuras::C415, ranuras::Man415, [&](const auto& tablas, const auto& peticion) {
        // Form 347's file bears the same name.
        const QString ruta = rutaDelAnio(QStringLiteral("OP"));
        if (!sustituyeOtroModelo(ruta, QStringLiteral("415"))) return;
        store::Sesion& s = modulo_.sesion;
        modelo415::Generadisco415(tablas, s.RegPresentador,
                                  records::datos_generales::CodigoDelegacion.lee(s.RegDatosGenerales), ruta,
                                  peticion, run);
    });
}

} // namespace fiscarn
