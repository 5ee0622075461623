#pragma once

#include "platform/files/record.h"

#include <QString>

namespace records {

// One fixed-width text field of a configuration record. `posicion` counts from 0, as byte offsets do; some
// routines of the original count from 1 (Mid$), and `primeraPosicion` gives that number.
struct Campo {
    int posicion;
    int ancho;

    constexpr int primeraPosicion() const { return posicion + 1; }
    constexpr int fin() const { return posicion + ancho; }

    // The field's text, trailing blanks included.
    QString lee(const files::Record& registro) const { return registro.field(posicion, ancho); }
    // Puts the text in, cut to the width or padded with blanks.
    void graba(files::Record& registro, const QString& texto) const {
        registro.setField(posicion, ancho, texto);
    }
};

} // namespace records
