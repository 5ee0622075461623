/*
 * Checks the contract frames twice over one table of expected rectangles: first the segments as
 * data, then the same frames drawn on a recording printer. The data test relies on the segments
 * coming in groups of four, in the order of the rectangles, while the order and direction within a
 * group are free. The drawing test looks at where the first line starts and at where the printer
 * is left for the next text.
 */
#include "modelo_prueba.h"

#include "contracts/impresion/marcos.h"

#include <QRect>
#include <QSet>

namespace modelo_prueba {
namespace {

using mudral::Marco;

using mudral::FinMarco;

// Both tests walk this table, so a frame without an entry is checked by neither. QRect counts its
// corners as inside: built from (20, 16) and (100, 38), it gives back 100 as right() and 38 as
// bottom(), though its width() is 81. The sides are therefore compared by edges, not by sizes.
const struct {
    Marco marco;
    QList<QRect> rectangulos; // (left, top)-(right, bottom) in mm, in drawing order
    FinMarco fin;
} Marcos[] = {
    {Marco::Recuadros,
     {QRect(QPoint(20, 16), QPoint(100, 38)), QRect(QPoint(24, 39), QPoint(140, 55)),
      QRect(QPoint(24, 57), QPoint(161, 90)), QRect(QPoint(24, 98), QPoint(161, 115))},
     FinMarco::LineaVacia},
    {Marco::Recuadros95,
     {QRect(QPoint(20, 16), QPoint(100, 40)), QRect(QPoint(24, 55), QPoint(110, 71)),
      QRect(QPoint(24, 72), QPoint(171, 105)), QRect(QPoint(24, 109), QPoint(161, 125))},
     FinMarco::NuevaPagina},
    {Marco::Recuadros21a,
     {QRect(QPoint(20, 20), QPoint(98, 45)), QRect(QPoint(48, 47), QPoint(160, 60)),
      QRect(QPoint(24, 60), QPoint(165, 91)), QRect(QPoint(24, 95), QPoint(165, 111))},
     FinMarco::NuevaPagina},
    {Marco::Recuadros39,
     {QRect(QPoint(20, 20), QPoint(100, 45)), QRect(QPoint(20, 50), QPoint(150, 77)),
      QRect(QPoint(20, 78), QPoint(160, 110)), QRect(QPoint(20, 112), QPoint(160, 145))},
     FinMarco::NuevaPagina},
    {Marco::Recuadros21b,
     {QRect(QPoint(20, 20), QPoint(90, 45)), QRect(QPoint(20, 55), QPoint(162, 68)),
      QRect(QPoint(20, 70), QPoint(162, 101)), QRect(QPoint(20, 105), QPoint(162, 121))},
     FinMarco::NuevaPagina},
    {Marco::RecuadrosProrroga,
     {QRect(QPoint(12, 17), QPoint(90, 38)), QRect(QPoint(20, 39), QPoint(130, 55)),
      QRect(QPoint(20, 57), QPoint(177, 90)), QRect(QPoint(20, 91), QPoint(195, 116))},
     FinMarco::Nada},
    {Marco::RecuadrosIncentivos,
     {QRect(QPoint(20, 22), QPoint(100, 42)), QRect(QPoint(24, 45), QPoint(140, 71)),
      QRect(QPoint(24, 73), QPoint(163, 105)), QRect(QPoint(24, 108), QPoint(163, 153))},
     FinMarco::NuevaPagina},
    {Marco::RecuadroCertificado, {QRect(QPoint(15, 195), QPoint(200, 255))}, FinMarco::Nada},
};

// Which side of the rectangle the segment is, in either direction; empty when it is none.
QString lado(const mudral::Segmento& s, const QRect& r) {
    // With the first rectangle of Recuadros, a segment from (100, 38) to (20, 38) is its lower
    // side, just as one from (20, 38) to (100, 38) is.
    const auto es = [&](int x1, int y1, int x2, int y2) {
        return (s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2) ||
               (s.x1 == x2 && s.y1 == y2 && s.x2 == x1 && s.y2 == y1);
    };
    if (es(r.left(), r.top(), r.right(), r.top())) return QStringLiteral("arriba");
    if (es(r.left(), r.bottom(), r.right(), r.bottom())) return QStringLiteral("abajo");
    if (es(r.left(), r.top(), r.left(), r.bottom())) return QStringLiteral("izquierda");
    if (es(r.right(), r.top(), r.right(), r.bottom())) return QStringLiteral("derecha");
    // The empty name still goes into the caller's set, which then differs from the four expected
    // names.
    return {};
}

TEST(Marcos, EveryFourSegmentsAreTheFourSidesOfOneRectangle) {
    for (const auto& m : Marcos) {
        const mudral::DibujoMarco& dibujo = mudral::dibujoMarco(m.marco);
        EXPECT_EQ(dibujo.fin, m.fin) << int(m.marco);
        // Fatal, because the loop below indexes the segments by this count: four rectangles need
        // 16 segments, the certificate's single one needs 4.
        ASSERT_EQ(dibujo.segmentos.size(), size_t(4 * m.rectangulos.size())) << int(m.marco);
        for (int r = 0; r < m.rectangulos.size(); ++r) {
            // A side drawn twice leaves fewer than four names in the set, so equality proves that
            // each side is there once. Rectangle 2 takes segments 8 to 11.
            QSet<QString> lados;
            for (int k = 0; k < 4; ++k)
                lados.insert(lado(dibujo.segmentos[size_t(4 * r + k)], m.rectangulos[r]));
            EXPECT_EQ(lados, QSet<QString>({"arriba", "abajo", "izquierda", "derecha"}))
                << int(m.marco) << " rectangle " << r;
        }
    }
}

// A new page, or the page left open: after an empty line, or at the end of the last segment.
TEST_F(ImpresionContratos, AFrameIsDrawnWhereItSaysAndEndsThePageOrLeavesItOpen) {
    for (const auto& m : Marcos) {
        dispositivo->clear();
        prn.setScaleMode(printer::ScaleMillimetres);
        impresora.DibujaMarco(m.marco);
        // Printed without giving a position, so the text shows where the frame left the printer.
        prn.Print({"despues"});
        prn.EndDoc();
        const printer::RecordedDocument& documento = dispositivo->documents().at(0);
        // When the frame ends its page the text opens a second one; otherwise frame and text share
        // the first.
        ASSERT_EQ(documento.pages.size(), m.fin == FinMarco::NuevaPagina ? 2 : 1) << int(m.marco);
        EXPECT_EQ(documento.pages.last().textList(), QStringList({"despues"})) << int(m.marco);
        const mudral::Segmento& ultimo = mudral::dibujoMarco(m.marco).segmentos.back();
        const double y = documento.pages.last().texts.at(0).yMm();
        // With no ending the text's top is level with the end of the last segment; after an empty
        // line it must be more than 1 mm lower. For a new page only the page count and the text
        // are checked.
        if (m.fin == FinMarco::Nada) {
            EXPECT_NEAR(y, ultimo.y2, 1e-6) << int(m.marco);
        } else if (m.fin == FinMarco::LineaVacia) {
            EXPECT_GT(y, ultimo.y2 + 1) << int(m.marco);
        }
        // Lines are recorded in twips and segments given in millimetres, hence the division. The
        // frame is looked for on the first page, even when the text went to the second.
        const printer::RecordedLine& primera = documento.pages.first().lines.at(0);
        const mudral::Segmento& s = mudral::dibujoMarco(m.marco).segmentos[0];
        EXPECT_NEAR(primera.from.x() / printer::TwipsPerMillimetre, s.x1, 1e-6);
        EXPECT_NEAR(primera.from.y() / printer::TwipsPerMillimetre, s.y1, 1e-6); // no vertical adjustment
    }
}

} // namespace
} // namespace modelo_prueba
