// A drive folder that several users share, open to all with the sticky bit as a shared folder is: the name of
// a file that one user's run holds is in use for another, and the lock file of a run that was killed refuses
// nobody.
#include "taxforms/core/cerrojo_disco.h"

#include "platform/runtime/error.h"
#include "testkit/acting_user.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fiscarn {
namespace {

constexpr uid_t kPrimero = 40011, kSegundo = 40012;
constexpr gid_t kGrupo = 40010;

// What taking the name as the second user says: empty when it is taken.
QString tomaComoSegundo(const QString& ruta) {
    const testkit::ActingUser segundo(kSegundo, kGrupo);
    try {
        const CerrojoDisco cerrojo(ruta);
    } catch (const rt::Error& error) {
        return error.description();
    }
    return {};
}

TEST(CerrojoDiscoCompartido, AnotherUsersRunIsInUseAndAKilledOneRefusesNobody) {
    if (!testkit::ActingUser::possible()) GTEST_SKIP() << "only the superuser may act as two users";
    testkit::TempProgramFolder carpeta;
    const QString unidad = carpeta.path("A");
    ASSERT_TRUE(QDir().mkpath(unidad));
    ASSERT_EQ(::chmod(QFile::encodeName(carpeta.programFolder()).constData(), 0755), 0);
    // Shared through their group: in a folder whose group is none of theirs each user's files are its own.
    ASSERT_EQ(::chown(QFile::encodeName(unidad).constData(), 0, kGrupo), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(unidad).constData(), 01777), 0);
    const QString ruta = unidad + "/OP2000";

    // The first user's run, in a process of its own, holds the name until it is killed.
    int listo[2], muere[2];
    ASSERT_EQ(::pipe(listo), 0);
    ASSERT_EQ(::pipe(muere), 0);
    const pid_t primero = ::fork();
    ASSERT_GE(primero, 0);
    if (primero == 0) {
        ::close(listo[0]);
        ::close(muere[1]);
        const testkit::ActingUser usuario(kPrimero, kGrupo);
        try {
            new CerrojoDisco(ruta); // held until the process ends without letting it go
            char c = 1;
            if (::write(listo[1], &c, 1) == 1) (void)::read(muere[0], &c, 1);
        } catch (const rt::Error&) {
        }
        ::_exit(0);
    }
    // Each end is held by the process that uses it alone: a child that ends before it holds the name ends
    // the wait.
    ::close(listo[1]);
    ::close(muere[0]);
    char c = 0;
    ASSERT_EQ(::read(listo[0], &c, 1), 1) << "the first user's run could not take the name";
    const QString dicho = tomaComoSegundo(ruta);
    EXPECT_TRUE(dicho.contains("está en uso")) << dicho.toStdString();
    ASSERT_EQ(::write(muere[1], &c, 1), 1);
    int estado = 0;
    ASSERT_EQ(::waitpid(primero, &estado, 0), primero);
    for (int fd : {listo[0], muere[1]}) ::close(fd);

    ASSERT_TRUE(QFile::exists(unidad + "/.OP2000.en-uso")) << "the killed run's lock file stays";
    EXPECT_EQ(tomaComoSegundo(ruta), QString());
}

} // namespace
} // namespace fiscarn
