#pragma once

#include "main/settings/sesion_ajustes.h"

#include "testkit/temp_program_folder.h"

#include <QStringList>
#include <map>

namespace settings {

// The session of the settings windows over a temporary program folder: the general state, the tables put
// into its slots, and what the windows asked of the main program.
class SesionPrueba : public SesionAjustes {
public:
    SesionPrueba();

    general::EstadoGeneral& estado() override { return estado_; }
    std::shared_ptr<dao::Recordset> tabla(int ranura) override;
    void abreBasesEmpresa() override;
    QString consultaEmpresas(short orden) override;
    void ventanaAbierta(general::VentanaEstandar& ventana) override;
    void ventanaCerrada(general::VentanaEstandar& ventana) override;

    testkit::TempProgramFolder carpeta;
    std::map<int, std::shared_ptr<dao::Recordset>> tablas;
    QString lineaConsulta;  // what the company lookup answers
    QList<short> consultas; // the list order of each company lookup
    QStringList aperturas;  // company code and year of each reopening of the databases
    QStringList avisos;     // window opened / closed with its keys

private:
    general::EstadoGeneral estado_;
};

} // namespace settings
