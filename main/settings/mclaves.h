#pragma once

#include "main/settings/ventana_ajustes.h"
#include "store/records/clave_local.h"

namespace settings {

// The electronic-filing keys: authorisation date and key, SILCON key, file number and personal key,
// kept in NOM00997.DAT. The keys are masked in their boxes and sealed in the file.
class MClaves : public VentanaRegistro {
    Q_OBJECT
public:
    explicit MClaves(SesionAjustes& sesion, records::ClaveLocal clave = records::ClaveLocal());

    // Boxes 1 to 5 from the record in memory.
    void AsignaRegistro();
    // Boxes into the record and the record to the file; false after the error box.
    bool GrabarRegistro();
    bool Grabar() override;

protected:
    void onLoad() override;
    void entraCampo(int indice) override;
    bool dejaCampo(int indice) override;

private:
    records::ClaveLocal clave_;
};

} // namespace settings
