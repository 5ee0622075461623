// The DOS migration reached from the main menu's entry "Traspaso D.O.S. a Windows" with the real migration
// library: a company of the DOS labour-forms program taken over into a new company, which the main
// program's tables hold once the entry has opened the databases again.
#include "main/app/menuih.h"
#include "migration/dos/tests/entorno_dos.h"
#include "store/schema/campos.h"

#include "platform/files/drive_settings.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/runtime/dates.h"
#include "testkit/printers.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

// Puts a DOS company on a make-believe drive C and shows the main menu over an empty program
// folder. The folder is the first member, so it outlives the session and the window that work on
// it.
class TraspasoDosMenu : public ::testing::Test {
protected:
    TraspasoDosMenu() {
        // The fixed date decides the working year: 2002 gives the "02" in the final message and in
        // the name of the year database.
        rt::setClock([] { return QDateTime(QDate(2002, 3, 5), QTime(9, 0)); });
        const QString unidad = programa.programFolder() + "C";
        QDir().mkpath(unidad + "/Tolvaran");
        // Drive C becomes a folder inside the temporary program folder, so the "C/Tolvaran" files
        // written below are the ones the migration finds there.
        files::setConfiguredDrive(u'C', unidad);
        // Each pair is a position in the record and the text placed there.
        programa.writeFile(
            "C/Tolvaran/EMPRESAS.ASC",
            traspaso::prueba::registroDos(
                1202, {{1, "001"}, {39, QString::fromUtf8("ASERRADEROS PEÑA, S.A.")}, {195, "A31000001"}}));
        ventana.Show();
    }
    // The end of a run that made company 00003, whose year has no work centre.
    QString terminado(const QString& traido) const {
        // The argument goes between the company's line and the warning about work centres; it
        // stays empty when just the company is taken over.
        return QString::fromUtf8("Traspaso terminado. Datos escritos en ") + programa.dataFolder() +
               QString::fromUtf8(":\n- Empresa 00003: ASERRADEROS PEÑA, S.A.") + traido +
               QString::fromUtf8(
                   "\n\nLa empresa 00003 no tiene ningún centro de trabajo en el año 02: antes de "
                   "abrir sus trabajadores o su histórico, active la empresa y dé de alta un centro "
                   "en Archivos › Centros.");
    }
    ~TraspasoDosMenu() override {
        // A menu still popped up is a top-level widget of its own, so it is hidden before the
        // window goes.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w)) menu->hide();
        // An empty function takes the fixed date away, so that it does not reach the tests that
        // follow.
        rt::setClock({});
    }

    testkit::TempRegistry programa{{"Estadol", "Marcoll", "Traspaso", "Vistor"}};
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    MENUIH ventana{sesion};
};

TEST_F(TraspasoDosMenu, TheEntryOpensTheMigrationWindowAndItsCompanyIsOnFileAfterwards) {
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        ASSERT_EQ(v.Name(), "TrasNom");
        // Box 1 takes the DOS company, 001 on file, and box 2 the new company, which is stored as
        // 00003.
        testkit::setBox(v, 1, "1");
        testkit::setBox(v, 2, "3");
        v.get<forms::CheckBox>("Check1", 1).SetValue(1);
        testkit::press(v, "PasoW");
        testkit::press(v, "Salir");
    });
    // The call comes back after the handler has pressed Salir, so the migration is over when the
    // checks start.
    ventana.pulsa("mnu_tdw");
    ASSERT_EQ(usuario.count(), 1);
    EXPECT_EQ(mensajes.prompts(), QStringList({terminado({})}));
    // The table is fetched after the run because the entry opens the databases again; a reference
    // taken earlier could belong to a closed one.
    dao::Recordset& empresas = *sesion.tabla(ranuras::Empresas);
    empresas.Seek("=", QString("00003"));
    ASSERT_FALSE(empresas.NoMatch());
    EXPECT_EQ(empresas.value(campos::Empresas::campo5).toString().trimmed(),
              QString::fromUtf8("ASERRADEROS PEÑA, S.A."));
    // The new company must be in this second table too, under the same code.
    dao::Recordset& nominas = *sesion.tabla(ranuras::EmpresasNom);
    nominas.Seek("=", QString("00003"));
    EXPECT_FALSE(nominas.NoMatch());
}

// With "Trabajadores" and "Histórico" ticked the worker's payslip of the DOS history file and its arrears go
// into the new company's history of the year, each with its contribution line.
TEST_F(TraspasoDosMenu, TheHistoryGroupTakesTheWorkersPayslipsOver) {
    using traspaso::prueba::registroDos;
    // The 001 in both file names is the DOS company, and 004 is the worker, who becomes 00004 in
    // the new company.
    programa.writeFile("C/Tolvaran/Trab001.Asc",
                       registroDos(1002, {{1, "004"}, {16, "GARCIA LOPEZ JUAN"}, {245, "010390"}}));
    // The amounts are seven characters wide and right-aligned, so the one at 137 ends just before
    // the one at 144. The 150000 and the 3000 come out below as two separate payslips.
    programa.writeFile("C/Tolvaran/Hist001.asc", registroDos(602, {{1, "02N004"},
                                                                   {105, "28"},
                                                                   {137, " 150000"},
                                                                   {144, "   3000"},
                                                                   {157, " 150000"},
                                                                   {164, "   3000"},
                                                                   {375, "  98000"},
                                                                   {382, "   2500"}}));
    forms::InterceptModal usuario([&](forms::Ventana& v) {
        testkit::setBox(v, 1, "1");
        testkit::setBox(v, 2, "3");
        for (const int grupo : {1, 3, 5}) v.get<forms::CheckBox>("Check1", grupo).SetValue(1);
        testkit::press(v, "PasoW");
        testkit::press(v, "Salir");
    });
    ventana.pulsa("mnu_tdw");
    ASSERT_EQ(usuario.count(), 1);
    EXPECT_EQ(mensajes.prompts(), QStringList({terminado(QString::fromUtf8(
                                      "\n- Trabajadores: 1, con 1 situación.\n- Histórico: 2 nóminas."))}));
    // The name is N, the company 00003 and the year 02. The database is opened directly, so the
    // check reads what was written to disk.
    const auto anual = dao::DBEngine::OpenDatabase(programa.dataFolder() + "N0000302.MDB");
    const auto pagos = anual->OpenRecordset("Historico", dao::dbOpenTable);
    // The index fixes the order of the rows, which the comparison depends on: "1 " comes before
    // "30".
    pagos->setIndex("ICampo0_1_2_3");
    EXPECT_EQ(testkit::rowsOf(*pagos, 4),
              (std::vector<QStringList>{{"1 ", "02", "00004", "001"}, {"30", "02", "00004", "001"}}));
    const auto lineas = anual->OpenRecordset("HistoricoTc", dao::dbOpenTable);
    lineas->setIndex("ICampo0_1_2_3_7");
    std::vector<QStringList> claves;
    // Twelve columns are read because the last one kept is number 11, the amount.
    for (const QStringList& f : testkit::rowsOf(*lineas, 12))
        claves.push_back({f[0], f[7], f[9], f[10], f[11]});
    // Both lines carry the 28 of position 105, each with the amount of its own payslip.
    EXPECT_EQ(claves, (std::vector<QStringList>{{"1 ", "01", "28", "00", "150000"},
                                                {"30", "01", "28", "00", "3000"}}));
}

} // namespace
} // namespace app::prueba
