#pragma once

#include "main/settings/sesion_ajustes.h"

#include "testkit/session_fixture.h"

#include <QStringList>
#include <functional>

namespace settings {

// The main program as the settings windows see it, over the testkit's session of working year 02: what the
// windows asked of the program is kept.
class SesionPrueba : public SesionAjustes, public testkit::SessionFixture<> {
public:
    SesionPrueba() : SessionFixture(QStringLiteral("02")) {}

    store::Sesion& estado() override { return session; }
    void abreBasesEmpresa() override;
    QString consultaEmpresas(short orden) override;
    void ventanaAbierta(general::VentanaEstandar& ventana) override;
    void ventanaCerrada(general::VentanaEstandar& ventana) override;

    QString lineaConsulta;  // what the company lookup answers
    QList<short> consultas; // the list order of each company lookup
    QStringList aperturas;  // company code and year of each reopening of the databases
    std::function<void()>
        alAbrir;        // what the user does while the databases open, as their build lets events through
    QStringList avisos; // window opened / closed with its keys
};

} // namespace settings
