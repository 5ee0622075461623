/*
 * Turns a DOS file into records of decoded text and remembers what went wrong on the way. A read
 * locates the folder, takes the whole records and blanks control characters, while notes on
 * missing files, cut records and replaced characters gather in mutable members of the const folder
 * object. The message methods build their texts from those notes, so they must be asked on the
 * same object that did the reading, after it.
 */
#include "migration/dos/fichero_dos.h"

#include "migration/dos/fin_traspaso.h"

#include "platform/files/drive_settings.h"
#include "platform/files/path_lookup.h"
#include "platform/files/record_file.h"
#include "platform/files/safe_names.h"
#include "platform/runtime/error.h"

#include <QFile>
#include <QFileInfo>

namespace traspaso {
namespace {

constexpr QChar UnidadDos = u'C';
constexpr int PathNotFound = 76;
constexpr int PermissionDenied = 70;
constexpr char FinDeFichero = 0x1a;

// Also 0 when the file cannot be opened, positioned or read, which the caller takes as a byte
// other than the end mark.
char ultimoByte(const QString& ruta) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly) || !fichero.seek(fichero.size() - 1)) return 0;
    char c = 0;
    return fichero.getChar(&c) ? c : 0;
}

// Control characters (a NUL where the DOS program left its field unwritten) written as blanks; true when
// there was one among the first `campos` characters, those of the record's fields.
bool blanqueaControles(QString& texto, int campos) {
    bool habia = false;
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto[i].category() == QChar::Other_Control) {
            texto[i] = u' ';
            // The index is 0-based, so with 1030 field characters a control at index 1029 counts,
            // while one at 1030, such as a line end, is blanked without being reported.
            habia = habia || i < campos;
        }
    return habia;
}

} // namespace

QString RutaDos(const QString& codigoPrograma) {
    if (codigoPrograma == QLatin1String("04")) return QStringLiteral("\\Druvel\\");
    if (codigoPrograma == QLatin1String("05")) return QStringLiteral("\\Tolvaran\\");
    return {};
}

CarpetaDos CarpetaDos::local(const QString& carpeta) {
    CarpetaDos c(carpeta);
    // A non-empty folder here makes carpeta() skip the drive settings altogether.
    c.local_ = carpeta;
    return c;
}

QString CarpetaDos::carpeta() const {
    if (!local_.isEmpty()) return local_;
    const files::DriveMap unidades = files::configuredDrives();
    if (unidades.folder(UnidadDos).isEmpty()) throw files::driveWithoutFolder(UnidadDos);
    return unidades.resolve(QString(UnidadDos) + u':' + rutaDos_);
}

QString CarpetaDos::ruta(const QString& nombre) const {
    return files::plainNameIn(carpeta(), nombre);
}

// Entries are appended on first request, which keeps the messages in reading order. The reference
// holds only until another file is added, since the vector may then move its entries.
CarpetaDos::Aviso& CarpetaDos::aviso(const QString& fichero) const {
    for (Aviso& a : avisos_)
        if (a.fichero == fichero) return a;
    Aviso nuevo;
    nuevo.fichero = fichero;
    return avisos_.emplace_back(std::move(nuevo));
}

std::vector<RegistroDos> CarpetaDos::lee(const FicheroDos& fichero) const {
    const QString ruta = files::findPath(this->ruta(fichero.nombre));
    const files::RecordFile dos(ruta, fichero.longitud, files::CodePage::Cp850);
    std::vector<files::Record> leidos;
    try {
        leidos = dos.readLeading(fichero.leidos);
    } catch (const rt::Error& error) {
        // Noted before the error goes on, because callers compare this list to tell a missing
        // folder from other failures.
        if (error.number() == PathNotFound && !noEncontrados_.contains(fichero.nombre))
            noEncontrados_ << fichero.nombre;
        if (error.number() == PermissionDenied)
            throw rt::Error(PermissionDenied,
                            rt::errorText(PermissionDenied) +
                                QStringLiteral(": no se puede leer el fichero %1").arg(ruta));
        throw;
    }
    Aviso& aviso = this->aviso(fichero.nombre);
    // Only the first completed read notes cut records and control characters; repeated reads would
    // otherwise list the same record numbers again.
    const bool anota = !aviso.leido;
    aviso.leido = true;
    const QFileInfo info(ruta);
    if (!info.isFile()) {
        aviso.falta = true;
        return {};
    }
    // Bytes after the last record taken: a record cut short, unless it is the end-of-file mark alone.
    const qint64 sobran = info.size() - qint64(leidos.size()) * fichero.longitud;
    // With 3 records of 1202 bytes taken (3606), a size of 3607 ending in the mark is whole, while
    // 4000 leaves 394 bytes and notes record 4.
    if (anota && sobran > 0 && !(sobran == 1 && ultimoByte(ruta) == FinDeFichero))
        aviso.cortado = qint64(leidos.size()) + 1;
    std::vector<RegistroDos> registros;
    registros.reserve(leidos.size());
    for (const files::Record& r : leidos) {
        QString texto = r.field(0, fichero.leidos);
        // The blanking must stay the left operand: it has to run on every read, even when nothing
        // is noted.
        if (blanqueaControles(texto, fichero.campos) && anota)
            aviso.controles << qint64(registros.size()) + 1;
        registros.emplace_back(std::move(texto));
    }
    return registros;
}

// Leaves no note, so asking does not add the file to faltas().
bool CarpetaDos::existe(const FicheroDos& fichero) const {
    return QFileInfo(files::findPath(ruta(fichero.nombre))).isFile();
}

QStringList CarpetaDos::faltas() const {
    QStringList lineas;
    for (const Aviso& a : avisos_) {
        if (a.falta) lineas << QStringLiteral("No está el fichero %1 en %2.").arg(a.fichero, carpeta());
        if (a.cortado > 0)
            lineas << QStringLiteral("El fichero %1 está cortado: su registro %2 no está entero y no se ha "
                                     "traspasado.")
                          .arg(a.fichero)
                          .arg(a.cortado);
    }
    return lineas;
}

QStringList CarpetaDos::cambios() const {
    QStringList lineas;
    for (const Aviso& a : avisos_) {
        if (a.controles.isEmpty()) continue;
        QStringList numeros;
        for (const qint64 n : a.controles) numeros << QString::number(n);
        lineas << QStringLiteral(
                      "El fichero %1 tiene caracteres de control, traspasados como blancos, en %2 %3.")
                      .arg(a.fichero,
                           a.controles.size() == 1 ? QStringLiteral("el registro")
                                                   : QStringLiteral("los registros"),
                           ListaCorta(numeros));
    }
    return lineas;
}

QString CarpetaDos::avisoNoEncontrados() const {
    const QString donde =
        local_.isEmpty() ? QStringLiteral("%1 (%2 de la unidad %3:)").arg(carpeta(), rutaDos_).arg(UnidadDos)
                         : carpeta();
    // Both values go in through one call, so a percent sequence in the folder name is not taken
    // for a placeholder.
    return QStringLiteral("No se encuentra la carpeta %1: %2")
        .arg(donde, noEncontrados_.join(QStringLiteral(", ")));
}

} // namespace traspaso
