// The data folder's use as the backup program finds it: held by another user's payroll program, or one that
// cannot be taken.
#include "utilities/copiant/backup.h"
#include "utilities/copiant/exclusion_datos.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/files/folder_lock.h"
#include "platform/forms/buttons.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/system/folder_use.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "testkit/acting_user.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

constexpr gid_t kOficina = 40000;
constexpr uid_t kNominas = 40001, kCopias = 40002;

// The payroll program of the user `kNominas`, as its start takes the folder: its lock for the start's own
// writes, then its use, held while it runs.
class NominasDeOtroUsuario {
public:
    explicit NominasDeOtroUsuario(const QString& carpetaDatos) {
        const testkit::ActingUser usuario(kNominas, kOficina);
        { const files::FolderLock arranque(carpetaDatos); }
        uso_.emplace(carpetaDatos, QString::fromLatin1(sys::kPayrollDataUse), sys::FolderUse::Mode::Shared);
    }
    bool usa() const { return uso_->held(); }

private:
    std::optional<sys::FolderUse> uso_;
};

// The diskette letter A in the general settings, and a payroll database.
class UsoCarpeta : public testing::Test {
protected:
    UsoCarpeta() {
        files::Record registro(records::datos_generales::Fichero.longitud);
        records::datos_generales::UnidadDisquete.graba(registro, "A");
        records::grabaRegistro(carpetas.datos(), records::datos_generales::Fichero, registro);
        antes = CarpetasCopia::base(base, 'n', 400);
    }

    // The repair window's operation on the database, from the backup window; what the user was told.
    QStringList procesa(const char* boton) {
        forms::ScriptedMessages mensajes;
        copiant::Backup ventana;
        ventana.Show();
        forms::InterceptModal selector([&](forms::Ventana& mdir) {
            mdir.get<forms::FileListBox>("File1").SetPath(carpetas.datos());
            mdir.get<forms::FileListBox>("File1").SetFileName("NOM00001.MDB");
            testkit::press(mdir, boton);
            testkit::press(mdir, "Salir");
        });
        mensajes.answer(forms::vbOK);
        testkit::press(ventana, "Reparar");
        EXPECT_EQ(selector.count(), 1);
        return mensajes.prompts();
    }

    CarpetasCopia carpetas;
    const QString base = carpetas.datos() + "NOM00001.MDB";
    QByteArray antes;
};

// A use that cannot be taken (here a folder stands in its file's place) tells nothing of the payroll programs
// that may be writing: restore, repair and compaction refuse, naming the file, and change nothing.
TEST_F(UsoCarpeta, RestoreRepairAndCompactionRefuseAUseThatCannotBeTaken) {
    const QString uso = carpetas.datos() + sys::kPayrollDataUse;
    ASSERT_TRUE(QDir().mkdir(uso));
    const auto negado = [&](const QString& accion) {
        return "70  No se puede " + accion +
               ": no se sabe si el programa de nóminas usa la carpeta de datos " + carpetas.datos() +
               ", pues no se puede tomar su uso (Error de acceso a ruta o archivo: " + uso +
               " no es un fichero).";
    };
    EXPECT_EQ(procesa("ProcesarReparar").filter("70 "), QStringList{negado("reparar")});
    EXPECT_EQ(procesa("ProcesarCompactar").filter("70 "), QStringList{negado("compactar")});
    {
        forms::ScriptedMessages mensajes;
        copiant::Backup ventana;
        ventana.Show();
        ventana.get<forms::CheckBox>("Check1", 0).SetValue(1);
        testkit::press(ventana, "Restore");
        EXPECT_EQ(mensajes.prompts(), QStringList{negado("restaurar")});
    }
    EXPECT_EQ(carpetas.carpeta.readFile("DATOS/NOM00001.MDB"), antes);
}

// The backup program's own use of the data folder, which keeps a second copy from working on the folder, said
// at the start when it cannot be taken: only repair and exit are offered.
TEST_F(UsoCarpeta, ItsOwnUseThatCannotBeTakenIsSaidAtTheStart) {
    const QString unica = carpetas.datos() + copiant::kUsoCopias;
    ASSERT_TRUE(QDir().mkdir(unica));
    forms::ScriptedMessages mensajes;
    copiant::Backup ventana;
    ventana.Show();
    EXPECT_EQ(
        mensajes.prompts(),
        QStringList{"No se puede saber si otra copia del programa usa la carpeta de datos: Error de acceso a "
                    "ruta o archivo: " +
                    unica + " no es un fichero.\n\nSolo puede reparar una base de datos o salir."});
    for (const char* boton : {"Back", "Restore", "CopiaEmpresa", "RestauraEmpresa"})
        EXPECT_FALSE(ventana.control(boton).Enabled()) << boton;
    EXPECT_TRUE(ventana.control("Reparar").Enabled());
}

// Two users of one data folder, who share it through its group as an office does: the one's payroll program
// holds the folder's use, and the other's backup program, told so, compacts nothing, whichever of them made
// the folder's lock and use files.
class DosUsuarios : public UsoCarpeta {
protected:
    void SetUp() override {
        if (!testkit::ActingUser::possible()) GTEST_SKIP() << "only the superuser may act as two users";
        // The program folder open to the users, the data folder theirs to write through its group.
        ASSERT_EQ(::chmod(QFile::encodeName(carpetas.programa()).constData(), 0755), 0);
        for (const QString& ruta : {carpetas.datos(), base})
            ASSERT_EQ(::chown(QFile::encodeName(ruta).constData(), kNominas, kOficina), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(carpetas.datos()).constData(), 02775), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0664), 0);
    }

    // The backup program of the user `kCopias` compacts the database from its repair window; what it said.
    QStringList compacta() {
        const testkit::ActingUser usuario(kCopias, kOficina);
        return procesa("ProcesarCompactar");
    }
};

TEST_F(DosUsuarios, TheBackupProgramOfOneIsToldThePayrollProgramOfTheOtherUsesTheFolder) {
    const QString enUso = "70  Cierre el programa de nóminas antes de compactar, en este equipo y en los que "
                          "comparten la carpeta de datos " +
                          carpetas.datos() + ".";
    for (const bool copiasAntes : {false, true}) {
        SCOPED_TRACE(copiasAntes ? "the backup program made the files" : "the payroll program made them");
        for (const QString& fichero : {files::FolderLock::FileName, QString::fromLatin1(sys::kPayrollDataUse),
                                       QString::fromLatin1(copiant::kUsoCopias)})
            QFile::remove(carpetas.datos() + fichero);
        if (copiasAntes) {
            // A compaction while no payroll program runs makes the folder's files, and keeps the rows.
            EXPECT_EQ(compacta().filter("finalizada"), QStringList{"Compactación finalizada."});
            antes = carpetas.carpeta.readFile("DATOS/NOM00001.MDB");
        }
        const NominasDeOtroUsuario nominas(carpetas.datos());
        EXPECT_TRUE(nominas.usa());
        const QStringList dicho = compacta();
        EXPECT_EQ(dicho.filter("Compactación"), QStringList()) << dicho.join(" | ").toStdString();
        EXPECT_TRUE(dicho.contains(enUso)) << dicho.join(" | ").toStdString();
        EXPECT_EQ(carpetas.carpeta.readFile("DATOS/NOM00001.MDB"), antes);
    }
}

} // namespace
