#pragma once

#include "main/app/menu_table.h"

#include <QStringList>

namespace app {

// The keystrokes that open the menu bar again on an entry, one request each: "%" and the menu's access
// letter, one "{DOWN}" first when another top-level caption shares the letter (the letter then only selects
// the menu), one "{DOWN}" per entry above it, and for a submenu entry "{RIGHT}" and the "{DOWN}" keys inside
// the submenu.
QStringList teclasRetorno(const PosicionMenu& posicion);

// Whether an entry queues its menu-return keystrokes once its work is done (the main program's own
// windows send theirs as they close; help and exit send none).
bool enviaTeclasAlVolver(Accion accion);

} // namespace app
