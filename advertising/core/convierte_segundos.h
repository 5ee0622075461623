#pragma once

#include <QString>
#include <cstdint>

namespace publicidad {

// The idle wait given in seconds as "hh:mm:ss": "13:00:00" for 0 or less (no wait, which the component then
// does not watch for), and "59:59:59", the longest the text holds, for anything longer.
QString ConvierteSegundos(std::int32_t segundos);

} // namespace publicidad
