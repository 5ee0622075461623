#pragma once

#include "taxforms/modulo_fiscarn.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace fiscarn::prueba {

// The library's module state as a call of the entry for year 01 leaves it, over a temporary program folder
// whose registry names the library and the tax-forms lookup: the companies 00001 "Zapatería Bernal", 00002
// "Almacenes Ruiz" and 00003 "Almacenes Ruiz" in slot 3, the tax-forms tables of TRIBEL01.MDB in their
// slots but the pending-returns work table, which is the terminal's own (`pendientes`), the working date 5
// March 2001, paper of 66 lines (or the lines given) on the recording printer
// "Impresora de pruebas", which is the second of two printers. Reset after each test.
class EntornoFiscarn : public ::testing::Test {
protected:
    explicit EntornoFiscarn(const QString& lineas = "66", const QString& modoImpresora = "    ");
    ~EntornoFiscarn() override;

    ModuloFiscarn& modulo() { return moduloFiscarn(); }
    // The returns of a table: printed mark, company, period.
    void declaraciones(const QString& tabla, const testkit::Rows& filas);
    // The work table's rows by code: code, name and the twelve period cells.
    std::vector<QStringList> trabajo();
    // The texts of every page of the last document printed, page by page.
    std::vector<QStringList> paginas() const;

    testkit::TempRegistry programa{{"Fiscarn", "Marcoll", "Consultas"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Fiscarn"};
    std::shared_ptr<printer::RecordingPrinter> impresora =
        std::make_shared<printer::RecordingPrinter>(QStringLiteral("Impresora de pruebas"));
    std::shared_ptr<printer::RecordingPrinter> otra =
        std::make_shared<printer::RecordingPrinter>(QStringLiteral("Otra impresora"));
    printer::PrintersOverride impresoras{{otra, impresora}, 0};
    std::shared_ptr<dao::Database> tribel;
    std::shared_ptr<dao::Database> pendientes;
    const QString rutaTribel = programa.dataFolder() + "TRIBEL01.MDB";
};

} // namespace fiscarn::prueba
