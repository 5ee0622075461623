#include "testkit/installed_program.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QStringList contenido(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A user of the machine other than the one running the tests, when they run as the superuser, whom no
// permission binds: the program runs as that user.
constexpr uid_t kUsuario = 65534;

bool comoOtroUsuario() {
    return ::geteuid() == 0;
}

void daAlUsuario(const QString& carpeta) {
    if (comoOtroUsuario()) {
        ASSERT_EQ(::chown(QFile::encodeName(carpeta).constData(), kUsuario, kUsuario), 0);
    }
}

// A program folder installed for several users, which they may read and not write, with the data folder that
// they write beside the program: the program starts from it, its one-copy lock in the user's runtime folder,
// makes its data in the data folder and leaves the program folder as it was. The class registry leaves out
// the advertising component, which keeps what it shows in the program folder.
TEST(ProgramaDeSoloLectura, TheProgramStartsFromAFolderItsUsersCannotWrite) {
    const testkit::InstalledProgram instalado({"Tovel", "plantillas/TNOMINA01.MDB",
                                               "plantillas/TNOMINA02.MDB", "plantillas/Parametrizacion.DAT",
                                               "plantillas/ParAnt.DAT", "plantillas/NominaFac.DAT"});
    const QString programa = instalado.folder();
    QFile registro(QCoreApplication::applicationDirPath() + "/registry.ini");
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    QFile instalada(programa + "registry.ini");
    ASSERT_TRUE(instalada.open(QIODevice::WriteOnly));
    for (const QByteArray& linea : registro.readAll().split('\n'))
        if (!linea.contains("libPublicidad.so")) instalada.write(linea + '\n');
    instalada.close();
    QTemporaryDir sesion;
    ASSERT_TRUE(sesion.isValid());
    ASSERT_TRUE(QDir(programa).mkdir("DATOS"));
    for (const char* carpeta : {"casa", "ejecucion"}) ASSERT_TRUE(QDir(sesion.path()).mkdir(carpeta));
    ASSERT_TRUE(QFile::setPermissions(sesion.path() + "/ejecucion", QFileDevice::ReadOwner |
                                                                        QFileDevice::WriteOwner |
                                                                        QFileDevice::ExeOwner));
    QFile::setPermissions(sesion.path(), QFile::permissions(sesion.path()) | QFileDevice::ExeOther);
    daAlUsuario(programa + "DATOS");
    daAlUsuario(sesion.path() + "/casa");
    daAlUsuario(sesion.path() + "/ejecucion");
    ASSERT_TRUE(QFile::setPermissions(programa, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                    QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QStringList antes = contenido(programa);

    QProcess tovel;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("HOME", sesion.path() + "/casa");
    entorno.insert("XDG_RUNTIME_DIR", sesion.path() + "/ejecucion");
    tovel.setProcessEnvironment(entorno);
    if (comoOtroUsuario())
        tovel.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kUsuario) != 0 || ::setuid(kUsuario) != 0)
                ::_exit(127);
        });
    tovel.start(programa + "Tovel", {});
    ASSERT_TRUE(tovel.waitForStarted());
    // Started once it has made the general database; a program stopped at a message never does.
    const QDeadlineTimer limite(60000);
    while (!QFile::exists(programa + "DATOS/EMPRESAS.MDB") && !limite.hasExpired())
        if (tovel.waitForFinished(100)) break;
    const bool enMarcha = tovel.state() == QProcess::Running;
    tovel.kill();
    tovel.waitForFinished();
    ASSERT_TRUE(enMarcha) << tovel.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::exists(programa + "DATOS/EMPRESAS.MDB"));
    const QStringList cerrojos = contenido(sesion.path() + "/ejecucion");
    ASSERT_EQ(cerrojos.size(), 1);
    EXPECT_TRUE(cerrojos[0].startsWith("Tovel-")) << cerrojos[0].toStdString();
    EXPECT_EQ(contenido(programa), antes);
    QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::WriteOwner);
}

} // namespace
