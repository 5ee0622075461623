#pragma once

#include "main/settings/sesion_ajustes.h"

#include "general/ui/ventana_registro.h"

namespace settings {

// The filer of the tax returns and magnetic media: IMPM1600.DAT.
class Mpresentador : public general::VentanaRegistro {
    Q_OBJECT
public:
    explicit Mpresentador(SesionAjustes& sesion);

protected:
    void onLoad() override;
    // Fields 1 to 12 (the last field kept as read) to the file.
    void escribe() override;

private:
    SesionAjustes& sesion_;
};

} // namespace settings
