#include "store/schema/file_change.h"

#include "store/schema/template_files.h"

#include "platform/files/file_steps.h"
#include "platform/files/folder_lock.h"
#include "platform/files/posix_file.h"
#include "platform/files/safe_names.h"
#include "platform/files/step_note.h"
#include "platform/runtime/error.h"

#include <QFileInfo>
#include <optional>

namespace schema {
namespace {

// The note, one line each: its kind's heading, what the write changes from and to, each move ("mueve" or
// "aparta", then both names percent-encoded), and an end line, without which it is no note of ours.
const QByteArray kFin = "fin";
// A line's word, then two plain file names at most (255 bytes each, every byte percent-encoded at worst).
constexpr qint64 kMaxLinea = 8 + 2 * (3 * 255 + 1);

[[noreturn]] void raiseNombre(int numero, const QString& nombre) {
    throw rt::Error(numero, rt::errorText(numero) + QStringLiteral(": ") + nombre);
}

QByteArray codifica(const QString& nombre) {
    return nombre.toUtf8().toPercentEncoding();
}

QString decodifica(const QByteArray& texto) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(texto));
}

void escribeNota(const TipoCambio& tipo, const QString& rutaDatos, const CambioFicheros& cambio) {
    if (cambio.movimientos.size() > std::size_t(files::kDataFolderMaxFiles)) rt::raise(5);
    QByteArray texto = tipo.cabecera + '\n';
    texto += "viejo " + codifica(cambio.viejo) + '\n';
    texto += "nuevo " + codifica(cambio.nuevo) + '\n';
    for (const Movimiento& m : cambio.movimientos)
        texto += (m.aparte ? "aparta " : "mueve ") + codifica(m.desde) + ' ' + codifica(m.hasta) + '\n';
    texto += kFin + '\n';
    files::PosixFile nota = files::PosixFile::createBeside(rutaDatos + tipo.nota);
    nota.append(texto);
    nota.replace(rutaDatos + tipo.nota);
    nota.close();
}

// The note read back, or none when what has its name is no whole note of its kind: a folder, a link, a named
// pipe or a device, a note cut short or larger than its step writes, one whose names are no plain names of
// the data folder. That is set aside (files::setNoteAside), and `apartada` gets the sentence that tells it.
std::optional<CambioFicheros> leeNota(const TipoCambio& tipo, const QString& rutaDatos, QString& apartada) {
    const QString ruta = rutaDatos + tipo.nota;
    // Its heading, what changes, its moves and its end.
    constexpr qsizetype lineasMaximas = 4 + files::kDataFolderMaxFiles;
    const files::NoteAt nota =
        files::readNoteAt(ruta, tipo.cabecera.size() + 1 + (lineasMaximas - 1) * kMaxLinea, lineasMaximas);
    const auto aparta = [&](files::AsideReason motivo) {
        apartada = files::setNoteAside(ruta, motivo);
        return std::nullopt;
    };
    if (!nota.taken) return std::nullopt;
    if (!nota.text) return aparta(nota.reason);
    const QList<QByteArray> lineas = nota.text->split('\n');
    if (lineas.size() < 4 || lineas.first() != tipo.cabecera || lineas.at(lineas.size() - 2) != kFin ||
        !lineas.last().isEmpty())
        return aparta(files::AsideReason::NotOwn);
    CambioFicheros cambio;
    for (qsizetype i = 1; i < lineas.size() - 2; ++i) {
        const QList<QByteArray> partes = lineas[i].split(' ');
        if (i == 1 && partes.size() == 2 && partes[0] == "viejo")
            cambio.viejo = decodifica(partes[1]);
        else if (i == 2 && partes.size() == 2 && partes[0] == "nuevo")
            cambio.nuevo = decodifica(partes[1]);
        else if (i > 2 && partes.size() == 3 && (partes[0] == "mueve" || partes[0] == "aparta"))
            cambio.movimientos.push_back(
                {decodifica(partes[1]), decodifica(partes[2]), partes[0] == "aparta"});
        else
            return aparta(files::AsideReason::NotOwn);
    }
    for (const Movimiento& m : cambio.movimientos)
        if (!files::isPlainName(m.desde) || !files::isPlainName(m.hasta))
            return aparta(files::AsideReason::NotOwn);
    return cambio;
}

bool existe(const QString& rutaDatos, const QString& nombre) {
    return files::nameTaken(rutaDatos + nombre);
}

// Gives the file its other name; false when it was moved already.
bool mueve(const QString& rutaDatos, const QString& desde, const QString& hasta) {
    if (!existe(rutaDatos, desde)) return false;
    if (!files::renameIfFree(rutaDatos + desde, rutaDatos + hasta)) raiseNombre(58, hasta);
    return true;
}

// Puts back the moves done, the last first; the names of the files that could not go back.
QStringList deshaz(const QString& rutaDatos, const std::vector<const Movimiento*>& hechos) {
    QStringList quedan;
    for (auto it = hechos.rbegin(); it != hechos.rend(); ++it) {
        try {
            mueve(rutaDatos, (*it)->hasta, (*it)->desde);
        } catch (const rt::Error&) {
            quedan << (*it)->hasta;
        }
    }
    return quedan;
}

// Removes the files set aside; the names of those that stay.
QStringList quitaApartados(const QString& rutaDatos, const CambioFicheros& cambio) {
    QStringList quedan;
    for (const Movimiento& m : cambio.movimientos) {
        if (!m.aparte) continue;
        try {
            files::removeFile(rutaDatos + m.hasta);
        } catch (const rt::Error&) {
            quedan << m.desde;
        }
    }
    return quedan;
}

// Every move made whatever was done of it before: forward, the files set aside then removed, or back, the
// last first. A file found under both its names raises 58.
void completa(const TipoCambio& tipo, const QString& rutaDatos, const CambioFicheros& cambio, bool adelante) {
    if (adelante) {
        for (const Movimiento& m : cambio.movimientos)
            if (existe(rutaDatos, m.desde) && existe(rutaDatos, m.hasta))
                raiseNombre(58, m.hasta);
            else
                mueve(rutaDatos, m.desde, m.hasta);
    } else {
        for (auto it = cambio.movimientos.rbegin(); it != cambio.movimientos.rend(); ++it)
            if (existe(rutaDatos, it->hasta) && existe(rutaDatos, it->desde))
                raiseNombre(58, it->desde);
            else
                mueve(rutaDatos, it->hasta, it->desde);
    }
    if (!cambio.movimientos.empty()) files::syncFolderOf(rutaDatos + tipo.nota);
    if (!adelante) return;
    const QStringList quedan = quitaApartados(rutaDatos, cambio);
    if (!quedan.isEmpty()) raiseNombre(75, quedan.join(QStringLiteral(", ")));
}

} // namespace

void EjecutaCambio(const TipoCambio& tipo, const QString& rutaDatos, const CambioFicheros& cambio,
                   const std::function<void()>& escribe) {
    const files::FolderLock cerrojo(rutaDatos);
    for (const Movimiento& m : cambio.movimientos)
        if (!ficheroEnDatos(rutaDatos, m.hasta).isEmpty() || QFileInfo(rutaDatos + m.hasta).isSymLink())
            raiseNombre(58, m.hasta);
    escribeNota(tipo, rutaDatos, cambio);
    std::vector<const Movimiento*> hechos;
    try {
        for (const Movimiento& m : cambio.movimientos)
            if (mueve(rutaDatos, m.desde, m.hasta)) hechos.push_back(&m);
        if (!hechos.empty()) files::syncFolderOf(rutaDatos + tipo.nota);
        escribe();
    } catch (const rt::Error& error) {
        // A write that failed once it had landed (a flush after it) leaves the change done.
        bool llego = false;
        try {
            llego = tipo.llego(rutaDatos, cambio);
        } catch (const rt::Error&) {
        }
        QStringList quedan;
        if (llego) {
            try {
                completa(tipo, rutaDatos, cambio, true);
            } catch (const rt::Error& otro) {
                quedan << otro.description();
            }
        } else {
            quedan = deshaz(rutaDatos, hechos);
        }
        if (!quedan.isEmpty())
            throw rt::Error(error.number(), error.description() +
                                                QStringLiteral(" (quedan con otro nombre: ") +
                                                quedan.join(QStringLiteral(", ")) + u')');
        try {
            files::removeFile(rutaDatos + tipo.nota);
        } catch (const rt::Error&) {
            // The next opening finds every file in place and removes it.
        }
        throw;
    }
    const QStringList quedan = quitaApartados(rutaDatos, cambio);
    if (!quedan.isEmpty()) raiseNombre(75, quedan.join(QStringLiteral(", ")));
    files::removeFile(rutaDatos + tipo.nota);
}

QString CompletaCambio(const TipoCambio& tipo, const QString& rutaDatos) {
    if (!existe(rutaDatos, tipo.nota)) return {};
    const files::FolderLock cerrojo(rutaDatos);
    QString apartada;
    const std::optional<CambioFicheros> cambio = leeNota(tipo, rutaDatos, apartada);
    if (!cambio) return apartada;
    completa(tipo, rutaDatos, *cambio, tipo.llego(rutaDatos, *cambio));
    files::removeFile(rutaDatos + tipo.nota);
    return {};
}

} // namespace schema
