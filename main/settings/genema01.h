#pragma once

#include "main/settings/sesion_ajustes.h"

#include "general/ui/ventana_registro.h"

namespace settings {

// The installation's general settings: tax office and administration, paper lines, diskette drive, company
// number on the forms, printer and font, laser options and the hidden module reduction (IMPM0999.DAT); and
// the folders that stand for the drive letters the program uses, the diskettes A and B and C, where the DOS
// programs' folders lie (kept in the drive settings file).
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
    // The folder of each drive letter the program uses (A, B, C), beside its letter.
    void muestraCarpetas();
    // The standard folder dialog for the folder of letter `indice` of them, kept in the drive settings at
    // once.
    void eligeCarpeta(int indice);

    SesionAjustes& sesion_;
    bool llenando_ = false;
};

} // namespace settings
