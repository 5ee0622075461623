#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace publicidad {

// One line of the banner data file once unscrambled: 622 characters of fixed-width fields.
struct LineaPublicidad {
    QString Clase; // "01" a link of the link bar, "02" a banner
    QString Imagen;
    QString Direccion;
    QString Duracion;
    QString Pausa;
    QString TopeDia;
    QString TopeTotal;
    QString Modo; // "f" fixed, "r" rotating, in either case
    QString FechaDesde;
    QString FechaHasta;
    QString HoraDesde;
    QString HoraHasta;
    QString Identificador;
    QString Texto;
};

// Splits the line by position; a shorter line reads as filled with blanks, characters after the 622nd are
// ignored.
LineaPublicidad ConvierteLinea(const QString& linea);

// The line of the fields, each cut or padded with blanks to its width: what ConvierteLinea splits.
QString ComponeLinea(const LineaPublicidad& linea);

// A date field "ddmmyyyy": nothing when it is no calendar date (blank, not digits, 31 February).
std::optional<QDate> FechaCampo(const QString& campo);
// A time field "hhmm" (hours from its first two characters, minutes from its last two) as seconds from
// midnight: nothing when it is no time of day.
std::optional<int> HoraCampo(const QString& campo);

} // namespace publicidad
