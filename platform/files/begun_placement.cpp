#include "begun_placement.h"

#include "file_steps.h"
#include "step_note.h"

#include <QDir>

namespace files {
namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path.endsWith(u'/') ? path.chopped(1) : path);
}

QString listed(const QStringList& names) {
    return names.join(QStringLiteral(", "));
}

// The files `names`, each followed by `mark` when it is among `changed`: one that no longer holds what the
// step made.
QStringList marked(const QStringList& names, const QStringList& changed, const QString& mark) {
    QStringList all;
    for (const QString& name : names)
        all << (changed.contains(name) ? name + QStringLiteral(" (") + mark + u')' : name);
    return all;
}

} // namespace

BegunPlacement begunPlacement(const QString& folder, const QString& work, const std::vector<NotedMove>& moves,
                              bool every, bool skipped) {
    BegunPlacement step;
    step.waiting = QDir(work).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // Of a note that is not the step's own: whether a move still waiting was met, every line before it read
    // and borne out.
    bool waitingMet = false, borneOut = !skipped;
    for (const NotedMove& m : moves) {
        if (m.from.isEmpty()) {
            // A name that is gone tells a removal only in a note of the step's own.
            if (every && !nameTaken(folder + m.to)) {
                step.removed << m.to;
                step.begun = true;
            }
        } else if (nameTaken(work + m.from)) {
            if (!holds(work + m.from, m.digest)) step.waitingChanged << m.from;
            // Made in the note's order: no move after this one was.
            waitingMet = true;
        } else if (holds(folder + m.to, m.digest)) {
            step.placed << m.to;
            step.begun = true;
        } else if (every) {
            step.placedChanged << m.to;
            step.begun = true;
        } else if (!waitingMet) {
            borneOut = false;
        }
    }
    step.allTold = every || (waitingMet && borneOut);
    // A note that does not give every move cannot tell a work folder left before it from one it had begun
    // to empty: its files are told as what the step had still to place.
    if (!every && !step.waiting.isEmpty()) step.begun = true;
    return step;
}

QString toldOfFolder(const BegunPlacement& step, const QString& folder, const QString& work) {
    const QString changed = QStringLiteral("cambiado desde que lo hizo");
    const QStringList placed = marked(step.placed + step.placedChanged, step.placedChanged, changed);
    QStringList told;
    if (!placed.isEmpty())
        told << QStringLiteral("ese paso ya había puesto en %1 %2").arg(native(folder), listed(placed));
    if (!step.removed.isEmpty())
        told << QStringLiteral("había quitado de %1 %2").arg(native(folder), listed(step.removed));
    if (!step.allTold) told << QStringLiteral("su nota no dice qué otros ficheros había puesto ya");
    if (!step.waiting.isEmpty())
        told << QStringLiteral("le faltaban por poner %1, que siguen sin poner en %2")
                    .arg(listed(marked(step.waiting, step.waitingChanged, changed)), native(work));
    QString sentence = told.join(QStringLiteral("; "));
    sentence[0] = sentence[0].toUpper();
    return sentence + QStringLiteral(". Los demás ficheros de %1 son de antes de él%2.")
                          .arg(native(folder), step.allTold ? QString() : QStringLiteral(" o suyos"));
}

QString toldOfDrive(const BegunPlacement& step, const QString& folder, const QStringList& archives,
                    const QString& work) {
    const QString changed = QStringLiteral("cambiada desde que se hizo");
    const QStringList placed = marked(step.placed + step.placedChanged, step.placedChanged, changed);
    QStringList earlier;
    for (const QString& archive : archives)
        if (!step.placed.contains(archive) && !step.placedChanged.contains(archive)) earlier << archive;
    QStringList told;
    if (!placed.isEmpty()) told << QStringLiteral("de la que se detuvo, %1").arg(listed(placed));
    if (!step.removed.isEmpty()) told << QStringLiteral("que había quitado %1").arg(listed(step.removed));
    if (!step.allTold)
        told << (placed.isEmpty() ? QStringLiteral("no se sabe cuáles son de la que se detuvo")
                                  : QStringLiteral("su nota no dice qué otras había puesto ya"));
    if (!earlier.isEmpty())
        told << QStringLiteral("de una anterior%1, %2")
                    .arg(step.allTold ? QString() : QStringLiteral(" o de la que se detuvo"),
                         listed(earlier));
    QString sentence = QStringLiteral("Las copias de %1 son de dos copias de seguridad distintas: %2.")
                           .arg(native(folder), told.join(QStringLiteral("; ")));
    if (!step.waiting.isEmpty())
        sentence += QStringLiteral(" Las que le faltaban por poner están en %1: %2.")
                        .arg(native(work), listed(marked(step.waiting, step.waitingChanged, changed)));
    return sentence;
}

} // namespace files
