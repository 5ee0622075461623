#pragma once

#include "main/app/sesion_programa.h"
#include "main/settings/sesion_ajustes.h"

#include <array>
#include <cstdint>
#include <map>

class QWidget;

namespace app {

class MENUIH;

// The settings windows' view of the main program: its state, its recordset array, the opening of the
// databases, the company lookup and the care of the main window when one of them opens and closes.
class SesionAjustesPrograma : public settings::SesionAjustes {
public:
    explicit SesionAjustesPrograma(MENUIH& ventana);

    store::Sesion& estado() override;
    void abreBasesEmpresa() override;
    QString consultaEmpresas(short orden) override;
    void ventanaAbierta(general::VentanaEstandar& ventana) override;
    void ventanaCerrada(general::VentanaEstandar& ventana) override;

private:
    MENUIH& ventana_;
    // The banner rectangle of each open window: the advertising component keeps its address.
    std::map<const QWidget*, std::array<std::int32_t, 4>> rectangulos_;
};

} // namespace app
