#pragma once

#include "employees/incidencias_ventanas/sesion_incidencias.h"
#include "employees/incidencias_ventanas/ventana_incidencias.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/session_fixture.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace obrant::prueba {

// The library as the incident windows see it, over the testkit's session: what the windows told it is kept.
class SesionPrueba : public general::SesionVentanas, public testkit::SessionFixture<> {
public:
    SesionPrueba() : SessionFixture(QStringLiteral("01"), {QStringLiteral("Vistor")}) {}

    store::Sesion& estado() override { return session; }
    SesionIncidencias incidencias() { return {*this, session}; }
    void ventanaAbierta(general::VentanaEstandar&) override { avisos << "abierta"; }
    void ventanaCerrada(general::VentanaEstandar&) override { avisos << "cerrada"; }

    QStringList avisos;
};

// What a lookup list showed, and the order it came in.
struct Lista {
    QString titulo;
    int orden = -1; // -2: no list opened
    QStringList lineas;
};

// Company 00001 of year 01 with two workers (00007 PEREZ GOMEZ, ANA with situations 001 and 002, the second
// begun later; 00008 RUIZ LOPEZ, LUIS with situation 001), the agreement lines of March for worker 00007's
// situation 002 (concepts 004 PLUS and 010 HORAS) and empty incident tables.
class EntornoIncidencias : public ::testing::Test {
protected:
    EntornoIncidencias();

    // The rows of a slot's table in its key order, each field as text (a date "dd/mm/yy", Null as "").
    std::vector<QStringList> filas(ranuras::Ranura ranura);

    static QString caja(const forms::Ventana& v, int i);
    static QString tipo(const forms::Ventana& v);
    static QString nombreTipo(const forms::Ventana& v);
    // The focus into box i, its text taken away, then the keys typed.
    static void teclea(forms::Ventana& v, int i, const QString& texto);
    // A key typed into the control that has the focus.
    static void pulsa(forms::Ventana& v, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    // A click on a bar button: the focus goes there first.
    static void boton(forms::Ventana& v, const QString& nombre);
    static bool enfocada(const forms::Ventana& v, const QString& nombre, int indice = -1);

    // Runs `accion` while a stand-in user picks, from the list the window opens, the line that begins with
    // `elegida` (none: closes it without a choice).
    Lista elige(const std::function<void()>& accion, const QString& elegida);

    forms::ApplicationTitleScope titulo{"Obrant"};
    forms::ScriptedMessages mensajes;
    SesionPrueba sesion;
};

} // namespace obrant::prueba
