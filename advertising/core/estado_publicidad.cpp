/*
 * Turns the runtime's current time into a QDateTime, exact to the second.
 */
#include "advertising/core/estado_publicidad.h"

#include "platform/runtime/dates.h"

namespace publicidad {

QDateTime AhoraRuntime() {
    const rt::DateParts p = rt::dateParts(rt::Now());
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second));
}

} // namespace publicidad
