#include "mclaves.h"

#include "documents/red/mensaje_red.h"
#include "store/records/reg_claves_red.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"
#include "store/records/carga_configuracion.h"

#include "platform/forms/message_box.h"

namespace settings {
namespace {

namespace claves = records::claves_red;

const general::MarcoEstandar marco{
    "Claves Sistemas",
    {{"Grabar", " Graba las Claves del Sistema "}, {"Calculadora"}, {"Salir"}},
};

// A SILCON or personal key the RED message would not take is refused as it is typed, rather than when the
// message is written; an empty one is left for a company without it.
std::function<bool(forms::Control&)> dejaClave(const char* nombre, bool (*valida)(const QString&)) {
    return [nombre, valida](forms::Control& caja) {
        const QString clave = caja.prop("Text").toString();
        if (clave.trimmed().isEmpty() || valida(clave)) return true;
        forms::MsgBox(
            QStringLiteral("La Clave %1 debe empezar por su número, distinto de cero: el mensaje del "
                           "Sistema Red no toma otra.")
                .arg(QLatin1String(nombre)),
            forms::vbExclamation);
        return false;
    };
}

} // namespace

MClaves::MClaves(SesionAjustes& sesion, records::ClaveLocal clave)
    : VentanaRegistro("MClaves", marco, sesion, QStringLiteral("            Error de Grabación")),
      sesion_(sesion), clave_(std::move(clave)) {
    build(QStringLiteral("mclaves"));
    files::Record& registro = sesion.estado().RegClavesRed;
    defineCampos({
        {.control = "Text1",
         .index = 1,
         .source = general::enRegistro(registro, claves::FechaAutorizacion),
         .check = general::DejaFecha,
         .enter = general::EntraFecha},
        {.control = "Text1",
         .index = 2,
         .source = general::enRegistro(registro, claves::ClaveAutorizacion),
         .figure = general::Entero,
         .mask = "00000000;"},
        {.control = "Text1",
         .index = 3,
         .source = general::enRegistro(registro, claves::ClaveSilcon),
         .check = dejaClave("Silcon", red::ClaveSilconValida)},
        {.control = "Text1",
         .index = 4,
         .source = general::enRegistro(registro, claves::NumeroFichero),
         .figure = general::Entero,
         .mask = "000000;"},
        // Leaving the last key goes to the save button.
        {.control = "Text1",
         .index = 5,
         .source = general::enRegistro(registro, claves::ClavePersonal),
         .check = dejaClave("Personal", red::ClavePersonalValida),
         .leave = [this](forms::Control&) { control(QStringLiteral("Grabar")).SetFocus(); }},
    });
}

void MClaves::onLoad() {
    VentanaRegistro::onLoad();
    SetHelpContextID(40003);
    aplicaMarcaFuentes();
    store::Sesion& estado = sesion_.estado();
    muestraEmpresaActiva(estado);
    try {
        records::CargaConfiguracion(estado, clave_);
        // The reader leaves keys it cannot open blank; this window says why.
        estado.RegClavesRed = claves::lee(estado.RutaDatos, clave_);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Even when the keys could not be opened the boxes show the date and file number the record holds in
    // clear: a save from empty boxes would blank the file number the affiliation messages are named after.
    campos().show();
}

void MClaves::escribe() {
    const store::Sesion& estado = sesion_.estado();
    claves::graba(estado.RutaDatos, estado.RegClavesRed, clave_);
}

} // namespace settings
