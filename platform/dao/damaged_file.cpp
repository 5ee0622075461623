/*
 * Turns a failure to read a database file into the error shown to the user. readFailure sorts by
 * SQLite's result code, and for a file that SQLite does not take as a database, unrecognisedFile
 * inspects the file itself to tell a damaged one from a foreign one.
 */
#include "damaged_file.h"

#include "lock_holder.h"
#include "rebuild.h"

#include "platform/files/posix_file.h"

#include <QDir>
#include <sqlite3.h>

namespace dao::detail {

// True for an empty or all-zero file, false for an absent one. It stops at the first block with a
// non-zero byte, so only leading zeros make it read further. A 100000-byte file of zeros takes
// reads at 0 and 65536, then an empty one at 131072 that ends the loop.
bool holdsNoData(const QString& path) {
    const std::optional<files::PosixFile> file = files::PosixFile::openIfPresent(path);
    if (!file) return false;
    constexpr qint64 Block = 1 << 16;
    for (qint64 at = 0;; at += Block) {
        const QByteArray bytes = file->readAt(at, Block);
        if (bytes.isEmpty()) return true;
        if (bytes.count('\0') != bytes.size()) return false;
    }
}

// The number is 3049 either way; only the advice differs, as a file with nothing left can be
// restored but not repaired.
rt::Error damagedDatabase(const QString& path) {
    const QString name = QDir::toNativeSeparators(path);
    if (holdsNoData(path)) {
        const qint64 size = files::PosixFile::openIfPresent(path)->size();
        return rt::Error(
            3049, QStringLiteral("La base de datos %1 está dañada: %2. No queda nada de ella que "
                                 "reparar: restaure su última copia de seguridad.")
                      .arg(name, size == 0 ? QStringLiteral("el fichero está vacío (0 bytes)")
                                           : QStringLiteral("sus %1 bytes son todos ceros").arg(size)));
    }
    return rt::Error(3049, QStringLiteral("La base de datos %1 está dañada: una parte de ella no se puede "
                                          "leer. Ciérrela en todos los programas y repárela con el programa "
                                          "de copias de seguridad, botón «Reparar Base de Datos»; lo que la "
                                          "reparación no pueda leer solo lo devuelve su última copia de "
                                          "seguridad.")
                               .arg(name));
}

// A database header counts as a sign of damage only while the definitions could not be read; once
// they were, the file is readable but not ours, hence 3343.
rt::Error unrecognisedFile(const QString& path, bool definitionsRead) {
    if ((!definitionsRead && hasDatabaseHeader(path)) || holdsNoData(path)) return damagedDatabase(path);
    return rt::Error(3343, rt::errorText(3343, {path}));
}

rt::Error readFailure(int rc, const QString& path) {
    // Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // which is SQLITE_BUSY.
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
        return damagedDatabase(path);
    case SQLITE_NOTADB:
        return unrecognisedFile(path, false);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return lockedError(path);
    default:
        return rt::Error(3043, rt::errorText(3043) + QStringLiteral(" %1 (%2)")
                                                         .arg(QDir::toNativeSeparators(path),
                                                              QString::fromUtf8(sqlite3_errstr(rc))));
    }
}

} // namespace dao::detail
