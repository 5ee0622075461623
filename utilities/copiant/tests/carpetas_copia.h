#pragma once

#include "testkit/registry.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// A program folder for the backup program's tests: its data folder and a folder for drive A beside it, kept
// in the drive settings, the archiver the installed arj, and a class registry of the libraries given.
class CarpetasCopia {
public:
    explicit CarpetasCopia(const QStringList& librerias = {});
    ~CarpetasCopia();

    // Each ends in "/".
    QString programa() const { return carpeta.programFolder(); }
    QString datos() const { return carpeta.dataFolder(); }
    QString unidad() const { return programa() + QStringLiteral("disquete/"); }

    // What a folder holds: each file's name and bytes (hidden ones included, the data folder's lock file
    // left out), "<carpeta>" for a folder.
    static QMap<QString, QByteArray> contenido(const QString& ruta);
    // Writes each file into the folder.
    static void escribe(const QString& ruta, const QMap<QString, QByteArray>& ficheros);

    // arj itself run in `en` with these arguments, its input closed; its exit code.
    static int arj(const QStringList& argumentos, const QString& en, QByteArray* salida = nullptr);

    testkit::TempRegistry carpeta;
};
