#pragma once

#include "listings/lis_transferencia.h"
#include "listings/modulo_relavo.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace relavo::prueba {

// The library's module state over a temporary program folder whose registry names the library and the lookup
// dialog: company 00001 "Talleres Zubiri, S.L." (euros) in year 01, working date 15/03/2001, paper of 72
// lines, drive A in the folder "disquete". Its workers Ana García (00001, payment method 01) and Luis Pérez
// (00002, payment method 02) have March's payslips; payment methods 01 and 02 pay from two banks; centres
// 001 "TALLER" and 002 "OFICINA", no section. The
// printers are a recording printer and a second one; reset before and after each test. The data folder
// where `donde` puts it.
class EntornoRelavo : public ::testing::Test {
protected:
    explicit EntornoRelavo(testkit::DataFolder donde = testkit::DataFolder::InProgramFolder);
    ~EntornoRelavo() override;

    store::Sesion& sesion() { return moduloRelavo().sesion; }
    std::unique_ptr<LisTransferencia> abre();
    // The window with payment methods `desde` to `hasta` of March chosen and its disk panel opened.
    std::unique_ptr<LisTransferencia> abrePanelDisco(const char* desde, const char* hasta);
    // The texts of every page of a printed document, page by page.
    std::vector<QStringList> paginas(int documento) const;

    testkit::TempRegistry programa;
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Relavo"};
    std::shared_ptr<printer::RecordingPrinter> impresora =
        std::make_shared<printer::RecordingPrinter>(QStringLiteral("Impresora de pruebas"));
    std::shared_ptr<printer::RecordingPrinter> otra =
        std::make_shared<printer::RecordingPrinter>(QStringLiteral("Otra impresora"));
    printer::PrintersOverride impresoras{{otra, impresora}, 0};
    general::SesionLibreria ventanas{moduloRelavo().sesion};
    const QString disquete = programa.programFolder() + "disquete/";
};

// The text of box i of a window.
QString caja(const forms::Ventana& v, int i);

} // namespace relavo::prueba
