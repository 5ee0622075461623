#pragma once

#include "taxforms/m190_pa01.h"

#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/forms/scripted_messages.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "session/module_library.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace fiscarn::prueba {

// The steps that store, print or file a summary sheet.
enum class PasoHoja { Grabar, Laser, Impresora, Disco, Rango };

// The summary window of form 190 as the library's entry opens it for year 01 (working date 5 March 2001):
// companies 00001 "Construcciones Pérez, S.L." (with its sheet in automatic mode, 3, 4501 and 675 as its
// three payees give, and those payees) and 00002 "Talleres Dos" (without a sheet, one payee), the tax offices
// 08600 and 28600 with an administration each, two street types, and the general settings' tax office,
// diskette drive A and additional copy "S"; the data folder where `donde` puts it.
class EntornoResumen : public ::testing::Test {
protected:
    explicit EntornoResumen(testkit::DataFolder donde = testkit::DataFolder::InProgramFolder);
    ~EntornoResumen() override;

    // The window opened by the entry, used by `usuario` and closed afterwards.
    void abre(const std::function<void(M190Pa01&)>& usuario);

    // A step taken on the user's road within the window opened by the entry: company 00001's sheet chosen in
    // it (`antes` acting on it then) and a button of its bar pressed, the diskette window's file of 2001 for
    // the company, or the print dialog's range over the company.
    void da(PasoHoja paso, const std::function<void(M190Pa01&)>& antes = {});

    // Box by box, each left with Tab.
    static void teclea(M190Pa01& v, const std::vector<std::pair<int, QString>>& cajas);
    // The company typed into box 4 and left for the year box.
    static void eligeEmpresa(M190Pa01& v, const QString& codigo);
    static QStringList cajas(const M190Pa01& v, int desde, int hasta);

    // The rows of a table in key order, as texts.
    std::vector<QStringList> filas(ranuras::Ranura ranura, int campos);
    QStringList fila(ranuras::Ranura ranura, const QString& codigo, int campos);

    // The tax agency's two programs and the text editor as a stand-in script: each writes its current folder
    // and then its arguments, one a line, into the file `registro` of the program folder, and the printing
    // program and the validation program, while the file "con-errores" is there, an error report at the path
    // of their argument that names it.
    void programasDePrueba();
    // What a stand-in wrote: its folder, then its arguments; empty when it did not run. The editor, which
    // runs on its own, is waited for.
    QStringList llamada(const QString& registro, bool espera = false);

    // SQL run by another terminal: the sqlite3 shell on its own connection to the database.
    void otroTerminal(const QString& base, const QString& sql);
    QString rutaTribel() const { return datos + "TRIBEL01.MDB"; }
    QString rutaEmpresas() const { return datos + "EMPRESAS.MDB"; }
    // What a save of the summary sheet of company `empresa` ("00001 (Construcciones Pérez, S.L.)") and a year
    // says it stored, and where (the year's tax-forms database).
    QString grabada(const QString& empresa, const QString& ejercicio = QStringLiteral("2001")) const;
    // The tax-forms database of 2002, as choosing 2002 as the working year and its transfer make it: no
    // sheet, and company 00001's payee 11111111H with 4000 and a withholding of 600 in January.
    std::shared_ptr<dao::Database> baseDe2002();
    QString rutaTribel02() const { return datos + "TRIBEL02.MDB"; }
    // The rows of a table of another year's database, their first `campos` fields as text.
    std::vector<QStringList> filasDe(const QString& base, const QString& tabla, int campos);

    testkit::TempRegistry programa;
    QString datos = programa.dataFolder();
    forms::ScriptedMessages mensajes;
    std::shared_ptr<session::ClsMarcoll> sesion;
    std::shared_ptr<dao::Database> MiBD, MiBE;
    session::RecordsetArray MiT = session::RecordsetArray(session::kRecordsetSlots);
    std::shared_ptr<printer::RecordingPrinter> impresora =
        std::make_shared<printer::RecordingPrinter>(QStringLiteral("Impresora de pruebas"));
    printer::PrintersOverride impresoras{{impresora}, 0};
};

} // namespace fiscarn::prueba
