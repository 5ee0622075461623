#pragma once

#include "store/session/sesion.h"

#include <QString>

namespace forms {
class Ventana;
}

// The module AsignaConsultas: what the agreement windows do right after a code lookup: the code cut out of
// the line chosen (`devuelto`, the lookup dialog's line) goes into the window's boxes Text1, the table of
// slot `ranura` sought on it. An error (a slot outside the array or empty, a window without those boxes) goes
// to the error box and ends the step; what was written before it stays.
namespace pactor {

// The situation lookup's line (a date, the situation, a further column): the situation into Text1(3), unless
// the table is empty; the table is left where the seek of month Text1(1), employee Text1(2) and situation
// puts it.
void AsignaSituacionLaboral(forms::Ventana& ventana, const store::Sesion& sesion, int ranura,
                            const QString& devuelto);

// The category lookup's line (the category's name, its code): the code into Text1(3), unless the table is
// empty, whether or not the agreement of Text1(1) has that category; the table is left where the seek of the
// agreement and the category puts it.
void AsignaCategoria(forms::Ventana& ventana, const store::Sesion& sesion, int ranura,
                     const QString& devuelto);

// The agreement lookup's line (the agreement's name, its code): the code and the name of the agreement's
// first line into Text1(1) and Text1(2). A code with no line on file is told, and the boxes keep what they
// hold.
void AsignaConvenio(forms::Ventana& ventana, const store::Sesion& sesion, int ranura,
                    const QString& devuelto);

} // namespace pactor
