#include "platform/system/program_folder.h"
#include "platform/system/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList contenido(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// With a copy of the program running from its folder, the program started again ends at once, before any
// window or file is touched. The program runs from a folder of its own, whatever else runs from the build's.
TEST(SegundaCopia, TheProgramStartedAgainEndsAtOnceTouchingNothing) {
    const QString construido = QCoreApplication::applicationDirPath();
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString programa = carpeta.filePath(QStringLiteral("Tovel"));
    ASSERT_TRUE(QFile::copy(construido + QStringLiteral("/Tovel"), programa));
    sys::setProgramFolder(carpeta.path());
    sys::SingleInstance primera(QStringLiteral("Tovel.lck"));
    sys::setProgramFolder({});
    ASSERT_TRUE(primera.acquire());
    const QStringList antes = contenido(carpeta.path());

    QProcess tovel;
    // Its libraries stay in the build's program folder.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("LD_LIBRARY_PATH"), construido);
    tovel.setProcessEnvironment(entorno);
    tovel.start(programa, {});
    ASSERT_TRUE(tovel.waitForFinished(30000)) << "the second copy kept running";
    EXPECT_EQ(tovel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tovel.exitCode(), 0) << tovel.readAllStandardError().toStdString();
    EXPECT_EQ(tovel.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(contenido(carpeta.path()), antes);
}

} // namespace
