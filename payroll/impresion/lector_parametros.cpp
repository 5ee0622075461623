/*
 * Turns fixed-width slices of a layout text into millimetre positions and plain numbers. Each
 * public reader settles the blank entry first and passes the rest to lee, which throws when the
 * text is no number. Its message quotes the whole entry, not just the part that failed.
 */
#include "payroll/impresion/lector_parametros.h"

#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"

#include <QFileInfo>

namespace rendak {
namespace {

constexpr int NoCoincidenLosTipos = 13;

} // namespace

double LectorParametros::lee(const QString& parte, int p, int n) const {
    if (const std::optional<double> valor = rt::textToNumber(parte)) return *valor;
    throw rt::Error(
        NoCoincidenLosTipos,
        QStringLiteral("La parametrización %1 tiene en los caracteres %2 a %3 «%4», que no es una "
                       "posición CCC,LLL: corríjala en la parametrización de nóminas de la empresa.")
            .arg(QFileInfo(fichero_).fileName())
            .arg(p + 1)
            .arg(p + n)
            .arg(trozo(p, n)));
}

std::optional<Punto> LectorParametros::posicion(int p) const {
    const QString entrada = trozo(p, AnchoPosicion).trimmed();
    if (entrada.isEmpty()) return std::nullopt;
    // For "015,019" the two parts are "015" and "019", which skips the comma.
    return Punto{lee(entrada.left(3), p, AnchoPosicion), lee(entrada.right(3), p, AnchoPosicion)};
}

std::optional<Punto> LectorParametros::posicionConcepto(int p) const {
    constexpr int Columna = AnchoConcepto - AnchoPosicion;
    // Columna is 22 - 7 = 15 and Linea 19, both 0-based: three column digits and the comma lie
    // between them.
    constexpr int Linea = Columna + 4;
    if (blanco(p + Columna, AnchoPosicion)) return std::nullopt;
    return Punto{lee(trozo(p + Columna, 3), p, AnchoConcepto), lee(trozo(p + Linea, 3), p, AnchoConcepto)};
}

double LectorParametros::numero(const QString& parte, int p, int n) const {
    return parte.trimmed().isEmpty() ? 0 : lee(parte.trimmed(), p, n);
}

} // namespace rendak
