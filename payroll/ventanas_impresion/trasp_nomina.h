#pragma once

#include "general/ui/sesion_libreria.h"
#include "general/ui/ventana_campos.h"

namespace rendak {

// TraspNomina: the copy of a company's stored payslips from an origin month and year to a destination month
// and year (payroll/traspaso_nomina). It proposes the session company and the month before the working
// date's as origin, the working date's month as destination. The buttons are off while a copy runs.
class TraspNomina : public general::VentanaCampos {
    Q_OBJECT
public:
    explicit TraspNomina(general::SesionLibreria& sesion);

    // The copy button: the boxes checked, then the copy with its progress.
    void Traspasa();
    void Cancela_Click();

protected:
    void onLoad() override;
    void teclaEscape() override;

private:
    void deja(forms::Control& caja);
    bool dejaMes(forms::Control& caja);
    void consultaEmpresas();
    bool ValidaDatos();
    void LimpiaCajas(int primera, int ultima);
    void progreso(int hechas, int total);

    // The copy's name as forms::LongRun knows it.
    static inline const QString Copia = QStringLiteral("cmdTraspasar");

    general::SesionLibreria& sesion_;
};

} // namespace rendak
