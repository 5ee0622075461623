#include "platform/system/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

QStringList contenido(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// With a copy of the program running from its folder, the program started again ends at once, before any
// window or file is touched.
TEST(SegundaCopia, TheProgramStartedAgainEndsAtOnceTouchingNothing) {
    const QString carpeta = QCoreApplication::applicationDirPath();
    sys::SingleInstance primera(QStringLiteral("Tovel.lck"));
    if (!primera.acquire()) GTEST_SKIP() << "a copy of the program is running from " << carpeta.toStdString();
    const QStringList datos = contenido(carpeta + QStringLiteral("/DATOS"));

    QProcess tovel;
    tovel.start(carpeta + QStringLiteral("/Tovel"), {});
    ASSERT_TRUE(tovel.waitForFinished(30000)) << "the second copy kept running";
    EXPECT_EQ(tovel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tovel.exitCode(), 0);
    EXPECT_EQ(tovel.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(contenido(carpeta + QStringLiteral("/DATOS")), datos);
}

} // namespace
