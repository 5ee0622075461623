#pragma once

#include "taxforms/modulo_fiscarn.h"

#include "platform/forms/scripted_messages.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "testkit/printers.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <QStringList>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace fiscarn::prueba {

// The amounts of one month of a payee record, with a decimal comma where they have decimals.
struct Mes {
    Mes(QString integro, QString retencion = {}, QString valoracion = {}, QString efectuado = {},
        QString repercutido = {})
        : importes{std::move(integro), std::move(retencion), std::move(valoracion), std::move(efectuado),
                   std::move(repercutido)} {}
    // Gross payment, withholding, valuation of payments in kind, payments on account made and passed on.
    std::array<QString, 5> importes;
};

// A form-190 payee record: company, payee number, year of accrual, key, subkey, name and the months from
// January that carry amounts; reductions and deductible expenses.
struct Perceptor {
    Perceptor(QString empresa, QString nif, QString anio, QString clave, QString subclave, QString nombre,
              std::vector<Mes> meses, QString reducciones = {}, QString gastos = {})
        : empresa(std::move(empresa)), nif(std::move(nif)), anio(std::move(anio)), clave(std::move(clave)),
          subclave(std::move(subclave)), nombre(std::move(nombre)), meses(std::move(meses)),
          reducciones(std::move(reducciones)), gastos(std::move(gastos)) {}
    QString empresa;
    QString nif;
    QString anio;
    QString clave;
    QString subclave;
    QString nombre;
    std::vector<Mes> meses;
    QString reducciones;
    QString gastos;
};

// The same month in every month of the year.
std::vector<Mes> todoElAnio(const Mes& mes);

// The tax-forms library's module state for the working year 01 over a temporary program folder that registers
// the library, the session classes and the tax-forms lookup: the companies 00001 "Zapatería Bernal, S.L."
// (with its payer data), 00003 "Almacenes Ruiz" and 00007 "Talleres Zubiri" in slot 3, the payee records
// given in slot 6, paper of 72 lines, the recording printer "Impresora de pruebas" as the second of two
// printers and the saved printer of the general settings, the font "Courier New" saved. Reset afterwards.
class EntornoCertificados : public ::testing::Test {
protected:
    EntornoCertificados();
    ~EntornoCertificados() override;

    ModuloFiscarn& modulo() { return moduloFiscarn(); }
    void perceptores(const std::vector<Perceptor>& filas);
    // The documents printed on the recording printer: each page's texts in print order.
    std::vector<std::vector<QStringList>> documentos() const;

    testkit::TempRegistry programa{{"Fiscarn", "Marcoll", "Consultas"}};
    forms::ScriptedMessages mensajes;
    std::shared_ptr<printer::RecordingPrinter> impresora =
        std::make_shared<printer::RecordingPrinter>(QStringLiteral("Impresora de pruebas"));
    std::shared_ptr<printer::RecordingPrinter> otra =
        std::make_shared<printer::RecordingPrinter>(QStringLiteral("Otra impresora"));
    printer::PrintersOverride impresoras{{otra, impresora}, 0};
    std::shared_ptr<dao::Database> tribel;
    std::shared_ptr<dao::Database> empresas;
};

} // namespace fiscarn::prueba
