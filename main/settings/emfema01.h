#pragma once

#include "main/settings/sesion_ajustes.h"

#include "general/ui/ventana_registro.h"

namespace settings {

// The active company, its year and date, the imputation flag and the euro rate: NOMM0999.DAT, and the
// company's databases opened again after a change.
class EmFema01 : public general::VentanaRegistro {
    Q_OBJECT
public:
    explicit EmFema01(SesionAjustes& sesion);

    // The boxes from the current row of the companies table; date and imputation flag emptied.
    void AsignaEmpresas2();
    // The standard save, with a word on the window while the company's databases open again. The session's
    // record changes only when the file was written, so a failed write leaves the session on the company it
    // had. While it goes the window takes no input and does not close; a second save does nothing.
    bool Grabar() override;

protected:
    void onLoad() override;
    // Saves and closes, as every record window; not while a save goes.
    void teclaEscape() override;
    // The record to the file, the session onto it, and the company's databases opened again.
    void escribe() override;

private:
    void consultaEmpresas();
    // The company of the line chosen in the lookup (its code at characters 56 to 60) into the boxes.
    void AsignaEmpresas(dao::Recordset& empresas, const QString& linea);
    bool dejaCodigo();
    bool dejaAnio();
    bool reabreBases();
    void mensaje(const QString& texto);

    SesionAjustes& sesion_;
    // What the boxes show and save: the session's record while the window opens, a copy of it for each save.
    files::Record registro_;
};

} // namespace settings
