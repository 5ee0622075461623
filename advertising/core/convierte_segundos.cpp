/*
 * Formats a wait in seconds as text of fixed width.
 */
#include "advertising/core/convierte_segundos.h"

#include <algorithm>

namespace publicidad {

QString ConvierteSegundos(std::int32_t segundos) {
    if (segundos <= 0) return QStringLiteral("13:00:00");
    constexpr std::int32_t kMaximo = 59 * 3600 + 59 * 60 + 59;
    // 3725 gives "01:02:05"; 216000 is cut to 215999 and gives "59:59:59".
    const std::int32_t s = std::min(segundos, kMaximo);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QChar('0'))
        .arg(s / 60 % 60, 2, 10, QChar('0'))
        .arg(s % 60, 2, 10, QChar('0'));
}

} // namespace publicidad
