#pragma once

#include <QMutex>
#include <QString>
#include <atomic>

namespace general {

// A run as the window follows it while it goes on a thread of its own (a backup, a compaction, a wait on the
// tax agency's program): the step being taken and how many of the run's steps are done, and the user's
// cancel.
class Marcha {
public:
    // From the run's thread: the steps there are, then each as it begins. Steps below zero: a run whose
    // length is not known (a program the user works in), which the bar only shows going on.
    void empieza(int pasos);
    void paso(const QString& texto);
    // Raises 18 once the user has cancelled: called between steps.
    void compruebaCancelada() const;

    // From the window's thread.
    struct Estado {
        QString texto;
        int hechos = 0;
        int pasos = 0;
    };
    Estado estado() const;
    void cancela() { cancelada_ = true; }
    bool cancelada() const { return cancelada_; }
    // What a wait on another program watches to kill it at once on a cancel.
    const std::atomic<bool>& cancelacion() const { return cancelada_; }

private:
    mutable QMutex mutex_;
    Estado estado_;
    std::atomic<bool> cancelada_{false};
};

} // namespace general
