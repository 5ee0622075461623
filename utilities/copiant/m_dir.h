#pragma once

#include "platform/forms/ventana.h"

namespace copiant {

// The picker of the database to repair or compact: a file of any drive, chosen in the lists or typed.
class MDir : public forms::Ventana {
    Q_OBJECT
public:
    // `carpetaDatos`: the data folder, whose lock the operations take.
    explicit MDir(QString carpetaDatos, QWidget* parent = nullptr);

protected:
    void onLoad() override;

private:
    void unidadElegida();
    void carpetaElegida();
    void ficheroElegido();
    // Runs the repair or the compaction on the chosen path beside the window, behind a wait titled `titulo`
    // that takes the window's input, and says when it has ended, with what could not be read of a damaged
    // database; nothing for an empty path; a failure goes to the standard error box and the path stays. A
    // second start while one runs is ignored.
    void procesa(QStringList (*operacion)(const QString&, const QString&), const QString& titulo,
                 const QString& fin);

    QString carpetaDatos_;
};

} // namespace copiant
