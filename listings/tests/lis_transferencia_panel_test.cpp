#include "entorno_relavo.h"

#include <QLabel>

namespace relavo::prueba {
namespace {

// How far apart the greys of two colours are, 0 to 255.
int contraste(const QColor& a, const QColor& b) {
    return std::abs(qGray(a.rgb()) - qGray(b.rgb()));
}

// While the disk panel is open the selection above it cannot be changed, and its captions still read: each
// caption's text stands out from the frame behind it as it does while the selection can be changed.
TEST_F(EntornoRelavo, TheSelectionsCaptionsReadWhileTheDiskPanelIsOpen) {
    auto v = abrePanelDisco("01", "02");
    ASSERT_TRUE(v->control("PanelDisco").Visible());
    ASSERT_FALSE(v->control("FrameDatos").Enabled());
    QWidget* datos = v->control("FrameDatos").widget();
    const QColor fondo = datos->palette().color(QPalette::Disabled, datos->backgroundRole());
    QList<QWidget*> rotulos;
    for (QLabel* rotulo : datos->findChildren<QLabel*>())
        if (rotulo->isVisible() && !rotulo->text().isEmpty()) rotulos << rotulo;
    ASSERT_EQ(rotulos.size(), 4);
    rotulos << v->control("Frame1", 0).widget(); // "Impresora", on the frame's border
    for (const QWidget* rotulo : rotulos) {
        const QColor texto = rotulo->palette().color(QPalette::Disabled, rotulo->foregroundRole());
        EXPECT_GE(contraste(texto, fondo), 80) << rotulo->objectName().toStdString();
    }
}

} // namespace
} // namespace relavo::prueba
