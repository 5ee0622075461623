#pragma once

#include "main/app/menu_table.h"

#include <QStringList>
#include <optional>

namespace app {

// The keystrokes that open the menu bar again on an entry, one request each: "%" and the menu's access
// letter, one "{DOWN}" first when another top-level caption shares the letter (the letter then only selects
// the menu), one "{DOWN}" per entry above it, and for a submenu entry "{RIGHT}" and the "{DOWN}" keys inside
// the submenu.
QStringList teclasRetorno(const PosicionMenu& posicion);

// Whether an entry queues its menu-return keystrokes once its work is done (the windows shown without
// waiting send theirs as they close; help and exit send none).
bool enviaTeclasAlVolver(Accion accion);

// Replays menu keystrokes on the menu bar as the window engine does: Alt and a letter opens the only
// top-level menu with that letter on its first entry, or only selects the first of several; "{DOWN}" opens
// a selected menu or moves to the next entry, "{RIGHT}" opens the highlighted submenu. The answer is the
// menu left open and its highlighted entry, or nothing when no menu is open.
std::optional<PosicionMenu> menuAbiertoPor(const QStringList& teclas);

} // namespace app
