#include "taxforms/core/reemplazo_disco.h"

#include "taxforms/core/cerrojo_disco.h"

#include "platform/files/file_steps.h"
#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"
#include "platform/files/step_note.h"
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

// The note (files::writeStepNote): each file as "graba" or "borra" and its name.
const QByteArray kCabecera = "reemplazo de ficheros del disco";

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
    std::vector<QStringList> lineas;
    for (const Entrada& e : entradas)
        lineas.push_back({e.graba ? QStringLiteral("graba") : QStringLiteral("borra"), e.nombre});
    files::writeStepNote(nota, kCabecera, lineas);
}

// A note read back: its files, when it is whole and names only files of `propios`, and whether it carries
// this installation's mark.
struct Nota {
    std::vector<Entrada> entradas;
    bool marcada = false;
};
Nota leeNota(const QString& carpeta, const QString& nota, const QStringList& propios) {
    const std::optional<files::StepNote> leida = files::readStepNote(nota, kCabecera);
    if (!leida || !leida->whole) return {};
    Nota n{{}, leida->marked};
    for (const QStringList& linea : leida->lines) {
        if (linea.size() != 2 || (linea[0] != u"graba" && linea[0] != u"borra") ||
            !files::isOwnName(linea[1], propios))
            return {};
        n.entradas.push_back({carpeta, linea[1], linea[0] == u"graba"});
    }
    return n;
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

QStringList CompletaReemplazosDisco(const QString& carpeta, const QStringList& propios) {
    QStringList apartadas;
    const QDir dir(carpeta);
    if (!dir.exists()) return apartadas;
    const QString raiz = QDir::cleanPath(dir.absolutePath()) + u'/';
    const auto ocultos = [&](const QString& sufijo) {
        return dir.entryList({QStringLiteral(".*") + sufijo},
                             QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    };
    for (const QString& nota : ocultos(kNota)) {
        const Nota leida = leeNota(raiz, raiz + nota, propios);
        if (leida.entradas.empty()) {
            apartadas << files::setNoteAside(raiz + nota);
            continue;
        }
        // Left to the program that holds the names it writes: it is in the middle of its step.
        const auto cerrojos = tomaNombres(leida.entradas);
        if (cerrojos.empty()) continue;
        if (!leida.marcada) {
            apartadas << files::setNoteAside(raiz + nota);
            continue;
        }
        completa(leida.entradas);
        files::removeFile(raiz + nota);
    }
    // What is left beside a file of ours whose name no one holds was left by a write stopped before its note,
    // after it had ended, or by a step whose note was set aside: the waiting file goes, and an old file set
    // aside takes its name back when nothing has it, so that it is never lost.
    for (const QString& sufijo : {kNuevo, kAnterior})
        for (const QString& resto : ocultos(sufijo)) {
            const QString nombre = resto.mid(1, resto.size() - 1 - sufijo.size());
            if (!files::isOwnName(nombre, propios) || !QFileInfo(raiz + resto).isFile()) continue;
            const auto cerrojo = CerrojoDisco::intenta(raiz + nombre);
            if (!cerrojo) continue;
            if (sufijo != kAnterior || !files::renameIfFree(raiz + resto, raiz + nombre))
                files::removeFile(raiz + resto);
        }
    return apartadas;
}

} // namespace fiscarn
