/*
 * Splits a 622-character line into its fourteen fields, joins them again, and reads date and time
 * fields as values. One table of positions serves both directions, which keeps ConvierteLinea and
 * ComponeLinea in step. The fields stay text, blanks included, until FechaCampo or HoraCampo is
 * asked for a value; a field that does not fit gives nothing instead of an error.
 */
#include "advertising/core/linea_publicidad.h"

#include "platform/runtime/text.h"

namespace publicidad {
namespace {

// The fields' places in the line, counted from 0.
struct Tramo {
    int posicion;
    int ancho;
    QString lee(const QString& linea) const { return linea.mid(posicion, ancho); }
    // The field is brought to exactly `ancho` characters before it replaces as many. A shorter
    // text put in as it is would pull all later fields to the left.
    void pon(QString& linea, const QString& campo) const {
        linea.replace(posicion, ancho, campo.left(ancho).leftJustified(ancho, ' '));
    }
};

// The end of the last field, 372 + 250; a field added after it has to move this too.
constexpr int kLongitud = 622;
constexpr Tramo kClase{0, 2};
constexpr Tramo kImagen{2, 50};
constexpr Tramo kDireccion{52, 250};
constexpr Tramo kDuracion{302, 5};
constexpr Tramo kPausa{307, 5};
constexpr Tramo kTopeDia{312, 5};
constexpr Tramo kTopeTotal{317, 5};
constexpr Tramo kModo{322, 1};
constexpr Tramo kFechaDesde{323, 8};
constexpr Tramo kFechaHasta{331, 8};
// 339-343 are reserved.
constexpr Tramo kHoraDesde{344, 4};
constexpr Tramo kHoraHasta{348, 4};
constexpr Tramo kIdentificador{352, 20};
constexpr Tramo kTexto{372, 250};

// A number of digits only; nothing for a blank or anything else.
std::optional<int> Cifras(const QString& texto) {
    // Blanks around the digits are allowed, so " 9" reads 9, while a sign is refused. The callers
    // pass four characters at most, so toInt cannot overflow.
    const QString cifras = rt::Trim(texto);
    if (cifras.isEmpty()) return std::nullopt;
    for (QChar c : cifras)
        if (c < '0' || c > '9') return std::nullopt;
    return cifras.toInt();
}

} // namespace

LineaPublicidad ConvierteLinea(const QString& linea) {
    const QString l = linea.left(kLongitud).leftJustified(kLongitud, ' ');
    // The values follow the declaration order of the struct. They are all QString, so two of them
    // swapped would still compile.
    return {kClase.lee(l),         kImagen.lee(l),     kDireccion.lee(l), kDuracion.lee(l),
            kPausa.lee(l),         kTopeDia.lee(l),    kTopeTotal.lee(l), kModo.lee(l),
            kFechaDesde.lee(l),    kFechaHasta.lee(l), kHoraDesde.lee(l), kHoraHasta.lee(l),
            kIdentificador.lee(l), kTexto.lee(l)};
}

QString ComponeLinea(const LineaPublicidad& c) {
    // Starting from blanks also fills the reserved positions, so what a line held there does not
    // survive splitting and joining.
    QString l(kLongitud, ' ');
    kClase.pon(l, c.Clase);
    kImagen.pon(l, c.Imagen);
    kDireccion.pon(l, c.Direccion);
    kDuracion.pon(l, c.Duracion);
    kPausa.pon(l, c.Pausa);
    kTopeDia.pon(l, c.TopeDia);
    kTopeTotal.pon(l, c.TopeTotal);
    kModo.pon(l, c.Modo);
    kFechaDesde.pon(l, c.FechaDesde);
    kFechaHasta.pon(l, c.FechaHasta);
    kHoraDesde.pon(l, c.HoraDesde);
    kHoraHasta.pon(l, c.HoraHasta);
    kIdentificador.pon(l, c.Identificador);
    kTexto.pon(l, c.Texto);
    return l;
}

std::optional<QDate> FechaCampo(const QString& campo) {
    const auto dia = Cifras(campo.mid(0, 2));
    const auto mes = Cifras(campo.mid(2, 2));
    const auto anio = Cifras(campo.mid(4, 4));
    // Years below 100 are refused here, before QDate sees them. The day is left to isValid:
    // 29022024 passes, 29022023 does not.
    if (!dia || !mes || !anio || *anio < 100) return std::nullopt;
    const QDate fecha(*anio, *mes, *dia);
    return fecha.isValid() ? std::optional<QDate>(fecha) : std::nullopt;
}

std::optional<int> HoraCampo(const QString& campo) {
    const auto horas = Cifras(campo.left(2));
    const auto minutos = Cifras(campo.right(2));
    if (!horas || !minutos || *horas > 23 || *minutos > 59) return std::nullopt;
    // 0930 gives 9 * 3600 + 30 * 60 = 34200. The latest time accepted, 2359, gives 86340.
    return *horas * 3600 + *minutos * 60;
}

} // namespace publicidad
