#pragma once

#include "main/settings/sesion_ajustes.h"

#include "store/records/clave_local.h"

#include "general/ui/ventana_registro.h"

namespace settings {

// The electronic-filing keys: authorisation date and key, SILCON key, file number and personal key,
// kept in NOM00997.DAT. The keys are masked in their boxes and sealed in the file.
class MClaves : public general::VentanaRegistro {
    Q_OBJECT
public:
    explicit MClaves(SesionAjustes& sesion, records::ClaveLocal clave = records::ClaveLocal());

protected:
    void onLoad() override;
    void escribe() override;

private:
    SesionAjustes& sesion_;
    records::ClaveLocal clave_;
};

} // namespace settings
