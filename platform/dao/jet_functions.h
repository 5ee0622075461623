#pragma once

struct sqlite3;

namespace dao::detail {

// The engine's expression functions and operators as SQLite functions named jet_*: Like patterns, "&" and
// "+" on texts, Val, CDbl, Mid, Right, Trim, Format, dates... each with the runtime's rules. An error of the
// runtime inside a statement comes back as the same error.
void registerJetFunctions(sqlite3* db);

} // namespace dao::detail
