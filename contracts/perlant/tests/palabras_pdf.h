#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace perlant::prueba {

// A word of a PDF page as the standard text extractor places it, in millimetres from the page's top left.
struct Palabra {
    QString texto;
    QRectF caja;
};

// A page of a PDF file: its size and its words, in millimetres.
struct PaginaPdf {
    QSizeF tamano;
    QList<Palabra> palabras;
};

// The pages of a PDF file.
QList<PaginaPdf> paginasPdf(const QString& fichero);

} // namespace perlant::prueba
