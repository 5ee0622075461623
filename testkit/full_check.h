#pragma once

#include <QString>

namespace testkit {

// Whether a database file passes SQLite's own full integrity check (every page of every tree, every row
// matched against each index of its table), read by SQLite alone with the engine's text order, and holds the
// engine's catalog: what a copy of it must pass to be archived.
bool passesFullCheck(const QString& file);

} // namespace testkit
