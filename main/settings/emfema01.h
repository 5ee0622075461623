#pragma once

#include "main/settings/ventana_ajustes.h"

namespace settings {

// The active company, its year and date, the imputation flag and the euro rate: NOMM0999.DAT, and the
// company's databases opened again after a change.
class EmFema01 : public VentanaRegistro {
    Q_OBJECT
public:
    explicit EmFema01(SesionAjustes& sesion);

    // The opening values of the record, then its fields into the boxes.
    void AsignaRegistro();
    // The boxes from the current row of the companies table; date and imputation flag emptied.
    void AsignaEmpresas2();
    // The boxes into the record and the record to the file. The session's record changes only when the
    // file was written, so a failed write leaves the session on the company it had. False after the
    // error box.
    bool GrabarRegistro();
    bool Grabar() override;

protected:
    void onLoad() override;
    void entraCampo(int indice) override;
    bool dejaCampo(int indice) override;

private:
    void consultaEmpresas();
    bool dejaCodigo();
    bool dejaAnio();
    bool reabreBases();
    void mensaje(const QString& texto);
};

} // namespace settings
