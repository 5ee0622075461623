#include "taxforms/core/run_disco.h"

#include "taxforms/core/fichero_hacienda.h"

#include "platform/files/file_steps.h"
#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"
#include "platform/files/record_file.h"
#include "platform/runtime/error.h"

#include <optional>

namespace fiscarn {
namespace {

// Where the presenter record's counters stand (positions 110-114 and 115-123).
constexpr int InicioContadores = 109;
constexpr int AnchoDeclarantes = 5;
constexpr int AnchoPerceptores = 9;

// Each count in its width, zeros on the left; one wider than its field keeps its last digits, as every count
// of the file does, so that it never runs into the next position.
QByteArray contadores(int declarantes, int perceptores) {
    const auto cifras = [](int numero, int ancho) {
        return QByteArray::number(numero).rightJustified(ancho, '0').right(ancho);
    };
    return cifras(declarantes, AnchoDeclarantes) + cifras(perceptores, AnchoPerceptores);
}

// The file's bytes; none for a missing file.
std::optional<QByteArray> contenido(const QString& ruta) {
    const std::optional<files::PosixFile> fichero = files::PosixFile::openIfPresent(files::findPath(ruta));
    if (!fichero) return std::nullopt;
    return fichero->readAt(0, fichero->size());
}

// Puts a file back as it was before a failed generation: its old bytes, or no file.
void devuelve(const QString& ruta, const std::optional<QByteArray>& antes) {
    try {
        if (contenido(ruta) == antes) return;
        if (antes)
            EscribeFicheroHacienda(ruta, *antes);
        else
            files::removeFile(files::findPath(ruta));
    } catch (const rt::Error&) {
        // The exit step writes the run's files again (TerminaRunDisco).
    }
}

bool mismosFicheros(const GeneracionDisco& generacion, const RunDisco& run) {
    if (generacion.ficheros.size() != run.ficheros.size()) return false;
    for (std::size_t i = 0; i < run.ficheros.size(); ++i)
        if (generacion.ficheros[i].ruta != run.ficheros[i].ruta) return false;
    return true;
}

} // namespace

void EscribeGeneracionDisco(const GeneracionDisco& generacion, RunDisco& run) {
    const bool continua = generacion.colectiva && run.presentador && mismosFicheros(generacion, run);
    std::vector<FicheroRun> nuevos;
    for (std::size_t i = 0; i < generacion.ficheros.size(); ++i) {
        const EscrituraDisco& escritura = generacion.ficheros[i];
        if (continua && !contenido(escritura.ruta))
            throw rt::Error(5, QStringLiteral("El fichero %1 de la presentación colectiva ya no está en el "
                                              "disco: no se ha grabado nada.")
                                   .arg(escritura.ruta));
        const QByteArray inicio = continua               ? run.ficheros[i].bytes
                                  : generacion.colectiva ? escritura.cabecera
                                                         : QByteArray();
        nuevos.push_back({escritura.ruta, inicio + escritura.cuerpo});
    }
    if (!continua && run.presentador && run.ruta() != generacion.ficheros.front().ruta) TerminaRunDisco(run);

    std::vector<std::optional<QByteArray>> antes;
    try {
        for (const FicheroRun& fichero : nuevos) {
            antes.push_back(contenido(fichero.ruta));
            EscribeFicheroHacienda(fichero.ruta, fichero.bytes);
        }
    } catch (const rt::Error&) {
        for (std::size_t i = 0; i < antes.size(); ++i) devuelve(nuevos[i].ruta, antes[i]);
        throw;
    }
    if (!continua) run = RunDisco{generacion.colectiva, 0, 0, {}};
    run.ficheros = std::move(nuevos);
    if (!generacion.colectiva) return;
    run.declarantes += generacion.declarantes;
    run.perceptores += generacion.perceptores;
}

bool TerminaRunDisco(RunDisco& run) {
    if (!run.presentador || run.ficheros.empty()) return false;
    const bool cuenta = run.declarantes > 0 && run.perceptores > 0;
    const QByteArray numeros = contadores(run.declarantes, run.perceptores);
    bool escritos = false;
    for (std::size_t i = 0; i < run.ficheros.size(); ++i) {
        FicheroRun& fichero = run.ficheros[i];
        const std::optional<QByteArray> hay = contenido(fichero.ruta);
        if (!hay) continue;
        const bool contados = i == 0 && cuenta;
        QByteArray destino = fichero.bytes;
        if (contados) destino.replace(InicioContadores, numeros.size(), numeros);
        if (*hay != destino) {
            // A file that differs from the run's only in its counters takes them in one step.
            QByteArray conNumeros = *hay;
            if (contados) conNumeros.replace(InicioContadores, numeros.size(), numeros);
            if (contados && conNumeros == destino)
                files::putBytes(fichero.ruta, InicioContadores, numeros);
            else
                EscribeFicheroHacienda(fichero.ruta, destino);
        }
        fichero.bytes = destino;
        escritos = escritos || contados;
    }
    return escritos;
}

QString ModeloDelFicheroDisco(const QString& ruta) {
    const std::optional<files::PosixFile> fichero = files::PosixFile::openIfPresent(files::findPath(ruta));
    if (!fichero) return {};
    const QByteArray inicio = fichero->readAt(0, 4);
    if (inicio.startsWith("415")) return QStringLiteral("415");
    for (const char* modelo : {"347", "180", "190"})
        if (inicio.mid(1, 3) == modelo) return QString::fromLatin1(modelo);
    return {};
}

} // namespace fiscarn
