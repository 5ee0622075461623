#pragma once

#include "main/settings/form1.h"
#include "main/settings/ventana_ajustes.h"

namespace settings {

// The installation's general settings: tax office and administration, paper lines, diskette drive,
// company number on the forms, printer and font, laser options and the hidden module reduction
// (IMPM0999.DAT).
class Genema01 : public VentanaRegistro {
    Q_OBJECT
public:
    explicit Genema01(SesionAjustes& sesion);

    // The opening values of the record, its fields into the boxes, then the printer and font lists.
    void AsignaRegistro();
    // The boxes and the lists' choices into the record and the record to the file; false after the error
    // box. The record in memory keeps the new values either way: it is the session's settings at once.
    bool GrabarRegistro();
    bool Grabar() override;

    // Tax-office lookup: true when a row was chosen, which is then the current row of Delegaciones.
    bool ConsultaDelegaciones();
    // Lookup of the administrations of the province of `codigo`; as above.
    bool ConsultaAdministraciones(const QString& codigo);

protected:
    void onLoad() override;
    void onKeyDown(int& keyCode, int shift) override;
    bool dejaCampo(int indice) override;

private:
    void llenaImpresoras();
    void llenaFuentes();
    bool eligeDelegacion(const QString& titulo, const QStringList& lineas);
    void consultaDelegacion();
    void consultaAdministracion();

    Form1 lista_;
    bool llenando_ = false;
};

} // namespace settings
