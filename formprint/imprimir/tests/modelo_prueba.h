#pragma once

#include "store/session/sesion.h"

#include "platform/forms/ventana.h"

#include <QList>

namespace tipral::prueba {

// A box of a stand-in return window: its index in Text1, its tag, alignment and MaxLength.
struct Caja {
    int indice;
    QString tag;
    int alineacion = 0;
    int maxLength = 0;
};

// The boxes of the stand-in return 110: the company's name (1), its code (4, the company number), the year
// (5, printed as "R"), the period (6) and the amount (7, right-aligned), each where its tag says.
const QList<Caja>& cajasModelo110();

// A return window as the tax-forms library's are one: its Text1 boxes and their tags from a table, and the
// public procedures the print run calls by name over the caller's tables. AsignaEmpresas puts the current
// company's name into box 1 and its code into box 4; AsignaModelo the return's field 4 into box 7.
// Formato1 to Formato15 of a fixed-layout page fill the position tables they are handed: box i at
// (10 + i, 20 + 2i).
class ModeloPrueba : public forms::Ventana {
public:
    ModeloPrueba(const QString& nombre, store::Sesion& tablas, int ranuraEmpresas, const QList<Caja>& cajas,
                 int ranuraModelo, int cabeceras = 0);

    // The procedures called, in order ("AsignaEmpresas", "Formato10", ...).
    QStringList llamadas;
};

} // namespace tipral::prueba
