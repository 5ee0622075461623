#pragma once

#include "main/settings/sesion_ajustes.h"

#include "testkit/temp_program_folder.h"

#include <QStringList>

namespace settings {

// The session of the settings windows over a temporary program folder: the session with the tables put
// into its slots, and what the windows asked of the main program.
class SesionPrueba : public SesionAjustes {
public:
    SesionPrueba();

    store::Sesion& estado() override { return estado_; }
    void abreBasesEmpresa() override;
    QString consultaEmpresas(short orden) override;
    void ventanaAbierta(general::VentanaEstandar& ventana) override;
    void ventanaCerrada(general::VentanaEstandar& ventana) override;

    testkit::TempProgramFolder carpeta;
    QString lineaConsulta;  // what the company lookup answers
    QList<short> consultas; // the list order of each company lookup
    QStringList aperturas;  // company code and year of each reopening of the databases
    QStringList avisos;     // window opened / closed with its keys

private:
    store::Sesion estado_;
};

} // namespace settings
