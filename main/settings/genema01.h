#pragma once

#include "main/settings/sesion_ajustes.h"

#include "general/ui/ventana_registro.h"

namespace settings {

// The installation's general settings: tax office and administration, paper lines, diskette drive and the
// folder that stands for it, company number on the forms, printer and font, laser options and the hidden
// module reduction (IMPM0999.DAT; the drive folders in the drive settings file).
class Genema01 : public general::VentanaRegistro {
    Q_OBJECT
public:
    explicit Genema01(SesionAjustes& sesion);

    // Tax-office lookup: true when a row was chosen, which is then the current row of Delegaciones.
    bool ConsultaDelegaciones();
    // Lookup of the administrations of the province of `codigo`; as above.
    bool ConsultaAdministraciones(const QString& codigo);

protected:
    void onLoad() override;
    void onKeyDown(int& keyCode, int shift) override;
    // The lists' choices into the record, then the record to the file. The record in memory keeps the new
    // values even when the file cannot be written: it is the session's settings at once.
    void escribe() override;

private:
    void llenaImpresoras();
    void llenaFuentes();
    bool eligeDelegacion(const QString& titulo, const QStringList& lineas);
    void consultaDelegacion();
    void consultaAdministracion();
    // The diskette letter of box 5, "A" when blank, and its folder shown beside it.
    QChar unidad() const;
    void muestraCarpeta();
    // The standard folder dialog for the letter's folder, kept in the drive settings at once.
    void eligeCarpeta();

    SesionAjustes& sesion_;
    bool llenando_ = false;
};

} // namespace settings
