#pragma once

#include "taxforms/modulo_fiscarn.h"

#include "platform/forms/scripted_messages.h"
#include "platform/runtime/dates.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace forms {
class Ventana;
}

namespace fiscarn {
class VentanaDeclaracion;
}

namespace fiscarn::prueba {

// The tax-forms library's module state for the working year 01 (working date 5 March 2001) over a temporary
// program folder that registers the library, the session classes, the tax-forms lookup, the listing grid and
// the tax-form printing class: the general settings with the tax office "Madrid-Centro" / "Retiro" / "28011",
// the printer "Impresora de pruebas" on continuous paper for both returns and the laser options fonts "N",
// copy "S", port "P1"; the tax offices 28600 and
// 28011, two street types; the companies 00001 "Zapatería Bernal, S.L." (with two bank accounts, the second
// for the debits) and 00003 "Almacenes Ruiz"; the form-190 payees of company 00001 (key A: 100000 and a
// withholding of 15000 in April, 2000 and 300 in July; key K: 500 and 100 in July); empty returns 110 and
// 111 in each layout. Reset afterwards.
class EntornoDeclaraciones : public ::testing::Test {
protected:
    EntornoDeclaraciones();
    ~EntornoDeclaraciones() override;

    ModuloFiscarn& modulo() { return moduloFiscarn(); }

    // The library entry as the main program calls it for the window ("M110Pa01", "N111Pa01"...); `usuario`
    // acts on each window that opens modally. The names of the windows that opened.
    QStringList abre(const QString& ventana, const std::function<void(forms::Ventana&)>& usuario);
    // The same for the return window alone, closed after `usuario` if it left it open.
    void con(const QString& ventana, const std::function<void(VentanaDeclaracion&)>& usuario);

    // A stand-in for the tax agency's printing program of return 110 that takes every input: it leaves the
    // file "corrido" in the program folder.
    void programaQueLoAdmiteTodo();
    // The rows of a table of the tax-forms or companies database, their first `campos` fields as text.
    std::vector<QStringList> filas(const QString& tabla, int campos);
    // SQL run by another terminal: the sqlite3 shell on its own connection to the database.
    void otroTerminal(const QString& base, const QString& sql);
    QString rutaTribel() const;
    QString rutaEmpresas() const;
    // What a save says it stored: `forma` ("el Modelo 110 de la empresa ...") in the year's tax-forms
    // database (of 2001 unless named), and the company's data in the companies database.
    QString grabada(const QString& forma, const QString& ejercicio = QStringLiteral("2001")) const;
    // The tax-forms database of 2002, as choosing 2002 as the working year and its transfer make it: empty
    // returns of every layout, and company 00001's payee 11111111H under key A with 4000 and a withholding
    // of 600 in April.
    std::shared_ptr<dao::Database> baseDe2002();
    // The rows of a table of the tax-forms database of 2002, their first `campos` fields as text.
    std::vector<QStringList> filasDe2002(const QString& tabla, int campos);
    // The tax-forms database of 2000 as an older build left it, copied into the data folder: returns 110 and
    // 111 of the old layout alone (no N110, N111 nor E110), and company 00001's payee 11111111H under key A
    // with 3000 and a withholding of 450 in April, in a Man190 without its later fields.
    void baseAntiguaDe2000();
    // The rows of a table of a tax-forms database of the data folder, their first `campos` fields as text.
    std::vector<QStringList> filasDe(const QString& fichero, const QString& tabla, int campos);
    // What a year without a tax-forms database of its own is told: "El ejercicio 2003 no tiene base de datos
    // de Hacienda (…TRIBEL03.MDB)", the file's own year named for a year its two digits do not give back.
    QString sinBase(const QString& ejercicio) const;
    // What an extraction says for a year without a tax-forms database.
    QString sinBaseDelAnio(const QString& ejercicio) const;

    // The working date the main program hands over: 5 March 2001, in the year of the tax-forms database.
    rt::Date fechaTrabajo;
    testkit::TempRegistry programa{{"Fiscarn", "Marcoll", "Consultas", "Lookra", "Impresion"}};
    forms::ScriptedMessages mensajes;
    std::shared_ptr<dao::Database> tribel;
    std::shared_ptr<dao::Database> empresas;
};

// A user's steps on a return window: the company typed and left, the period typed and left (the focus then
// in the first box of the return).
void eligeDeclaracion(forms::Ventana& v, const QString& empresa, const QString& periodo);
// The texts of boxes `desde` to `hasta`; the calculation mode the window shows.
QStringList cajas(const forms::Ventana& v, int desde, int hasta);
// What an extraction says when the company's payees give the period nothing.
QString sinPerceptores(const QString& empresa, const QString& periodo, const QString& ejercicio = "2001");
QString modo(const forms::Ventana& v);

} // namespace fiscarn::prueba
