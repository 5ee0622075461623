#pragma once

#include "migration/dos/ejecuta_traspaso.h"

#include "general/ui/sesion_libreria.h"
#include "general/ui/ventana_campos.h"

namespace traspaso {

// MTraMa01: the import of the active company's employees from the DOS employee file Tra<c>.Dat of the
// program folder (migration/dos/traspasa_trabajadores.h, TraspaTrabajadores). The user gives the company's
// code (five digits; an empty box proposes the active company's) and PasoW imports, with the progress bar
// and the status line shown meanwhile; a code other than the active company's is refused.
class MTraMa01 : public general::VentanaCampos, private VentanaPaso {
    Q_OBJECT
public:
    explicit MTraMa01(general::SesionLibreria& sesion);

    void PasoW_Click();

protected:
    void onLoad() override;
    void teclaEscape() override;

private:
    void dejaEmpresa();
    void avance(long hechos, long total);

    // What the import asks of the window.
    int mensaje(const QString& texto, int estilo) override;
    void reloj(bool encendido) override;
    void progreso(const QString& texto) override;

    store::Sesion& estado_;
};

} // namespace traspaso
