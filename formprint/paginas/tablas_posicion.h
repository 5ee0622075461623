#pragma once

#include "platform/runtime/variant.h"

#include <QList>
#include <QString>

namespace tipral {

// A two-dimensional array of texts indexed (item, attribute), each from 0, as a layout method sizes it.
// Reading or writing outside its bounds, or before it is sized, raises 9.
class MatrizTextos {
public:
    // ReDim (0 To ultimoItem, 0 To ultimoAtributo): every text empty.
    void ReDim(int ultimoItem, int ultimoAtributo);
    QString& operator()(int item, int atributo);
    const QString& operator()(int item, int atributo) const;

private:
    qsizetype celda(int item, int atributo) const;

    int items_ = 0;
    int atributos_ = 0;
    QList<QString> textos_;
};

// The position tables of the fixed-layout printers, filled by the page window's layout methods (Formato1 to
// Formato15) and only read by the printers: in MatrizPosiciones one item per Text1 box slot, in
// MatrizCabeceras caption i of Cabe as item i + 1; attribute 1 is x and attribute 2 is y, millimetres from
// the sheet's left and top edges as decimal texts. A layout method is handed the tables as its one argument.
struct TablasPosicion : rt::Object {
    MatrizTextos MatrizPosiciones;
    MatrizTextos MatrizCabeceras;
};

} // namespace tipral
