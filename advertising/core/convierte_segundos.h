#pragma once

#include <QString>
#include <cstdint>

namespace publicidad {

// The idle wait given in seconds as "hh:mm:ss": "13:00:00", which means no idle watch, for 0 or less, and
// "59:59:59", the longest the text holds, for anything longer.
QString ConvierteSegundos(std::int32_t segundos);

} // namespace publicidad
