#pragma once

#include "contracts/impr_contrato/impr_contrato.h"
#include "contracts/impr_contrato/libreria_impr_contrato.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "testkit/session_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace mudral::prueba {

// A calling window of the contract print dialog as a model, document, certificate or TA.2 window is one: its
// controls under its own name, and a print button that opens the dialog over it.
class LlamadorPrueba : public forms::Ventana {
public:
    // The controls of a layout of the tests ("mcertemp_prueba").
    LlamadorPrueba(const QString& nombre, const QString& layout, LibreriaImprContrato& libreria,
                   general::SesionLibreria& sesion);
    // A model or document window without a layout here: Label1(1..rotulos) and Label2(1..firmas) captioned
    // with their own names in Arial 9 and the boxes Text1(1..cajas) holding theirs, each at a place of its
    // own on a grid of the sheet.
    LlamadorPrueba(const QString& nombre, int rotulos, int cajas, int firmas, LibreriaImprContrato& libreria,
                   general::SesionLibreria& sesion);

    // Each box with a tag holds its number: Text1(i) "i", Text4(i) "T4(i)". (The grid's boxes hold
    // "Text1(i)".)
    void nombraCajas();

private:
    void botonImprimir(LibreriaImprContrato& libreria, general::SesionLibreria& sesion);
};

// The arrays of the contract models and documents the grid stand-ins take.
struct Tamanos {
    const char* nombre;
    int rotulos;
    int cajas;
    int firmas;
};
const Tamanos& tamanos(const QString& nombre);

// The contract print dialog of one library over a data folder of its own: two recording printers in place of
// the system's ("Otra" the default, then "Impresora de pruebas"), the general settings naming the second with
// one of its fonts, and the messages answered and recorded.
class EntornoImprContrato : public ::testing::Test {
protected:
    EntornoImprContrato();
    ~EntornoImprContrato() override;

    // The general settings' printer, font and version marker.
    void generales(const QString& impresora, const QString& fuente,
                   const QString& marca = QStringLiteral("    "));
    // Presses the caller's print button and hands the dialog that opens to `actua`.
    void abre(LlamadorPrueba& llamador, const std::function<void(ImprContrato&)>& actua);
    // The caller of that name: from its layout when the tests have one, else on a grid.
    std::unique_ptr<LlamadorPrueba> llamador(const QString& nombre);

    // The dialog's choices, as the user makes them.
    static void papel(ImprContrato& v, int opcion);
    // Every page of every job sent to the second printer: its texts in print order.
    QList<QList<QStringList>> trabajos() const;
    // With TOVEL_SMOKE_SHOTS naming a folder, the window's picture goes there as <nombre>.png.
    static void captura(forms::Ventana& v, const QString& nombre);

    testkit::SessionFixture<> entorno{"02"};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Mudral"};
    std::shared_ptr<printer::RecordingPrinter> otra = std::make_shared<printer::RecordingPrinter>("Otra");
    std::shared_ptr<printer::RecordingPrinter> grabadora = std::make_shared<printer::RecordingPrinter>();
    printer::PrintersOverride impresoras{{otra, grabadora}, 0};
    LibreriaImprContrato libreria;
    general::SesionLibreria sesion{entorno.session};
};

} // namespace mudral::prueba
