#pragma once

#include "platform/system/processes.h"

#include <QMutex>
#include <QString>
#include <atomic>
#include <chrono>
#include <optional>

namespace copiant {

// A backup or a restore as the window follows it while it runs on a thread of its own: the step being
// taken and how many of the run's steps are done, the user's cancel, and how long the archiver may take.
class Marcha {
public:
    // From the run's thread: the steps there are, then each as it begins.
    void empieza(int pasos);
    void paso(const QString& texto);
    // Raises 18 once the user has cancelled: called between steps, as the archiver is killed on its own.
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

    // The wait of one archiver run over `bytes` of files: long enough for a slow disk, never for good.
    sys::ProcessTracker::Wait espera(qint64 bytes) const;
    // Another limit for every run (tests).
    void fijaLimite(std::chrono::milliseconds limite) { limite_ = limite; }

private:
    mutable QMutex mutex_;
    Estado estado_;
    std::atomic<bool> cancelada_{false};
    std::optional<std::chrono::milliseconds> limite_;
};

} // namespace copiant
