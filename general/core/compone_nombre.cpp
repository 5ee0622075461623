/*
 * Builds one line from three name parts, giving up length in two steps: the second surname first,
 * then the given name.
 */
#include "general/core/compone_nombre.h"

#include "platform/runtime/text.h"

namespace general {
namespace {

constexpr int LargoNombre = 37;

} // namespace

QString ComponeNombre(QString& apellido1, QString& apellido2, QString& nombre) {
    apellido1 = rt::Trim(apellido1);
    apellido2 = rt::Trim(apellido2);
    nombre = rt::Trim(nombre);
    if (apellido1.isEmpty() && apellido2.isEmpty() && nombre.isEmpty()) return QString();

    // The sum leaves out the joining blank: surnames of 20 and 17 characters reach 37, and the
    // head becomes 20+1+3+1 = 25.
    const QString cabeza = apellido1.size() + apellido2.size() >= LargoNombre
                               ? apellido1 + QLatin1Char(' ') + apellido2.left(3) + QLatin1Char('.')
                               : apellido1 + QLatin1Char(' ') + apellido2;
    // The ", " is not counted either, so an uncut result can have 38 characters.
    if (cabeza.size() + nombre.size() < LargoNombre) return cabeza + QStringLiteral(", ") + nombre;

    QString iniciales = nombre.left(1) + QStringLiteral(". ");
    const qsizetype blanco = nombre.indexOf(' ');
    if (blanco >= 0) iniciales += nombre.mid(blanco + 1, 1) + QLatin1Char('.');
    return cabeza + QStringLiteral(", ") + iniciales;
}

} // namespace general
