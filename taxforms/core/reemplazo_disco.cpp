#include "taxforms/core/reemplazo_disco.h"

#include "taxforms/core/cerrojo_disco.h"

#include "platform/files/file_steps.h"
#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"
#include "platform/files/safe_names.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace fiscarn {
namespace {

// Beside each file, hidden: its new bytes waiting for its name, the old file set aside, the note of a step.
const QString kNuevo = QStringLiteral(".nuevo");
const QString kAnterior = QStringLiteral(".anterior");
const QString kNota = QStringLiteral(".reemplazo");

// The note, one line each: its heading, each file ("graba" or "borra", then its name percent-encoded), and
// an end line, without which it is no note of ours.
const QByteArray kCabecera = "reemplazo de ficheros del disco";
const QByteArray kFin = "fin";

QString oculto(const QString& carpeta, const QString& nombre, const QString& sufijo) {
    return carpeta + u'.' + nombre + sufijo;
}

// A file of a step in its folder ("/" at the end) by its plain name.
struct Entrada {
    QString carpeta;
    QString nombre;
    bool graba = true;

    QString ruta() const { return carpeta + nombre; }
    QString nuevo() const { return oculto(carpeta, nombre, kNuevo); }
    QString anterior() const { return oculto(carpeta, nombre, kAnterior); }
};

void escribeNota(const QString& nota, const std::vector<Entrada>& entradas) {
    QByteArray texto = kCabecera + '\n';
    for (const Entrada& e : entradas)
        texto += (e.graba ? "graba " : "borra ") + e.nombre.toUtf8().toPercentEncoding() + '\n';
    texto += kFin + '\n';
    files::PosixFile fichero = files::PosixFile::createBeside(nota);
    fichero.append(texto);
    fichero.replace(nota);
    fichero.close();
}

// The files of a note; none for a note that is not whole or not ours, which is left as it is.
std::vector<Entrada> leeNota(const QString& carpeta, const QString& nota) {
    const std::optional<files::PosixFile> fichero = files::PosixFile::openIfPresent(nota);
    const QList<QByteArray> lineas =
        fichero ? fichero->readAt(0, fichero->size()).split('\n') : QList<QByteArray>();
    if (lineas.size() < 4 || lineas.first() != kCabecera || lineas.at(lineas.size() - 2) != kFin ||
        !lineas.last().isEmpty())
        return {};
    std::vector<Entrada> entradas;
    for (qsizetype i = 1; i < lineas.size() - 2; ++i) {
        const QList<QByteArray> partes = lineas[i].split(' ');
        if (partes.size() != 2 || (partes[0] != "graba" && partes[0] != "borra")) return {};
        const QString nombre = QString::fromUtf8(QByteArray::fromPercentEncoding(partes[1]));
        files::plainNameIn(carpeta, nombre);
        entradas.push_back({carpeta, nombre, partes[0] == "graba"});
    }
    return entradas;
}

// Every file takes its new bytes, whatever was done of it: the old one set aside, the new one given its
// name; then what was set aside goes. Each move can be taken again after a stop.
void completa(const std::vector<Entrada>& entradas) {
    for (const Entrada& e : entradas) {
        if (e.graba && !files::nameTaken(e.nuevo())) continue;
        if (files::nameTaken(e.ruta())) files::renameReplacing(e.ruta(), e.anterior());
        if (e.graba) files::renameReplacing(e.nuevo(), e.ruta());
    }
    files::syncFolderOf(entradas.front().ruta());
    for (const Entrada& e : entradas) files::removeFile(e.anterior());
}

// The names of the files, each taken; none when another program holds one of them.
std::vector<std::unique_ptr<CerrojoDisco>> tomaNombres(const std::vector<Entrada>& entradas) {
    std::vector<std::unique_ptr<CerrojoDisco>> cerrojos;
    for (const Entrada& e : entradas) {
        cerrojos.push_back(CerrojoDisco::intenta(e.ruta()));
        if (!cerrojos.back()) return {};
    }
    return cerrojos;
}

void quitaSinFallo(const QString& ruta) {
    try {
        files::removeFile(ruta);
    } catch (const rt::Error&) {
        // Left for the next opening, which removes what no note names.
    }
}

} // namespace

void ReemplazaFicherosDisco(const std::vector<FicheroDisco>& ficheros) {
    if (ficheros.empty()) return;
    std::vector<Entrada> entradas;
    for (const FicheroDisco& f : ficheros) {
        const QFileInfo destino(files::findPath(f.ruta));
        entradas.push_back({destino.absolutePath() + u'/', destino.fileName(), bool(f.bytes)});
    }
    const QString nota = oculto(entradas.front().carpeta, entradas.front().nombre, kNota);
    const auto quitaEspera = [&] {
        for (const Entrada& e : entradas)
            if (e.graba) quitaSinFallo(e.nuevo());
        quitaSinFallo(nota);
    };
    try {
        for (std::size_t i = 0; i < ficheros.size(); ++i) {
            if (!entradas[i].graba) continue;
            files::removeFile(entradas[i].nuevo());
            files::PosixFile nuevo = files::PosixFile::createBeside(entradas[i].ruta());
            nuevo.append(*ficheros[i].bytes);
            nuevo.replace(entradas[i].nuevo());
            nuevo.close();
        }
        escribeNota(nota, entradas);
    } catch (const rt::Error&) {
        quitaEspera();
        throw;
    }

    struct Movido {
        QString desde;
        QString hasta;
    };
    std::vector<Movido> hechos;
    try {
        for (const Entrada& e : entradas) {
            if (files::nameTaken(e.ruta())) {
                files::renameReplacing(e.ruta(), e.anterior());
                hechos.push_back({e.ruta(), e.anterior()});
            }
            if (!e.graba) continue;
            files::renameReplacing(e.nuevo(), e.ruta());
            hechos.push_back({e.nuevo(), e.ruta()});
        }
        files::syncFolderOf(nota);
    } catch (const rt::Error&) {
        try {
            for (auto it = hechos.rbegin(); it != hechos.rend(); ++it)
                files::renameReplacing(it->hasta, it->desde);
            files::syncFolderOf(nota);
            quitaEspera();
        } catch (const rt::Error&) {
            // The note stays: the next opening completes the step.
        }
        throw;
    }
    // The step is done: what it set aside and its note go, or go with the next opening.
    for (const Entrada& e : entradas) quitaSinFallo(e.anterior());
    quitaSinFallo(nota);
}

void CompletaReemplazosDisco(const QString& carpeta) {
    const QDir dir(carpeta);
    if (!dir.exists()) return;
    const QString raiz = QDir::cleanPath(dir.absolutePath()) + u'/';
    const auto ocultos = [&](const QString& sufijo) {
        return dir.entryList({QStringLiteral(".*") + sufijo}, QDir::Files | QDir::Hidden | QDir::System);
    };
    for (const QString& nota : ocultos(kNota)) {
        const std::vector<Entrada> entradas = leeNota(raiz, raiz + nota);
        if (entradas.empty()) continue;
        const auto cerrojos = tomaNombres(entradas);
        if (cerrojos.empty()) continue;
        completa(entradas);
        files::removeFile(raiz + nota);
    }
    // What is left beside a file whose name no one holds was left by a write stopped before its note, or
    // after it had ended.
    for (const QString& sufijo : {kNuevo, kAnterior})
        for (const QString& resto : ocultos(sufijo)) {
            const QString nombre = resto.mid(1, resto.size() - 1 - sufijo.size());
            if (nombre.isEmpty()) continue;
            if (const auto cerrojo = CerrojoDisco::intenta(raiz + nombre)) files::removeFile(raiz + resto);
        }
}

} // namespace fiscarn
