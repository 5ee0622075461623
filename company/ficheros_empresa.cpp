#include "company/ficheros_empresa.h"

#include "payroll/parametrizacion/fichero_parametros.h"
#include "store/schema/database_files.h"

#include "platform/files/file_error.h"
#include "platform/files/path_lookup.h"
#include "platform/files/safe_names.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>

namespace firmex {
namespace {

QStringList coinciden(const QString& rutaDatos, const QString& patron) {
    QStringList encontrados;
    const QDir carpeta(rutaDatos);
    for (const QString& nombre : carpeta.entryList(QDir::Files, QDir::Name))
        if (rt::Like(nombre, patron, rt::CompareMethod::Text)) encontrados << carpeta.filePath(nombre);
    return encontrados;
}

// The path of an existing file of the folder named `nombre` in any letter case; empty when there is none.
QString existente(const QString& rutaDatos, const QString& nombre) {
    const QString ruta = files::findPath(files::plainNameIn(rutaDatos, nombre));
    return QFileInfo::exists(ruta) ? ruta : QString();
}

void renombra(const QString& desde, const QString& hasta) {
    if (QFileInfo::exists(files::findPath(hasta)))
        throw rt::Error(58, rt::errorText(58) + QStringLiteral(": ") + QFileInfo(hasta).fileName());
    // Never over a file that appeared meanwhile.
    if (::renameat2(AT_FDCWD, QFile::encodeName(desde).constData(), AT_FDCWD,
                    QFile::encodeName(hasta).constData(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST)
            throw rt::Error(58, rt::errorText(58) + QStringLiteral(": ") + QFileInfo(hasta).fileName());
        files::raiseFileError(errno, desde);
    }
}

} // namespace

QStringList ficherosDeBaja(const QString& rutaDatos, const QString& codigo, const QString& anio) {
    return coinciden(rutaDatos, QStringLiteral("NOM") + codigo + QStringLiteral("*.MDB")) +
           coinciden(rutaDatos, QStringLiteral("N") + codigo + anio + QStringLiteral("*.MDB")) +
           coinciden(rutaDatos, QStringLiteral("DOC") + codigo + QStringLiteral("*.MDB"));
}

std::vector<Renombre> ficherosDeCambio(const QString& rutaDatos, const QString& viejo, const QString& nuevo) {
    std::vector<Renombre> renombres;
    const auto base = [&](schema::DatabaseKind tipo, const QString& anio) {
        const QString ruta = existente(rutaDatos, schema::databaseFileName(tipo, viejo, anio));
        if (!ruta.isEmpty())
            renombres.push_back(
                {ruta, files::plainNameIn(rutaDatos, schema::databaseFileName(tipo, nuevo, anio))});
    };
    for (int anio = 0; anio < 100; ++anio)
        base(schema::DatabaseKind::CompanyYear, QString::number(anio).rightJustified(2, u'0'));
    base(schema::DatabaseKind::Company, {});
    base(schema::DatabaseKind::Documents, {});
    for (const rendak::FormatoParametros& formato : {rendak::ParametrosOficial, rendak::ParametrosFactura}) {
        const QString ruta = rendak::ficheroParametros(rutaDatos, formato, viejo);
        if (QFileInfo::exists(ruta))
            renombres.push_back({ruta, rendak::ficheroParametros(rutaDatos, formato, nuevo)});
    }
    return renombres;
}

void Movimientos::mueve(const Renombre& renombre) {
    renombra(renombre.desde, renombre.hasta);
    hechos_.push_back(renombre);
}

void Movimientos::apartaTodos(const QStringList& ficheros) {
    const QString marca = QStringLiteral(".baja%1-").arg(QCoreApplication::applicationPid());
    for (const QString& fichero : ficheros) {
        const QFileInfo info(fichero);
        mueve({fichero, info.dir().filePath(marca + info.fileName())});
    }
}

QStringList Movimientos::deshaz() {
    QStringList fallidos;
    for (auto it = hechos_.rbegin(); it != hechos_.rend(); ++it) {
        try {
            renombra(it->hasta, it->desde);
        } catch (const rt::Error&) {
            fallidos << QFileInfo(it->hasta).fileName();
        }
    }
    hechos_.clear();
    return fallidos;
}

QStringList Movimientos::eliminaMovidos() {
    QStringList fallidos;
    for (const Renombre& hecho : hechos_)
        if (!QFile::remove(hecho.hasta)) fallidos << QFileInfo(hecho.desde).fileName();
    hechos_.clear();
    return fallidos;
}

} // namespace firmex
