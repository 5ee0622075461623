#pragma once

#include "general/ui/ventana_estandar.h"

#include <QStringList>

// A data window on the standard frame with every bar button: a key box that takes amounts, a name box, a
// date box typed as DDMMAA and a mark box. The buttons it is pressed through are written to `pulsados`.
class VentanaDemo : public general::VentanaEstandar {
public:
    VentanaDemo();

    QStringList pulsados;
};
