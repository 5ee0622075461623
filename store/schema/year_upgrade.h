#pragma once

#include "store/schema/slot_map.h"
#include "store/session/sesion.h"

namespace schema {

// Makes sure the year reference database of the working year holds its rate and contract tables, fills
// each that is empty from the shipped template of the year (the euro twins too, so that a euro company
// finds its rates), then makes sure the active company's four databases exist, opening their tables into
// their slots. Leaves MiBD on the year reference database. Shows no message of its own: an error that the
// routines it calls do not handle ends it.
void ActualizaBaseAnual(store::Sesion& s);

} // namespace schema
