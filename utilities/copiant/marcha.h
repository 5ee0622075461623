#pragma once

#include "general/core/marcha.h"

#include "platform/system/processes.h"

#include <chrono>
#include <optional>

namespace copiant {

// A backup or a restore as the window follows it, and how long the archiver may take.
class Marcha : public general::Marcha {
public:
    // The wait of one archiver run over `bytes` of files: long enough for a slow disk, never for good.
    sys::ProcessTracker::Wait espera(qint64 bytes) const;
    // Another limit for every run (tests).
    void fijaLimite(std::chrono::milliseconds limite) { limite_ = limite; }

private:
    std::optional<std::chrono::milliseconds> limite_;
};

} // namespace copiant
