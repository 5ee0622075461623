#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The diskette files of the tax forms, whatever the model: one company per diskette (the individual
// presentation) or a collective file begun with a presenter record and grown by several generations while the
// diskette window stays open, whose counters the exit step writes into that record. Each generation writes
// every file of the model whole and together: a failed one leaves every file as it was. A run writes only
// under the names it holds, and into a collective file only while it is still the file the run wrote.
namespace fiscarn {

class CerrojoDisco;

// A file as the run last wrote it.
struct FicheroRun {
    QString ruta;
    QByteArray bytes;
};

// One opening of the diskette window (PRIMERAVEZ, TOTRETENED, TOTPERCEPT): whether its collective file has
// been begun, the declarant records and the declared-person records written into it since, each of its
// files (the main file first) as the run wrote it, and the names of a collective run's files, held from its
// first generation until the run goes (CerrojoDisco), so that a second user is told they are in use.
struct RunDisco {
    bool presentador = false;
    int declarantes = 0;
    int perceptores = 0;
    std::vector<FicheroRun> ficheros;
    std::vector<std::shared_ptr<CerrojoDisco>> cerrojos;
    // The files as the run's last generation would have left them, while it has failed: one whose putting
    // back failed too is completed by the next opening, and is still the run's.
    std::vector<FicheroRun> intento;
    // The sentences that tell the notes of other steps that the run's steps found on the diskette and set
    // aside, until the window has told them.
    QStringList apartadas;

    // The main file of the run; empty before any generation.
    QString ruta() const { return ficheros.empty() ? QString() : ficheros.front().ruta; }
};

// One file of a generation, in the bytes of its file: what a new collective file begins with (the presenter
// record, the filer's carrier line) and what the generation adds; or a file the generation removes (the
// form-347 carrier file of a form-347 file that a form-415 file replaces).
struct EscrituraDisco {
    QString ruta;
    QByteArray cabecera;
    QByteArray cuerpo;
    bool quita = false;
};

// One generation: its files, the main one first, and the records it counts.
struct GeneracionDisco {
    bool colectiva = false;
    std::vector<EscrituraDisco> ficheros;
    int declarantes = 0;
    int perceptores = 0;
};

// Writes a generation. It first takes the names of its files, raising 70 naming the one another user holds,
// and completes what a stopped program left in their folder (CompletaDisco). An individual one, or the first
// of a collective run, replaces each file by its header (collective only) and its body; a later generation
// of the same run (same files) adds its bodies to the files as the run wrote them, refusing with 5 and a
// Spanish text, writing nothing, when one of them is gone from the diskette or is no longer the file the run
// wrote (another diskette, another program's file, another file of the same presenter): its whole content
// is compared, the presenter's counters aside. A collective run that a generation moves
// to other files is finished first. The files are put in place together (ReemplazaFicherosDisco), so a
// failure leaves every one as it was, the run unchanged. The run counts the generation once every file is
// in place; a collective one keeps the names until the run goes.
void EscribeGeneracionDisco(const GeneracionDisco& generacion, RunDisco& run);

// The exit step: the numbers of declarants and of declared persons of a collective run written into
// positions 110-114 and 115-123 of its presenter record, when both are above zero and the main file is
// there. A file of the run on the diskette that is no longer the one the run wrote refuses the step with 5
// and a Spanish text, nothing written; one as the run's failed last generation left it (its putting back
// failed too) is written again whole as the run wrote it, with the others, in one step. Answers whether the
// counters were written.
bool TerminaRunDisco(RunDisco& run);

// The names of the files the models write on the diskette, as masks: each model's file, its prefix and the
// year's four digits (form 190's "RT", form 180's "RTPA", forms 347's and 415's "OP"), and form 347's
// carrier file CART347. No note on the diskette makes any other file change.
const QStringList& FicherosDisco();

// What a stopped program left in a diskette folder: its temporaries, a replacement of several files half
// made (completed or undone, whoever left it), and the locks of names nobody holds. What another program
// still holds is left to it; a note that is not whole, names another file than FicherosDisco's, or no longer
// matches its files, is set aside. Returns the sentences that tell the notes set aside and the steps left.
QStringList CompletaDisco(const QString& carpeta);

// The model of a diskette file, told by its first record: "347", "180" or "190" (type first, then the
// model) or "415" (model first); empty for a missing file or any other.
QString ModeloDelFicheroDisco(const QString& ruta);

// Whether the form-347 carrier file at `caratula` belongs to the form-347 file at `principal`: both there
// and of one year, the four digits after the type and the model of their first records.
bool EsCaratulaDe(const QString& caratula, const QString& principal);

} // namespace fiscarn
