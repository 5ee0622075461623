#pragma once

#include "general/ui/sesion_libreria.h"

#include "platform/forms/ventana.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace obrant::prueba {

// The library as the incident windows see it, over the testkit's session whose registry names the given
// libraries (the lookup dialog and the master-files library by default): the windows' opening and closing
// are kept.
class SesionPrueba : public testkit::SessionFixture<>, public general::SesionLibreria {
public:
    explicit SesionPrueba(const QStringList& librerias = {QStringLiteral("Vistor"), QStringLiteral("Basteo")})
        : SessionFixture(QStringLiteral("01"), librerias), SesionLibreria(session) {}

    void ventanaAbierta(general::VentanaEstandar&) override { avisos << "abierta"; }
    void ventanaCerrada(general::VentanaEstandar&) override { avisos << "cerrada"; }

    QStringList avisos;
};

// Company 00001 "ALFA, S.A." of year 01.
store::EmpresaActiva empresaAlfa();

// What an incident window shows besides its boxes.
QString tipo(const forms::Ventana& v);
QString nombreTipo(const forms::Ventana& v);
bool enfocada(const forms::Ventana& v, const QString& nombre, int indice = -1);

// Company 00001 of year 01 with two workers (00007 PEREZ GOMEZ, ANA with situations 001 and 002, the second
// begun later; 00008 RUIZ LOPEZ, LUIS with situation 001), the agreement lines of March for worker 00007's
// situation 002 (concepts 004 PLUS and 010 HORAS) and empty incident tables.
class EntornoIncidencias : public ::testing::Test {
protected:
    EntornoIncidencias();

    // The rows of a slot's table in its key order, each field as text (a date "dd/mm/yy", Null as "").
    std::vector<QStringList> filas(ranuras::Ranura ranura);

    forms::ApplicationTitleScope titulo{"Obrant"};
    forms::ScriptedMessages mensajes;
    SesionPrueba sesion;
};

} // namespace obrant::prueba
