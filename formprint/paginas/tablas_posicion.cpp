/*
 * Keeps a two-dimensional table of texts in one flat list. Sizing sets both extents and empties
 * the texts, and both index operators go through one bounds check.
 */
#include "formprint/paginas/tablas_posicion.h"

#include "platform/runtime/error.h"

namespace tipral {
namespace {

constexpr int SubscriptOutOfRange = 9;

} // namespace

void MatrizTextos::ReDim(int ultimoItem, int ultimoAtributo) {
    if (ultimoItem < 0 || ultimoAtributo < 0) rt::raise(SubscriptOutOfRange);
    items_ = ultimoItem + 1;
    atributos_ = ultimoAtributo + 1;
    textos_ = QList<QString>(qsizetype(items_) * atributos_);
}

qsizetype MatrizTextos::celda(int item, int atributo) const {
    if (item < 0 || item >= items_ || atributo < 0 || atributo >= atributos_) rt::raise(SubscriptOutOfRange);
    // Row by row: with attributes 0 to 2, item 3 attribute 1 is cell 3 * 3 + 1 = 10.
    return qsizetype(item) * atributos_ + atributo;
}

QString& MatrizTextos::operator()(int item, int atributo) {
    return textos_[celda(item, atributo)];
}

const QString& MatrizTextos::operator()(int item, int atributo) const {
    return textos_[celda(item, atributo)];
}

} // namespace tipral
