#pragma once

#include "testkit/registry.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <sys/types.h>

// A program folder for the backup program's tests: its data folder and a folder for drive A beside it, kept
// in the drive settings, the archiver the installed arj, and a class registry of the libraries given.
class CarpetasCopia {
public:
    explicit CarpetasCopia(const QStringList& librerias = {},
                           testkit::DataFolder datos = testkit::DataFolder::InProgramFolder);
    ~CarpetasCopia();

    // Each ends in "/".
    QString programa() const { return carpeta.programFolder(); }
    QString datos() const { return carpeta.dataFolder(); }
    QString unidad() const { return programa() + QStringLiteral("disquete/"); }

    // What a folder holds: each file's name and bytes (hidden ones included, the lock and use files of the
    // data folder, of the backup program and of the drive left out), "<carpeta>" for a folder.
    static QMap<QString, QByteArray> contenido(const QString& ruta);
    // Writes each file into the folder.
    static void escribe(const QString& ruta, const QMap<QString, QByteArray>& ficheros);
    // A database of the engine at `ruta` whose table T holds `filas` rows of text made from `semilla`; its
    // bytes.
    static QByteArray base(const QString& ruta, char semilla, int filas = 40);

    // arj itself run in `en` with these arguments, its input closed; its exit code.
    static int arj(const QStringList& argumentos, const QString& en, QByteArray* salida = nullptr);

    testkit::TempRegistry carpeta;
};

// While it lives, the archiver that the program starts runs as the account `usuario` of the group `grupo`
// alone, as the archiver of that account's program would: a test that works as another account
// (testkit::ActingUser) does so on its own threads, and a program they start runs as the tests' account.
class ArchivadorComo {
public:
    ArchivadorComo(uid_t usuario, gid_t grupo);
    ~ArchivadorComo();
    ArchivadorComo(const ArchivadorComo&) = delete;
    ArchivadorComo& operator=(const ArchivadorComo&) = delete;
};

// A payroll program that uses the data folder, run from whatever program folder or machine: another process
// holding the folder's use while the object lives.
class NominasEnUso {
public:
    explicit NominasEnUso(const QString& carpetaDatos);
    ~NominasEnUso();
    NominasEnUso(const NominasEnUso&) = delete;
    NominasEnUso& operator=(const NominasEnUso&) = delete;

private:
    QProcess proceso_;
};
