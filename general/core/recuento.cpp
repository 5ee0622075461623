/*
 * Puts a count before its noun; -1 takes the plural too.
 */
#include "general/core/recuento.h"

namespace general {

QString Cuenta(int n, const QString& una, const QString& varias) {
    return QString::number(n) + u' ' + (n == 1 ? una : varias);
}

} // namespace general
