#pragma once

#include "store/schema/slot_map.h"
#include "store/session/sesion.h"

namespace schema {

// Makes sure the year reference database of the working year holds its rate and contract tables with
// their indexes, fills each from the shipped template of the year in one transaction when it is empty or
// its fill was cut short (the euro twins too, so that a euro company finds its rates), then makes sure the
// active company's four databases exist, opening their tables into their slots; all of it under the data
// folder's lock. Leaves MiBD on the year reference database. Shows no message of its own: an error that
// the routines it calls do not handle ends it.
void ActualizaBaseAnual(store::Sesion& s);

} // namespace schema
