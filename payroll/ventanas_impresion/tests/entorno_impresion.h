#pragma once

#include "payroll/ventanas_impresion/estado_impresion.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include <gtest/gtest.h>
#include <map>

namespace rendak::prueba {

// A row of a shipped table given by field position; the fields not named are Null.
testkit::Row fila(const std::map<int, rt::Variant>& campos);

// Company 00001 "Alfa, S.L." of year 02 in euros with its concept catalogue, two recording printers in place
// of the system's (the second the default), and the library's printing state over the session.
class EntornoImpresion : public ::testing::Test {
protected:
    EntornoImpresion();
    ~EntornoImpresion() override;

    store::Sesion& sesion() { return entorno.session; }
    // A window as it opens: its own title and a box with the focus.
    static void abiertaComoSeVe(const forms::Ventana& v);
    // With TOVEL_SMOKE_SHOTS naming a folder, the window's picture goes there as <nombre>.png.
    static void captura(forms::Ventana& v, const QString& nombre);
    // Writes the company's layout file from a shipped default's source.
    void parametros(const char* defecto, const char* fichero, int longitud);

    testkit::SessionFixture<> entorno{"02", {"Vistor", "Estadol"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Rendak"};
    std::shared_ptr<printer::RecordingPrinter> otra = std::make_shared<printer::RecordingPrinter>("Otra");
    std::shared_ptr<printer::RecordingPrinter> grabadora = std::make_shared<printer::RecordingPrinter>();
    printer::PrintersOverride impresoras{{otra, grabadora}, 1};
    EstadoImpresion impresion{entorno.session};
};

} // namespace rendak::prueba
