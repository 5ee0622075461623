#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace schema {

// A file of the data folder given another name of it; plain names.
struct Movimiento {
    QString desde;
    QString hasta;
    // Set aside: removed once the change is done, put back when it is undone.
    bool aparte = false;
};

// A change of files of the data folder that lands with one write elsewhere (rows of a database, a record):
// what the write changes from and to, and the files that move with it.
struct CambioFicheros {
    QString viejo;
    QString nuevo;
    std::vector<Movimiento> movimientos;
};

// A kind of change: the heading and the name of its note in the data folder, and what tells, after a stop,
// whether its write landed.
struct TipoCambio {
    QByteArray cabecera;
    QString nota;
    bool (*llego)(const QString& rutaDatos, const CambioFicheros& cambio);
};

// Runs the change, `escribe` making the write that lands it, so that all of it lands or none however the
// program stops. To be run under the data folder's lock, with the files chosen after CompletaCambio. A move
// whose new name is taken (in any letter case) raises 58 naming it before anything changes. The change is
// then written down in its note, made durable before the first move; the files move, `escribe` runs, and
// the files set aside go with the note. When a move or `escribe` fails, the change is completed as its
// write says: every file moved goes back when the write did not land, or takes its new name when it did;
// then the note goes and the failure is raised. A file that cannot be moved is named in the error raised,
// and the note stays for the next opening. A file set aside that cannot be removed raises 75 naming it, the
// change being done.
void EjecutaCambio(const TipoCambio& tipo, const QString& rutaDatos, const CambioFicheros& cambio,
                   const std::function<void()>& escribe);

// Completes the change of the kind whose note a stopped program left in the data folder, under the
// folder's lock, as its write says: when it landed, every file takes its new name and those set aside are
// removed; otherwise every file moved goes back. Then the note goes. Nothing without a note. A file that
// cannot be moved raises its error and the note stays. What has the note's name and is no whole note of the
// kind (files::readNoteAt; one cut short, or naming what is no plain file name of the data folder) is set
// aside (files::setNoteAside) and nothing of it is done: the sentence that tells it is returned, empty
// otherwise.
QString CompletaCambio(const TipoCambio& tipo, const QString& rutaDatos);

} // namespace schema
