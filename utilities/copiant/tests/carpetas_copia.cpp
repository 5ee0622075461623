/*
 * Sets up the folders, files and processes that the backup tests run against. A CarpetasCopia
 * points the process-wide program folder at its own tree and clears it when destroyed, so two must
 * not be alive at once. An ArchivadorComo looks up the current program folder, so it has to be
 * built while a CarpetasCopia lives. The static helpers touch just the paths they are given, and
 * report trouble as test failures rather than as exceptions.
 */
#include "utilities/copiant/tests/carpetas_copia.h"

#include "utilities/copiant/exclusion_datos.h"
#include "utilities/copiant/uso_unidad.h"

#include "platform/dao/dao.h"
#include "platform/dao/tests/fixture.h"
#include "platform/files/drive_settings.h"
#include "platform/files/folder_lock.h"
#include "platform/system/folder_use.h"
#include "platform/system/program_commands.h"
#include "platform/system/program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

CarpetasCopia::CarpetasCopia(const QStringList& librerias, testkit::DataFolder datos)
    : carpeta(librerias, datos) {
    sys::setProgramFolder(programa());
    QDir().mkpath(unidad());
    files::setConfiguredDrive(u'A', unidad());
}

CarpetasCopia::~CarpetasCopia() {
    sys::setProgramFolder({});
}

QMap<QString, QByteArray> CarpetasCopia::contenido(const QString& ruta) {
    QMap<QString, QByteArray> todo;
    const QDir carpeta(ruta);
    for (const QFileInfo& entrada :
         carpeta.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // These come and go with whoever is using the folders, so counting them would make two
        // equal folders compare as different.
        if (entrada.fileName() == files::FolderLock::FileName ||
            entrada.fileName() == QLatin1String(sys::kPayrollDataUse) ||
            entrada.fileName() == QLatin1String(copiant::kUsoCopias) ||
            entrada.fileName() == QLatin1String(copiant::kUsoUnidad))
            continue;
        if (entrada.isDir()) {
            todo[entrada.fileName()] = "<carpeta>";
            continue;
        }
        QFile fichero(entrada.filePath());
        EXPECT_TRUE(fichero.open(QIODevice::ReadOnly)) << entrada.filePath().toStdString();
        todo[entrada.fileName()] = fichero.readAll();
    }
    return todo;
}

void CarpetasCopia::escribe(const QString& ruta, const QMap<QString, QByteArray>& ficheros) {
    QDir().mkpath(ruta);
    for (auto it = ficheros.begin(); it != ficheros.end(); ++it) {
        QFile fichero(QDir(ruta).filePath(it.key()));
        // The assertion leaves this function alone: the files after the failed one stay unwritten,
        // and the caller goes on.
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichero.write(it.value());
    }
}

QByteArray CarpetasCopia::base(const QString& ruta, char semilla, int filas) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile::remove(ruta);
    {
        auto creada = dao::DBEngine::CreateDatabase(ruta);
        dao_test::buildTable(*creada, "T", {"60"});
        auto tabla = creada->OpenRecordset("T");
        // With semilla 'e' and filas 5 the rows run from "e fila 0" to "e fila 4"; zero filas
        // leaves T empty.
        for (int i = 0; i < filas; ++i)
            dao_test::addRow(*tabla, {QStringLiteral("%1 fila %2").arg(QChar(semilla)).arg(i)});
        // The recordset is let go before its database closes, and the block ends before the file
        // is read, so the bytes are those of a closed database.
        tabla.reset();
        creada->Close();
    }
    QFile hecha(ruta);
    EXPECT_TRUE(hecha.open(QIODevice::ReadOnly));
    return hecha.readAll();
}

int CarpetasCopia::arj(const QStringList& argumentos, const QString& en, QByteArray* salida) {
    QProcess proceso;
    proceso.setProcessChannelMode(QProcess::MergedChannels);
    proceso.setStandardInputFile(QProcess::nullDevice());
    proceso.setWorkingDirectory(en);
    proceso.start(QStringLiteral("arj"), argumentos);
    EXPECT_TRUE(proceso.waitForStarted());
    // A hung archiver fails the test instead of holding the suite.
    if (!proceso.waitForFinished(120000)) {
        // A program that could not start ends here too, with -1 and salida untouched.
        ADD_FAILURE() << "arj did not end";
        proceso.kill();
        proceso.waitForFinished(5000);
        return -1;
    }
    if (salida) *salida = proceso.readAll();
    return proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
}

ArchivadorComo::ArchivadorComo(uid_t usuario, gid_t grupo) {
    sys::setProgramCommand(
        sys::Programa::Archivador,
        QStringLiteral("setpriv --reuid=%1 --regid=%2 --clear-groups arj").arg(usuario).arg(grupo));
    // Read by the account's program as well.
    QFile::setPermissions(QDir(sys::programFolder()).filePath(QLatin1String(sys::kProgramsFile)),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

// Goes back to plain arj, not to the command set before, so these objects do not nest.
ArchivadorComo::~ArchivadorComo() {
    sys::setProgramCommand(sys::Programa::Archivador, QStringLiteral("arj"));
}

NominasEnUso::NominasEnUso(const QString& carpetaDatos) {
    // The name is appended as it is, so carpetaDatos must end in "/". The shell prints once flock
    // holds the shared lock, then blocks in read; -o keeps the lock out of the shell's hands.
    proceso_.start(QStringLiteral("flock"), {QStringLiteral("-s"), QStringLiteral("-o"),
                                             carpetaDatos + QLatin1String(sys::kPayrollDataUse),
                                             QStringLiteral("-c"), QStringLiteral("echo dentro; read fin")});
    EXPECT_TRUE(proceso_.waitForReadyRead(10000));
}

NominasEnUso::~NominasEnUso() {
    // End of input ends the read, then the shell and flock, which frees the lock; the wait lets
    // that happen before the test goes on.
    proceso_.closeWriteChannel();
    proceso_.waitForFinished(10000);
}
