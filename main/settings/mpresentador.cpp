/*
 * Edits the presenter record, twelve boxes over one fixed-width record, and writes it back whole.
 * The constructor ties the boxes to the session's RegPresentador before anything is read; onLoad
 * then reads the file into that record and shows it, and escribe saves it from there.
 */
#include "mpresentador.h"

#include "store/records/reg_presentador.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"
#include "store/records/carga_configuracion.h"

namespace settings {
namespace {

namespace presentador = records::presentador;

const general::MarcoEstandar marco{
    "Presentador",
    {{"Grabar", " Graba datos del presentador "}, {"Calculadora"}, {"Salir"}},
};

} // namespace

Mpresentador::Mpresentador(SesionAjustes& sesion)
    : VentanaRegistro("Mpresentador", marco, sesion), sesion_(sesion) {
    build(QStringLiteral("mpresentador"));
    files::Record& r = sesion.estado().RegPresentador;
    // Captures the session's record by reference, so the rows are built over that record and not
    // over a local copy.
    const auto caja = [&r](int indice, const records::Campo& campo) {
        return forms::FieldRow{.control = "Text1", .index = indice, .source = general::enRegistro(r, campo)};
    };
    forms::FieldRow nif = caja(1, presentador::Nif);
    nif.width = presentador::Nif.ancho - 1; // the box takes one character less than its field
    defineCampos({
        nif,
        caja(2, presentador::Nombre),
        caja(3, presentador::Telefono),
        caja(4, presentador::CodigoPostal),
        caja(5, presentador::Via),
        caja(6, presentador::Numero),
        caja(7, presentador::Escalera),
        caja(8, presentador::Piso),
        caja(9, presentador::Puerta),
        caja(10, presentador::Municipio),
        caja(11, presentador::Provincia),
        caja(12, presentador::PersonaContacto),
    },
                 {{general::ClaseNumero::Fiscal, {1}, QStringLiteral("del presentador")}});
}

void Mpresentador::onLoad() {
    VentanaRegistro::onLoad();
    aplicaMarcaFuentes();
    store::Sesion& estado = sesion_.estado();
    try {
        records::CargaConfiguracion(estado);
        muestraEmpresaActiva(estado);
        // Assigned into the same object the boxes were tied to, so show must come after it. A
        // failed read jumps to the error box and leaves the boxes unfilled.
        estado.RegPresentador = records::leeRegistro(estado.RutaDatos, presentador::Fichero);
        campos().show();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void Mpresentador::escribe() {
    const store::Sesion& estado = sesion_.estado();
    // The record goes out entire, so what no box edits is written back as it was read.
    records::grabaRegistro(estado.RutaDatos, presentador::Fichero, estado.RegPresentador);
}

} // namespace settings
