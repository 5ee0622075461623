/*
 * Writes generations of diskette files and, for a collective run, the totals in its presenter
 * record. A generation takes its locks, completes what is left in the folder, checks the disk
 * against the bytes kept in RunDisco, and then hands all the new contents to
 * ReemplazaFicherosDisco in one call. RunDisco is the state shared by writing and finishing: its
 * ficheros hold what the disk should contain and its intento what a failed generation would have
 * left. The run's files and counts change only after the replacement returns, so an error raised
 * there keeps the earlier ones.
 */
#include "taxforms/core/run_disco.h"

#include "taxforms/core/cerrojo_disco.h"
#include "taxforms/core/reemplazo_disco.h"

#include "platform/files/file_steps.h"
#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"
#include "platform/files/record_file.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>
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
    // rightJustified pads but does not cut, hence the final right(): with a width of 5, 7 gives
    // "00007" and 123456 gives "23456".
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

// The file's bytes with the presenter record's counters blanked: what the exit step writes aside.
QByteArray sinContadores(QByteArray bytes) {
    // A file shorter than 123 bytes has no complete counter field and is returned unchanged, since
    // replacing there would alter its length.
    if (bytes.size() >= InicioContadores + AnchoDeclarantes + AnchoPerceptores)
        bytes.replace(InicioContadores, AnchoDeclarantes + AnchoPerceptores,
                      QByteArray(AnchoDeclarantes + AnchoPerceptores, ' '));
    return bytes;
}

// Whether the bytes on the diskette are a file as the run wrote it: the main file's counters aside, and as
// it last wrote it or as its failed last generation would have.
bool esDelRun(const QByteArray& hay, const FicheroRun& fichero, bool principal, const RunDisco& run) {
    // Sizes are compared first because blanking the counters must not hide a difference in length;
    // only the main file is allowed different counters.
    const auto igual = [&](const QByteArray& suyo) {
        return hay == suyo ||
               (principal && hay.size() == suyo.size() && sinContadores(hay) == sinContadores(suyo));
    };
    if (igual(fichero.bytes)) return true;
    // A generation that raised may still have reached the disk, so its bytes are accepted as the
    // run's too.
    for (const FicheroRun& intento : run.intento)
        if (intento.ruta == fichero.ruta && igual(intento.bytes)) return true;
    return false;
}

[[noreturn]] void rechazaAjeno(const QString& ruta) {
    throw rt::Error(
        5, QStringLiteral("El fichero %1 ya no es el que ha grabado esta presentación colectiva: el "
                          "disco se ha cambiado o el fichero es otro, de este o de otro programa. No se "
                          "ha grabado nada.")
               .arg(QDir::toNativeSeparators(ruta)));
}

// The run's files on the diskette, each as it is there now (none for one gone), every one there a file of
// the run.
std::vector<std::optional<QByteArray>> ficherosDelRun(const RunDisco& run) {
    std::vector<std::optional<QByteArray>> hay;
    // Results keep the order of run.ficheros, so callers can use one index for both; index 0 is
    // the main file.
    for (std::size_t i = 0; i < run.ficheros.size(); ++i) {
        hay.push_back(contenido(run.ficheros[i].ruta));
        if (hay.back() && !esDelRun(*hay.back(), run.ficheros[i], i == 0, run))
            rechazaAjeno(run.ficheros[i].ruta);
    }
    return hay;
}

// The files a generation writes, not those it removes.
std::vector<const EscrituraDisco*> escritos(const GeneracionDisco& generacion) {
    // The pointers refer to elements of `generacion`, which must outlive the returned vector.
    std::vector<const EscrituraDisco*> ficheros;
    for (const EscrituraDisco& e : generacion.ficheros)
        if (!e.quita) ficheros.push_back(&e);
    return ficheros;
}

bool mismosFicheros(const std::vector<const EscrituraDisco*>& ficheros, const RunDisco& run) {
    if (ficheros.size() != run.ficheros.size()) return false;
    for (std::size_t i = 0; i < run.ficheros.size(); ++i)
        if (ficheros[i]->ruta != run.ficheros[i].ruta) return false;
    return true;
}

QString carpetaDe(const QString& ruta) {
    return QFileInfo(ruta).absolutePath();
}

} // namespace

void EscribeGeneracionDisco(const GeneracionDisco& generacion, RunDisco& run) {
    // Names are taken before anything is read or completed. These locks go when the function
    // returns or raises, except those a collective run keeps at the end.
    std::vector<std::shared_ptr<CerrojoDisco>> cerrojos;
    for (const EscrituraDisco& e : generacion.ficheros)
        cerrojos.push_back(std::make_shared<CerrojoDisco>(e.ruta));
    run.apartadas += CompletaDisco(carpetaDe(generacion.ficheros.front().ruta));

    const std::vector<const EscrituraDisco*> ficheros = escritos(generacion);
    // Paths must match in number and order; that lets the same index serve run.ficheros and the
    // written files below. Otherwise the generation begins its files anew.
    const bool continua = generacion.colectiva && run.presentador && mismosFicheros(ficheros, run);
    if (continua) {
        const std::vector<std::optional<QByteArray>> hay = ficherosDelRun(run);
        for (std::size_t i = 0; i < hay.size(); ++i)
            if (!hay[i])
                throw rt::Error(5,
                                QStringLiteral("El fichero %1 de la presentación colectiva ya no está en el "
                                               "disco: no se ha grabado nada.")
                                    .arg(QDir::toNativeSeparators(run.ficheros[i].ruta)));
    }
    std::vector<FicheroRun> nuevos;
    std::vector<FicheroDisco> pasos;
    for (const EscrituraDisco& e : generacion.ficheros) {
        if (e.quita) {
            pasos.push_back({e.ruta, std::nullopt});
            continue;
        }
        // The index counts written files only, since a removed file adds nothing to `nuevos`. With
        // the second of three entries removed, the third has index 1.
        const std::size_t i = nuevos.size();
        const QByteArray inicio = continua               ? run.ficheros[i].bytes
                                  : generacion.colectiva ? e.cabecera
                                                         : QByteArray();
        nuevos.push_back({e.ruta, inicio + e.cuerpo});
        pasos.push_back({e.ruta, nuevos.back().bytes});
    }
    // This must come before run.intento and run.ficheros are overwritten, because finishing
    // compares the disk with both. If it raises, nothing of the new generation has been written.
    if (!continua && run.presentador && run.ruta() != nuevos.front().ruta) TerminaRunDisco(run);

    // Recorded before the replacement so that, if that raises, the next check recognises either
    // the old bytes or these.
    run.intento = nuevos;
    ReemplazaFicherosDisco(pasos);
    // Starting over resets the counts and drops the previous locks, but carries over the sentences
    // in apartadas that are still to be told.
    if (!continua) run = RunDisco{generacion.colectiva, 0, 0, {}, {}, {}, run.apartadas};
    run.intento.clear();
    run.ficheros = std::move(nuevos);
    if (!generacion.colectiva) return;
    // The names of the files the run goes on writing; a file removed is no longer the run's.
    run.cerrojos.clear();
    // `cerrojos` has one entry for each file of the generation, removed ones included, so it is
    // indexed by generacion.ficheros and not by `nuevos`.
    for (std::size_t i = 0; i < generacion.ficheros.size(); ++i)
        if (!generacion.ficheros[i].quita) run.cerrojos.push_back(cerrojos[i]);
    run.declarantes += generacion.declarantes;
    run.perceptores += generacion.perceptores;
}

bool TerminaRunDisco(RunDisco& run) {
    // An individual run, or one without files, has no counters to write.
    if (!run.presentador || run.ficheros.empty()) return false;
    run.apartadas += CompletaDisco(carpetaDe(run.ruta()));
    const std::vector<std::optional<QByteArray>> hay = ficherosDelRun(run);
    const bool cuenta = run.declarantes > 0 && run.perceptores > 0 && hay.front();
    const QByteArray numeros = contadores(run.declarantes, run.perceptores);
    std::vector<QByteArray> destinos;
    std::vector<FicheroDisco> enteros;
    bool soloNumeros = false;
    for (std::size_t i = 0; i < run.ficheros.size(); ++i) {
        destinos.push_back(run.ficheros[i].bytes);
        if (i == 0 && cuenta) destinos.back().replace(InicioContadores, numeros.size(), numeros);
        // A missing file is not created again, and one already holding its final bytes is not
        // rewritten, so repeating this step on an unchanged diskette writes nothing.
        if (!hay[i] || *hay[i] == destinos.back()) continue;
        // A file that differs from the run's only in its counters takes them in place.
        QByteArray conNumeros = *hay[i];
        if (i == 0 && cuenta) conNumeros.replace(InicioContadores, numeros.size(), numeros);
        if (i == 0 && cuenta && conNumeros == destinos.back())
            soloNumeros = true;
        else
            enteros.push_back({run.ficheros[i].ruta, destinos.back()});
    }
    // With only the counters to change, 14 bytes are written at offset 109. If another file must
    // be rewritten, the main one joins it whole, so that both change in one step.
    if (soloNumeros && enteros.empty())
        files::putBytes(run.ruta(), InicioContadores, numeros);
    else if (soloNumeros)
        enteros.insert(enteros.begin(), {run.ruta(), destinos.front()});
    ReemplazaFicherosDisco(enteros);
    // The remembered bytes now include the counters, so a later generation appends to exactly what
    // is on the disk. A missing file keeps its former bytes.
    for (std::size_t i = 0; i < run.ficheros.size(); ++i)
        if (hay[i]) run.ficheros[i].bytes = destinos[i];
    run.intento.clear();
    return cuenta;
}

const QStringList& FicherosDisco() {
    static const QStringList mascaras{QStringLiteral("RT[0-9][0-9][0-9][0-9]"),
                                      QStringLiteral("RTPA[0-9][0-9][0-9][0-9]"),
                                      QStringLiteral("OP[0-9][0-9][0-9][0-9]"), QStringLiteral("CART347")};
    return mascaras;
}

QStringList CompletaDisco(const QString& carpeta) {
    if (!QFileInfo(carpeta).isDir()) return {};
    // Abandoned locks are removed last, after the pending replacements have been dealt with.
    files::PosixFile::removeAbandoned(carpeta);
    QStringList apartadas = CompletaReemplazosDisco(carpeta, FicherosDisco());
    CerrojoDisco::quitaAbandonados(carpeta);
    return apartadas;
}

QString ModeloDelFicheroDisco(const QString& ruta) {
    const std::optional<files::PosixFile> fichero = files::PosixFile::openIfPresent(files::findPath(ruta));
    if (!fichero) return {};
    // Four bytes are enough for either layout: "1347" gives "347" from its second character, while
    // "415" is matched at the start.
    const QByteArray inicio = fichero->readAt(0, 4);
    if (inicio.startsWith("415")) return QStringLiteral("415");
    for (const char* modelo : {"347", "180", "190"})
        if (inicio.mid(1, 3) == modelo) return QString::fromLatin1(modelo);
    return {};
}

bool EsCaratulaDe(const QString& caratula, const QString& principal) {
    const auto ejercicio = [](const QString& ruta) -> std::optional<QByteArray> {
        const std::optional<QByteArray> bytes = contenido(ruta);
        if (!bytes || bytes->size() < 8 || bytes->mid(1, 3) != "347") return std::nullopt;
        return bytes->mid(4, 4);
    };
    // Testing `suyo` first matters: two absent years would compare equal and pair files that are
    // missing or of another model. From "13472000" the year taken is "2000".
    const std::optional<QByteArray> suyo = ejercicio(principal);
    return suyo && ejercicio(caratula) == suyo;
}

} // namespace fiscarn
