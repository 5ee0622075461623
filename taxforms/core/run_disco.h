#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The diskette files of the tax forms, whatever the model: one company per diskette (the individual
// presentation) or a collective file begun with a presenter record and grown by several generations while the
// diskette window stays open, whose counters the exit step writes into that record. Each generation writes
// every file of the model whole: a failed one leaves every file as it was.
namespace fiscarn {

// A file as the run last wrote it.
struct FicheroRun {
    QString ruta;
    QByteArray bytes;
};

// One opening of the diskette window (PRIMERAVEZ, TOTRETENED, TOTPERCEPT): whether its collective file has
// been begun, the declarant records and the declared-person records written into it since, and each of its
// files (the main file first) as the run wrote it.
struct RunDisco {
    bool presentador = false;
    int declarantes = 0;
    int perceptores = 0;
    std::vector<FicheroRun> ficheros;

    // The main file of the run; empty before any generation.
    QString ruta() const { return ficheros.empty() ? QString() : ficheros.front().ruta; }
};

// One file of a generation, in the bytes of its file: what a new collective file begins with (the presenter
// record, the filer's carrier line) and what the generation adds.
struct EscrituraDisco {
    QString ruta;
    QByteArray cabecera;
    QByteArray cuerpo;
};

// One generation: its files, the main one first, and the records it counts.
struct GeneracionDisco {
    bool colectiva = false;
    std::vector<EscrituraDisco> ficheros;
    int declarantes = 0;
    int perceptores = 0;
};

// Writes a generation. An individual one, or the first of a collective run, replaces each file by its
// header (collective only) and its body; a later generation of the same run (same files) adds its bodies to
// the files as the run wrote them, refusing with 5 when one of them is gone from the diskette. A collective
// run that a generation moves to other files is finished first. Every file is written as a whole copy that
// takes its place in one step; when one fails, those already replaced are put back as they were, the run
// unchanged; a stop between two replacements leaves whole files, which the next generation rewrites. The
// run counts the generation once every file is in place.
void EscribeGeneracionDisco(const GeneracionDisco& generacion, RunDisco& run);

// The exit step: the numbers of declarants and of declared persons of a collective run written into
// positions 110-114 and 115-123 of its presenter record, when both are above zero and the main file is
// there, in one step; a file of the run that is there but no longer as the run wrote it (a generation that
// failed and could not be put back) is first written again whole. Answers whether the counters were written.
bool TerminaRunDisco(RunDisco& run);

// The model of a diskette file, told by its first record: "347", "180" or "190" (type first, then the
// model) or "415" (model first); empty for a missing file or any other.
QString ModeloDelFicheroDisco(const QString& ruta);

} // namespace fiscarn
