#pragma once

#include "payroll/impresion/hoja_nomina.h"
#include "payroll/impresion/impresora_nominas.h"

#include "platform/printer/printer.h"
#include "platform/printer/recording_printer.h"
#include "testkit/temp_program_folder.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace impresion_prueba {

// A payslip of March 2002 in the payslip window: two salary lines, a non-salary line, the contributions,
// the withholding, advances, goods in kind and one other deduction. Every printed text is told apart.
void rellena(rendak::ModeloNomina& hoja);

// The concept catalogue's normal names that the tests use.
QString textoConcepto(const QString& numero);

// The printers over a recording printer and a data folder of their own for company 00001, in euros, with
// the official and invoice paper of 297 mm and no offsets.
class Impresion : public ::testing::Test {
protected:
    Impresion();

    // Writes a company layout of the data folder: PAR (official) or FAC (invoice) text as given.
    void ponParametros(const rendak::FormatoParametros& formato, const QString& texto);
    // Writes the shipped default layout `defecto` as the company's layout.
    void ponDefecto(const char* defecto, const rendak::FormatoParametros& formato);

    // The pages of every document sent, in order.
    QList<printer::RecordedPage> paginas() const;
    // The one text printed as `texto` on the page; fails the test when it is not there once.
    const printer::RecordedText& texto(const printer::RecordedPage& pagina, const QString& texto) const;
    // Every text printed as `texto` on the page, in print order.
    QList<printer::RecordedText> todos(const printer::RecordedPage& pagina, const QString& texto) const;
    // Where a text printed at layout position (x, y) with alignment `alineacion` starts, in millimetres.
    double xAlineada(double x, const QString& texto, int alineacion) const;

    testkit::TempProgramFolder carpeta;
    std::shared_ptr<printer::RecordingPrinter> grabadora = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn{grabadora};
    rendak::AjustesImpresion ajustes;
    QStringList avisos;
    rendak::ImpresoraNominas impresora;
    rendak::HojaNomina hoja{"E", "166,386"};
};

} // namespace impresion_prueba
