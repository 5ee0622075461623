#pragma once

#include "main/settings/ventana_ajustes.h"

namespace settings {

// The filer of the tax returns and magnetic media: IMPM1600.DAT.
class Mpresentador : public VentanaRegistro {
    Q_OBJECT
public:
    explicit Mpresentador(SesionAjustes& sesion);

    // Boxes 1 to 12 from the record in memory, each with its full width.
    void AsignaRegistro();
    // Boxes into fields 1 to 12 (the last field kept as read) and the record to the file; false after the
    // error box.
    bool GrabarRegistro();
    bool Grabar() override;

protected:
    void onLoad() override;
};

} // namespace settings
