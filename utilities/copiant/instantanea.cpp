#include "utilities/copiant/instantanea.h"

#include "platform/dao/dao.h"
#include "platform/dao/read_group.h"
#include "platform/files/file_error.h"
#include "platform/files/file_steps.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace copiant {
namespace {

const QStringList Prefijos{QStringLiteral(".COPIA-"), QStringLiteral(".RESTAURA-")};

bool esBase(const QString& nombre) {
    return nombre.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive);
}

// Copies the open file into `destino`, with its time of last change.
void copia(QFile& origen, const QString& destino) {
    QFile copia(destino);
    if (!copia.open(QIODevice::WriteOnly)) files::raiseFileError(int(copia.error()), destino);
    constexpr qint64 Bloque = 1 << 20;
    while (!origen.atEnd()) {
        const QByteArray bytes = origen.read(Bloque);
        if (bytes.isEmpty() && origen.error() != QFileDevice::NoError)
            throw rt::Error(75, rt::errorText(75) + QStringLiteral(": ") + origen.fileName());
        if (copia.write(bytes) != bytes.size())
            throw rt::Error(61, rt::errorText(61) + QStringLiteral(": ") + destino);
    }
    if (!copia.flush()) throw rt::Error(61, rt::errorText(61) + QStringLiteral(": ") + destino);
    copia.setFileTime(QFileInfo(origen).lastModified(), QFileDevice::FileModificationTime);
}

void abre(QFile& fichero) {
    if (!fichero.open(QIODevice::ReadOnly))
        throw rt::Error(75, rt::errorText(75) + QStringLiteral(": ") + fichero.fileName());
}

// A database copied inside one read transaction: its first read takes the engine's read lock on the file,
// held until the group ends.
void copiaBase(const QString& ruta, const QString& destino) {
    try {
        // Declared in this order so that the lock goes before the handle, and the handle before this
        // descriptor of the file: closing a descriptor of a file lets go of every lock the process holds on
        // it.
        QFile origen(ruta);
        std::shared_ptr<dao::Database> base = dao::DBEngine::OpenDatabase(ruta, false, true);
        const dao::ReadGroup lectura;
        if (base->TableDefs().Count() > 0) {
            const auto cuenta = base->OpenRecordset(
                QStringLiteral("SELECT Count(*) FROM [%1]").arg(base->TableDefs()(0)->Name()),
                dao::dbOpenSnapshot);
            (void)cuenta->value(0);
        }
        abre(origen);
        copia(origen, destino);
    } catch (const rt::Error& error) {
        throw rt::Error(error.number(), QStringLiteral("No se puede copiar %1: %2")
                                            .arg(QDir::toNativeSeparators(ruta), error.description()));
    }
}

} // namespace

CarpetaTrabajo::CarpetaTrabajo(const QString& carpetaDatos, const QString& prefijo) {
    QTemporaryDir hecha(carpetaDatos + prefijo + QStringLiteral("XXXXXX"));
    if (!hecha.isValid())
        throw rt::Error(
            75, QStringLiteral("%1: %2 (%3)")
                    .arg(rt::errorText(75), QDir::toNativeSeparators(carpetaDatos), hecha.errorString()));
    hecha.setAutoRemove(false);
    ruta_ = hecha.path() + u'/';
}

CarpetaTrabajo::~CarpetaTrabajo() {
    try {
        files::removeFolder(ruta_);
    } catch (const rt::Error&) {
        // What stays goes at the next start of the program (QuitaRestos).
    }
}

Instantanea::Instantanea(const QString& carpetaDatos, const QStringList& ficheros)
    : dir_(carpetaDatos, Prefijos[0]) {
    for (const QString& nombre : ficheros) {
        const QString destino = carpeta() + nombre;
        if (esBase(nombre)) {
            copiaBase(carpetaDatos + nombre, destino);
        } else {
            QFile origen(carpetaDatos + nombre);
            abre(origen);
            copia(origen, destino);
        }
    }
}

void QuitaRestos(const QString& carpetaDatos) {
    for (const QFileInfo& resto : QDir(carpetaDatos)
                                      .entryInfoList({Prefijos[0] + u'*', Prefijos[1] + u'*'},
                                                     QDir::AllEntries | QDir::Hidden | QDir::System)) {
        if (resto.isDir() || resto.isSymLink())
            files::removeFolder(resto.filePath());
        else
            files::removeFile(resto.filePath());
    }
}

} // namespace copiant
