// The backup program's «Reparar Base de Datos» over damages drawn on a company database as the payroll
// program fills it, with some of its commits left in its -wal or without: what the window tells after each
// repair, and the file it leaves, are what a repair must leave.
#include "utilities/copiant/backup.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/dao/dao.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "testkit/filled_company.h"
#include "testkit/repair_oracle.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// What the window told of one repair: the lines of what could not be read, or the error it showed.
struct Told {
    std::optional<rt::Error> error;
    QStringList lost;
};

Told toldBy(const QString& message) {
    const QString done = QStringLiteral("Reparación finalizada.");
    if (!message.startsWith(done)) {
        // The standard error box: the number, two blanks and the text.
        const qsizetype blanks = message.indexOf(QStringLiteral("  "));
        return {rt::Error(message.left(blanks).toInt(), message.mid(blanks + 2)), {}};
    }
    QStringList lines = message.mid(done.size()).split(u'\n', Qt::SkipEmptyParts);
    // After the line that says the database was made again from what could be read of it.
    if (!lines.isEmpty()) lines.removeFirst();
    return {std::nullopt, lines};
}

TEST(ReparacionVentana, EachRepairOfTheBackupWindowLeavesNoLessThanItFound) {
    CarpetasCopia carpetas{{"Vistor"}};
    {
        files::Record registro(records::datos_generales::Fichero.longitud);
        records::datos_generales::aplicaValoresIniciales(registro);
        records::grabaRegistro(carpetas.datos(), records::datos_generales::Fichero, registro);
    }
    const auto pristine = [&](const QString& folder, bool wal) {
        QDir().mkpath(folder);
        testkit::buildFilledCompany(folder, QStringLiteral("NOM00001.MDB"), 24);
        if (wal) testkit::leaveCommitsInWal(folder + QStringLiteral("NOM00001.MDB"), 20);
        return testkit::Pristine::of(folder + QStringLiteral("NOM00001.MDB"));
    };
    const testkit::Pristine plain = pristine(carpetas.programa() + QStringLiteral("limpia/"), false);
    const testkit::Pristine withWal = pristine(carpetas.programa() + QStringLiteral("con-wal/"), true);
    const QString empresa = carpetas.programa() + QStringLiteral("empresa");
    forms::ScriptedMessages mensajes;
    copiant::Backup ventana;
    ventana.Show();
    int kept = 0;
    for (quint32 caso = 1; caso <= 10; ++caso) {
        const testkit::Pristine& undamaged = caso % 2 ? plain : withWal;
        QDir(empresa).removeRecursively();
        QDir().mkpath(empresa);
        QRandomGenerator random(caso);
        QByteArray bytes(48, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        testkit::Draw draw(bytes);
        const testkit::DamagedCopy copy =
            testkit::damagedCopy(undamaged, empresa + QStringLiteral("/NOM00001.MDB"), draw);
        // The user's road: the warning answered, the file picked in the picker's lists, repaired, the picker
        // left.
        forms::InterceptModal picker([&](forms::Ventana& mdir) {
            mdir.get<forms::DirListBox>("Dir1").SetPath(empresa);
            mdir.get<forms::FileListBox>("File1").SetFileName("NOM00001.MDB");
            testkit::press(mdir, "ProcesarReparar");
            testkit::press(mdir, "Salir");
        });
        mensajes.answer(forms::vbOK);
        const qsizetype before = mensajes.prompts().size();
        testkit::press(ventana, "Reparar");
        const QStringList dichos = mensajes.prompts().mid(before + 1);
        ASSERT_EQ(dichos.size(), 1) << dichos.join(" | ").toStdString();
        dao::DBEngine::Workspaces(0).CloseFile(copy.path);
        const Told told = toldBy(dichos.front());
        const QStringList broken = testkit::brokenPromises(undamaged, copy, told.error, told.lost);
        kept += !told.lost.isEmpty();
        EXPECT_TRUE(broken.isEmpty()) << "case " << caso << ": " << copy.damage.done.join("; ").toStdString()
                                      << "\n  broken: " << broken.join("\n  ").toStdString()
                                      << "\n  told: " << dichos.front().toStdString();
    }
    EXPECT_GT(kept, 0) << "a repair that could not read all kept the damaged file, as the window told";
}

} // namespace
