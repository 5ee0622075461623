#pragma once

#include "employees/ventanas/modulo_obrant.h"
#include "employees/ventanas/trabajadores.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/registry.h"
#include "testkit/window_actions.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace obrant::prueba {

// Field values of a row by position; the fields not given stay Null.
using Campos = std::map<int, rt::Variant>;

// Keeps every error a database routine would show.
class AvisosGrabados : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override { errores << error.description(); }
    QStringList errores;
};

// A program folder whose data folder holds the shipped templates of 2001 and company 00001, "Talleres Zubiri,
// S.L." in euros with agreement 0000042, written by the company window's own code; its databases opened as
// the main program opens them, in the library's module state. The company has work centre 001 ("Taller"),
// sections 001 ("Montaje") and 002 ("Pintura"), payment method 01 ("Transferencia") and categories 01
// ("Oficial") and 02 ("Peon") of agreement 0000042 ("Metal").
class EmpresaObrant : public ::testing::Test {
protected:
    // The program folder's registry names the libraries given: the lookup dialog, the listing grid, the
    // session object and the master-files library (which two incident windows need) by default.
    explicit EmpresaObrant(const QStringList& librerias = {"Vistor", "Lookra", "Estadol", "Basteo"});
    ~EmpresaObrant() override;

    store::Sesion& sesion() { return moduloObrant().sesion; }
    void anade(ranuras::Ranura ranura, const Campos& campos);
    // The rows of a slot's table in its order by the index given, the first `campos` fields of each as text
    // (a date as "dd/mm/yy").
    std::vector<QStringList> filas(ranuras::Ranura ranura, const QString& indice, int campos);

    // The employee window over the module state, shown.
    std::unique_ptr<Trabajadores> abre();
    // Box i typed and then left for the save button, so that its leave steps run.
    static void teclea(forms::Ventana& v, int i, const QString& texto);

    // A worker with one situation typed into the window and saved: number, surname and identification, the
    // situation 001 from `inicio` (DDMMAA) in centre 001 and section `seccion`, contract 100 of type 00,
    // heading 001.
    void altaTrabajador(Trabajadores& v, const QString& numero, const QString& apellido,
                        const QString& inicio, const QString& seccion = QStringLiteral("001"));

    testkit::TempRegistry programa;
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Obrant"};
    AvisosGrabados avisos;
    general::SesionLibreria ventanas{moduloObrant().sesion};
};

} // namespace obrant::prueba
