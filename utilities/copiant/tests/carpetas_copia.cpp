#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/files/drive_settings.h"
#include "platform/files/folder_lock.h"
#include "platform/system/program_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

CarpetasCopia::CarpetasCopia(const QStringList& librerias) : carpeta(librerias) {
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
        if (entrada.fileName() == files::FolderLock::FileName) continue;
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
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichero.write(it.value());
    }
}

int CarpetasCopia::arj(const QStringList& argumentos, const QString& en, QByteArray* salida) {
    QProcess proceso;
    proceso.setProcessChannelMode(QProcess::MergedChannels);
    proceso.setStandardInputFile(QProcess::nullDevice());
    proceso.setWorkingDirectory(en);
    proceso.start(QStringLiteral("arj"), argumentos);
    EXPECT_TRUE(proceso.waitForStarted());
    proceso.waitForFinished(-1);
    if (salida) *salida = proceso.readAll();
    return proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
}
