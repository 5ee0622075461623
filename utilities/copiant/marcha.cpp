#include "utilities/copiant/marcha.h"

namespace copiant {

sys::ProcessTracker::Wait Marcha::espera(qint64 bytes) const {
    using namespace std::chrono;
    // The archiver packs some 10 MB a second here; a tenth of that, and two minutes besides, is a run that
    // will not end.
    constexpr seconds Base{120};
    constexpr qint64 BytesPorSegundo = 1'000'000;
    return {limite_.value_or(duration_cast<milliseconds>(Base + seconds(bytes / BytesPorSegundo))),
            &cancelacion()};
}

} // namespace copiant
