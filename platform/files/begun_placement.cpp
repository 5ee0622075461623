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

} // namespace

BegunPlacement begunPlacement(const QString& folder, const QString& work, const std::vector<NotedMove>& moves,
                              bool every) {
    BegunPlacement step;
    step.allTold = every;
    step.waiting = QDir(work).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const NotedMove& m : moves) {
        if (m.from.isEmpty()) {
            // A name that is gone tells a removal only in a note of the step's own.
            if (every && !nameTaken(folder + m.to)) {
                step.removed << m.to;
                step.begun = true;
            }
        } else if (nameTaken(work + m.from)) {
            if (!holds(work + m.from, m.digest)) step.changed << m.from;
            // Made in the note's order: no move after this one was.
            step.allTold = true;
        } else if (holds(folder + m.to, m.digest)) {
            step.placed << m.to;
            step.begun = true;
        } else if (every) {
            step.changed << m.to;
            step.begun = true;
        }
    }
    // A note that does not give every move cannot tell a work folder left before it from one it had begun
    // to empty: its files are told as what the step had still to place.
    if (!every && !step.waiting.isEmpty()) step.begun = true;
    return step;
}

QString toldOfFolder(const BegunPlacement& step, const QString& folder, const QString& work) {
    QStringList told;
    if (!step.placed.isEmpty())
        told << QStringLiteral("ese paso ya había puesto en %1 %2").arg(native(folder), listed(step.placed));
    if (!step.removed.isEmpty())
        told << QStringLiteral("había quitado de %1 %2").arg(native(folder), listed(step.removed));
    if (!step.allTold) told << QStringLiteral("su nota no dice qué otros ficheros había puesto ya");
    if (!step.waiting.isEmpty())
        told << QStringLiteral("le faltaban por poner %1, que siguen sin poner en %2")
                    .arg(listed(step.waiting), native(work));
    if (!step.changed.isEmpty())
        told << QStringLiteral("%1 ya no tienen lo que hizo").arg(listed(step.changed));
    QString sentence = told.join(QStringLiteral("; "));
    sentence[0] = sentence[0].toUpper();
    return sentence + QStringLiteral(". Los demás ficheros de %1 son de antes de él%2.")
                          .arg(native(folder), step.allTold ? QString() : QStringLiteral(" o suyos"));
}

QString toldOfDrive(const BegunPlacement& step, const QString& folder, const QStringList& archives,
                    const QString& work) {
    QStringList earlier;
    for (const QString& archive : archives)
        if (!step.placed.contains(archive) && !step.changed.contains(archive)) earlier << archive;
    QStringList told;
    told << (step.placed.isEmpty() ? QStringLiteral("no se sabe cuáles son de la que se detuvo")
                                   : QStringLiteral("de la que se detuvo, %1").arg(listed(step.placed)));
    if (!step.removed.isEmpty()) told << QStringLiteral("que había quitado %1").arg(listed(step.removed));
    if (!step.allTold) told << QStringLiteral("su nota no dice qué otras había puesto ya");
    if (!earlier.isEmpty())
        told << QStringLiteral("de una anterior%1, %2")
                    .arg(step.allTold ? QString() : QStringLiteral(" o de la que se detuvo"),
                         listed(earlier));
    QString sentence = QStringLiteral("Las copias de %1 son de dos copias de seguridad distintas: %2.")
                           .arg(native(folder), told.join(QStringLiteral("; ")));
    if (!step.waiting.isEmpty())
        sentence += QStringLiteral(" Las que le faltaban por poner están en %1: %2.")
                        .arg(native(work), listed(step.waiting));
    if (!step.changed.isEmpty())
        sentence += QStringLiteral(" %1 ya no tienen lo que hizo.").arg(listed(step.changed));
    return sentence;
}

} // namespace files
