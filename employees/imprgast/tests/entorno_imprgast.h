#pragma once

#include "general/ui/sesion_libreria.h"

#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "testkit/session_fixture.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace obrant::prueba {

// A library's session as the dialog sees it, over a temporary program folder whose registry names the
// given libraries: the lookup dialog, the listing grid and the master-files library by default.
class SesionDialogo : public testkit::SessionFixture<>, public general::SesionLibreria {
public:
    explicit SesionDialogo(const QStringList& librerias = {"Vistor", "Lookra", "Basteo"})
        : SessionFixture(QStringLiteral("01"), librerias), SesionLibreria(session) {}

    void ventanaAbierta(general::VentanaEstandar&) override {}
    void ventanaCerrada(general::VentanaEstandar&) override {}
};

// What the listing grid showed: its title, its width, and the caption, alignment and width of its first
// columns with those columns of its rows.
struct Rejilla {
    bool abierta = false;
    QString titulo;
    QStringList cabeceras;
    std::vector<QStringList> filas;
    std::vector<int> anchos;
    std::vector<int> alineaciones;
    int anchoRejilla = 0;
};

// Types a criteria field of the dialog and leaves it with Tab, so that its check runs.
void escribe(forms::Ventana& dialogo, int fila, const QString& texto);

// Company 00001 "ALFA, S.A." of year 01 with its incidents: sick leaves of 00003 (one), 00007 (two) and
// 00012, a vacation of 00008, and the variable incidents of March (00007 in situations 001 and 002, 00008
// in situation 002) and of May (00009); three workers on file; a recording printer as the only printer.
class EntornoImprgast : public ::testing::Test {
protected:
    EntornoImprgast();

    // Runs `accion`, which opens the dialog; `usuario` acts on the dialog, which is then closed.
    void conDialogo(const std::function<void()>& accion, const std::function<void(forms::Ventana&)>& usuario);
    // Presses the dialog's print button and reads the grid it opens (closed at once), its first `columnas`
    // columns.
    Rejilla imprime(forms::Ventana& dialogo, int columnas = 5);
    // Runs `accion` and reads the grid it opens (closed at once), its first `columnas` columns.
    Rejilla lee(const std::function<void()>& accion, int columnas);
    // The dialog opened for a stand-in window of the name given; with a key, the window's first box holds it.
    void abreDesde(const QString& nombre, const std::function<void(forms::Ventana&)>& usuario,
                   const QString& clave = {});

    forms::ScriptedMessages mensajes;
    SesionDialogo sesion;
    std::shared_ptr<printer::RecordingPrinter> impresora =
        std::make_shared<printer::RecordingPrinter>("Laser");
    printer::PrintersOverride impresoras{{impresora}};
};

} // namespace obrant::prueba
