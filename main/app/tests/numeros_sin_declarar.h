#pragma once

#include <QStringList>

namespace forms {
class Ventana;
}

namespace app::prueba {

// The boxes of a window that stand by a caption naming a tax or social-security number (below it, or after
// it on its line, in its container) and are no part of a number the window declares, each as "«caption»
// Text1(i)"; every such box must be judged as its numbers are.
QStringList numerosSinDeclarar(const forms::Ventana& ventana);

} // namespace app::prueba
