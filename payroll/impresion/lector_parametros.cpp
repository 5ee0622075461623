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
    return Punto{lee(entrada.left(3), p, AnchoPosicion), lee(entrada.right(3), p, AnchoPosicion)};
}

Punto LectorParametros::posicionObligada(int p, const QString& que) const {
    if (const std::optional<Punto> punto = posicion(p)) return *punto;
    throw rt::Error(NoCoincidenLosTipos,
                    QStringLiteral("La parametrización %1 no da la posición de %2 (caracteres %3 a %4): "
                                   "complétela en la parametrización de nóminas de la empresa.")
                        .arg(QFileInfo(fichero_).fileName(), que)
                        .arg(p + 1)
                        .arg(p + AnchoPosicion));
}

Punto LectorParametros::posicionConcepto(int p) const {
    constexpr int Columna = 15;
    constexpr int Linea = 19;
    return {lee(trozo(p + Columna, 3), p, 22), lee(trozo(p + Linea, 3), p, 22)};
}

double LectorParametros::numero(const QString& parte, int p, int n) const {
    return parte.trimmed().isEmpty() ? 0 : lee(parte.trimmed(), p, n);
}

} // namespace rendak
