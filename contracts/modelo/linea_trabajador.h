#pragma once

#include <QString>

namespace mudral {

// A worker chosen from the workers' list of the contract windows: his code, and his name as the documents
// write it.
struct TrabajadorElegido {
    QString codigo;
    QString nombre;
};

// The line the workers' list returns holds the code, then the first surname, the second surname and the
// given name, each right-aligned to its field's width, two blanks between the columns: each is read where the
// line puts it, whatever its length.
TrabajadorElegido trabajadorDeLinea(const QString& linea);

} // namespace mudral
