#pragma once

#include "taxforms/modulo_fiscarn.h"

#include "platform/forms/ventana.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace dao {
class Recordset;
}

namespace fiscarn {
class ImprInte;
}

namespace fiscarn::prueba {

// The record window of a further tax form, which the system does not have, named as that window: it opens
// the paper listing window on its company over a copy of the table it keeps (on the index given), may give
// the key and the period, and lays the sheets out from a small table of places when the listing calls its
// Formato1: header item i at (20 i, 20) millimetres, body row r at (12 r, 40), none right-aligned.
class RegistroPrueba : public forms::Ventana {
public:
    RegistroPrueba(ModuloFiscarn& modulo, const QString& nombre, std::shared_ptr<dao::Recordset> tabla = {},
                   QString indice = {});

    // The listing window opened on company `empresa` (the range from it to it), `hojas` acting on it.
    void abreHojas(const QString& empresa, const std::function<void(ImprInte&)>& hojas);

    // What the window gives the key and period boxes before showing the listing window, and the boxes it
    // hides.
    QString clave;
    QString periodo;
    QList<int> ocultas;
    // The arguments of each call of Formato1, "-" for a call without one.
    QStringList formatos;

private:
    void formato1(const QString& formato);

    ModuloFiscarn& modulo_;
    std::shared_ptr<dao::Recordset> tabla_;
    QString indice_;
};

// Header item i's and body row r's places on the sheet of the stand-in layout.
inline double XCabecera(int i) { return 20.0 * i; }
inline constexpr double YCabecera = 20;
inline double XCuerpo(int r) { return 12.0 * r; }
inline constexpr double YCuerpo = 40;

} // namespace fiscarn::prueba
