#pragma once

#include <QIcon>

namespace app {

// The browser window's loading animation, the window's icon while a page loads: image `numero`, 1 to 8, of
// a ring of eight dots in which the dark one goes round a step at a time.
const QIcon& imagenCarga(int numero);

} // namespace app
