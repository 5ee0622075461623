/*
 * Runs steps of the program in forked children, can kill a child at a chosen file step, and
 * describes the files left behind as lines of text that can be compared. lanza forks the child and
 * installs vigila, which counts steps once Hijo::arma has been called; espera gathers the outcome
 * from a pipe and the exit status. Programa owns the temporary folder the children work in.
 * contenido reads that folder afterwards, checking and hashing the databases table by table and
 * the other files by their bytes.
 */
#include "main/tests/crash_harness.h"

#include "platform/dao/collation.h"
#include "platform/dao/jet_functions.h"
#include "platform/files/file_steps.h"
#include "platform/files/folders.h"
#include "platform/runtime/dates.h"
#include "testkit/file_step_vfs.h"
#include "testkit/folder_bytes.h"
#include "testkit/registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace crash {
namespace {

// The watcher of a child: counts the steps under its program folder once armed, and kills the process at
// the one asked for, before it is taken.
struct Vigia {
    QByteArray carpeta;
    // Steps are counted from 1, so 0 never matches and the child runs to its end.
    int pararEn = 0;
    int pasos = 0;
    bool armado = false;
} vigia;

bool vigila(files::FileStep, const char* ruta) {
    if (!vigia.armado || !QByteArray(ruta).startsWith(vigia.carpeta)) return true;
    // SIGKILL cannot be caught, so no destructor, buffer flush or rollback runs in the child. With
    // pararEn 3, two steps have been taken and the third has not.
    if (++vigia.pasos == vigia.pararEn) ::kill(::getpid(), SIGKILL);
    return true;
}

[[noreturn]] void terminaHijo(int codigo) {
    // _exit skips the exit handlers and static destructors the child inherited from its parent,
    // and with them the flushing of streams, so stderr is flushed by hand.
    std::fflush(stderr);
    ::_exit(codigo);
}

// A child and the pipe on which it tells how many file steps it took.
struct Lanzado {
    pid_t pid;
    // The read end of the pipe; espera reads it and closes it.
    int cuenta;
};

// The parent returns at once with the child still running, and the child never returns from here:
// each of its paths ends in terminaHijo or in a kill.
Lanzado lanza(const Programa& programa, const Paso& paso, int pararEn) {
    int tubo[2];
    if (::pipe(tubo) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t pid = ::fork();
    // The parent must close its copy of the write end. Otherwise its read in espera would never
    // see the end of the pipe when a child is killed before writing.
    if (pid != 0) {
        ::close(tubo[1]);
        return {pid, tubo[0]};
    }
    ::close(tubo[0]);
    try {
        files::setProgramFolder(programa.carpeta());
        testkit::reportDatabaseFileSteps();
        // Encoded as the file system sees it, because vigila compares it with the raw bytes of
        // each path.
        vigia.carpeta = QFile::encodeName(programa.carpeta());
        vigia.pararEn = pararEn;
        files::setFileStepWatcher(vigila);
        Hijo hijo;
        paso(hijo);
        // Sent only when the step returned normally; a killed child or one that threw writes
        // nothing.
        [[maybe_unused]] const ssize_t escrito = ::write(tubo[1], &vigia.pasos, sizeof vigia.pasos);
        // The exit status carries the number of errors shown. It is capped at 100 because a status
        // keeps only eight bits, so 256 would read as 0, and because 101 is kept for an exception.
        terminaHijo(std::min(hijo.ventana.avisos, 100));
    } catch (const rt::Error& error) {
        std::fprintf(stderr, "error %d %s\n", error.number(), qPrintable(error.description()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    terminaHijo(101);
}

Final espera(const Lanzado& hijo) {
    Final final;
    // The read blocks until the child writes its count or ends. An incomplete read means there was
    // no count, and pasos becomes 0.
    if (::read(hijo.cuenta, &final.pasos, sizeof final.pasos) != sizeof final.pasos) final.pasos = 0;
    ::close(hijo.cuenta);
    int estado = 0;
    // A wait interrupted by a signal is tried again; any other failure returns what is known so
    // far.
    while (::waitpid(hijo.pid, &estado, 0) < 0)
        if (errno != EINTR) return final;
    if (WIFSIGNALED(estado)) {
        // Death by another signal, such as a segmentation fault, leaves matado false, which tells
        // a crash from the kill that was asked for.
        final.matado = WTERMSIG(estado) == SIGKILL;
        return final;
    }
    const int codigo = WEXITSTATUS(estado);
    final.avisos = codigo <= 100 ? codigo : -1;
    return final;
}

// A value as a line of text, its kind told apart.
QByteArray valor(sqlite3_stmt* consulta, int columna) {
    switch (sqlite3_column_type(consulta, columna)) {
    case SQLITE_NULL:
        return "N";
    case SQLITE_INTEGER:
        return "I" + QByteArray::number(sqlite3_column_int64(consulta, columna));
    case SQLITE_FLOAT:
        // Seventeen significant digits are enough to tell any two different doubles apart.
        return "F" + QByteArray::number(sqlite3_column_double(consulta, columna), 'g', 17);
    default:
        // Text and blobs share this form. Hex keeps a '|' or a line break inside a value from
        // looking like a separator: the text "1" gives "T31", while the integer 1 gives "I1".
        return "T" + QByteArray(static_cast<const char*>(sqlite3_column_blob(consulta, columna)),
                                sqlite3_column_bytes(consulta, columna))
                         .toHex();
    }
}

// Each row of a query, its values joined; empty and false when the query fails.
bool filas(sqlite3* db, const QByteArray& sql, const std::function<void(const QByteArray&)>& cada) {
    sqlite3_stmt* consulta = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &consulta, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(consulta)) == SQLITE_ROW) {
        QByteArray fila;
        // A row holding 1 and "a" becomes "I1|T61|".
        for (int i = 0; i < sqlite3_column_count(consulta); ++i) fila += valor(consulta, i) + '|';
        cada(fila);
    }
    sqlite3_finalize(consulta);
    // An error midway also gives false, but the rows read before it have already been passed to
    // `cada`.
    return rc == SQLITE_DONE;
}

// One line per table: the database checked, then each table's definition and rows, in the order of all its
// columns.
QStringList tablas(const QString& ruta, const QString& nombre) {
    sqlite3* db = nullptr;
    QStringList lineas;
    // Write access lets SQLite roll back a journal left by a killed child. Without the create
    // flag, a missing file is an error rather than a new empty database.
    if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        // SQLite can hand back a handle even when the open fails, and that handle still has to be
        // closed.
        sqlite3_close(db);
        return {nombre + QStringLiteral(": cannot be opened")};
    }
    // The indexes are ordered by the engine's collation.
    dao::detail::registerCollation(db);
    dao::detail::registerJetFunctions(db);
    QByteArray control;
    if (!filas(db, "PRAGMA quick_check", [&](const QByteArray& fila) { control += fila; })) control = "fails";
    // The result keeps the form given by valor, so a sound database shows "T6f6b|", the hex of
    // "ok".
    lineas << nombre + QStringLiteral(" check: ") + QString::fromUtf8(control);
    QByteArray definiciones;
    QList<QByteArray> nombres;
    filas(db, "SELECT type, name, sql FROM sqlite_schema ORDER BY type, name",
          [&](const QByteArray& fila) { definiciones += fila + '\n'; });
    // The mid call drops the leading "T" and the closing '|': "T61|" leaves "61", which decodes to
    // "a". The count of columns below is cut out the same way, "I3|" giving 3.
    filas(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name",
          [&](const QByteArray& fila) { nombres << QByteArray::fromHex(fila.mid(1, fila.size() - 2)); });
    lineas << nombre + QStringLiteral(" schema: ") +
                  QString::fromLatin1(
                      QCryptographicHash::hash(definiciones, QCryptographicHash::Sha1).toHex());
    for (const QByteArray& tabla : nombres) {
        int columnas = 0;
        filas(db, "SELECT count(*) FROM pragma_table_info('" + tabla + "')",
              [&](const QByteArray& fila) { columnas = fila.mid(1, fila.size() - 2).toInt(); });
        QByteArray orden;
        // Three columns give "1,2,3". Sorting by every column makes the hash independent of the
        // order in which the rows were stored.
        for (int i = 1; i <= columnas; ++i) orden += (i > 1 ? "," : "") + QByteArray::number(i);
        QCryptographicHash resumen(QCryptographicHash::Sha1);
        long cuenta = 0;
        const bool leida =
            filas(db, "SELECT * FROM \"" + tabla + "\" ORDER BY " + orden, [&](const QByteArray& fila) {
                resumen.addData(fila + '\n');
                ++cuenta;
            });
        lineas << nombre + ' ' + QString::fromUtf8(tabla) + ": " +
                      (leida ? QString::number(cuenta) + QStringLiteral(" rows ") +
                                   QString::fromLatin1(resumen.result().toHex().left(12))
                             : QStringLiteral("cannot be read"));
    }
    sqlite3_close(db);
    return lineas;
}

} // namespace

// Answers at once, since nobody is there to press a button. A message is only printed;
// muestraError alone adds to avisos, which becomes the child's exit code.
int VentanaContada::mensaje(const QString& texto, int) {
    std::fprintf(stderr, "mensaje: %s\n", qPrintable(texto));
    return 7;
}

void VentanaContada::muestraError(const rt::Error& error) {
    std::fprintf(stderr, "error %d %s\n", error.number(), qPrintable(error.description()));
    ++avisos;
}

Hijo::Hijo() {
    // The program runs on a day of 2002, the year whose templates it ships.
    rt::setClock([] { return QDateTime(QDate(2002, 3, 5), QTime(10, 30)); });
    // The session keeps the address of this object's own ventana, so both must live in the same
    // Hijo for the whole step.
    sesion.avisos = &ventana;
}

void Hijo::arranca() {
    app::cargaPrograma(sesion, ventana);
}

// Steps taken before this call are not counted and cannot be killed, so calling arranca first
// leaves the start-up out.
void Hijo::arma() {
    vigia.armado = true;
}

// The program folder sits one level below the temporary one, which leaves room for mueve and
// enlaza to rename it inside.
Programa::Programa(Vacio) : dir_(QDir::tempPath() + QStringLiteral("/tovel-crash-XXXXXX")) {
    if (!dir_.isValid() || !QDir(dir_.path()).mkdir(nombre_))
        throw std::runtime_error("cannot create a program folder");
}

Programa::Programa() : Programa(Vacio{}) {
    QDir(carpeta()).mkdir(QStringLiteral("DATOS"));
    // The shipped templates of the build's program folder, beside this test.
    testkit::copyFolder(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                            QStringLiteral("/plantillas"),
                        carpeta() + QStringLiteral("plantillas"));
    const testkit::TempRegistry registro({QStringLiteral("Estadol"), QStringLiteral("Marcoll")});
    // Copied while `registro` is still alive, since the file lies in its temporary folder.
    QFile::copy(registro.programFolder() + QStringLiteral("registry.ini"),
                carpeta() + QStringLiteral("registry.ini"));
}

// The copy has a temporary folder of its own, so a run on it leaves this program's files as they
// were.
Programa Programa::copia() const {
    Programa otro{Vacio{}};
    testkit::copyFolder(carpeta(), otro.carpeta());
    return otro;
}

void Programa::mueve() {
    const QString otro = nombre_ + QStringLiteral("-movida");
    if (!QDir(dir_.path()).rename(nombre_, otro)) throw std::runtime_error("cannot move a program folder");
    // Changed only after the rename has succeeded, so a failed move keeps the old name.
    nombre_ = otro;
}

void Programa::enlaza() {
    const QString otro = nombre_ + QStringLiteral("-enlazada");
    // The old name becomes a symbolic link to the renamed folder, and nombre_ keeps it, so the
    // program is then reached through the link. The target is relative and resolves beside the
    // link.
    if (!QDir(dir_.path()).rename(nombre_, otro) || !QFile::link(otro, dir_.path() + '/' + nombre_))
        throw std::runtime_error("cannot link a program folder");
}

// A run with pararEn 0 tells how many steps there are. If it reports 12, the values 1 to 12 each
// stop a run at a different step.
Final ejecuta(const Programa& programa, const Paso& paso, int pararEn) {
    return espera(lanza(programa, paso, pararEn));
}

std::pair<Final, Final> ejecutaALaVez(const Programa& programa, const Paso& paso) {
    // Both children are launched before either is waited for; waiting in between would run them
    // one after the other.
    const Lanzado uno = lanza(programa, paso, 0);
    const Lanzado otro = lanza(programa, paso, 0);
    const Final primero = espera(uno);
    return {primero, espera(otro)};
}

QStringList contenido(const Programa& programa) {
    const QDir carpeta(programa.datos());
    QStringList lineas;
    // The databases first: opening one rolls back what a stopped write left in its journal.
    for (const QString& nombre : carpeta.entryList({QStringLiteral("*.MDB")}, QDir::Files, QDir::Name))
        lineas << tablas(carpeta.filePath(nombre), nombre);
    const auto linea = [&](const QDir& en, const QString& nombre, const QString& como) {
        QFile fichero(en.filePath(nombre));
        // A file that cannot be opened, and likewise a subfolder, is hashed as empty, so its line
        // still shows that it exists.
        const QByteArray bytes = fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
        // A journal whose header is still zero, as the engine writes it before its first flush, holds
        // nothing to roll back: the engine leaves it until its next write to that database.
        if (nombre.endsWith(QStringLiteral(".MDB-journal"), Qt::CaseInsensitive) &&
            bytes.left(8) == QByteArray(8, '\0'))
            return;
        lineas << como + QStringLiteral(": ") +
                      QString::fromLatin1(
                          QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12));
    };
    for (const QString& nombre : carpeta.entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        // A database is listed by name only, because its tables were described above and its raw
        // bytes can differ while the rows are equal.
        if (nombre.endsWith(QStringLiteral(".MDB"), Qt::CaseInsensitive))
            lineas << nombre;
        else
            linea(carpeta, nombre, nombre);
    }
    // The "A/" prefix keeps these files apart from those of the data folder that have the same
    // name.
    const QDir unidad(programa.unidad());
    for (const QString& nombre : unidad.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        linea(unidad, nombre, QStringLiteral("A/") + nombre);
    return lineas;
}

} // namespace crash
