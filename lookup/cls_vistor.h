#pragma once

#include "lookup/lookup_dialog.h"

namespace lookup {

// The payroll lookup dialog of the library Vistor.
inline constexpr const char* kClsVistorClassId = "{D47B59EF-5E91-4F70-A71D-390BD0C03046}";
inline constexpr const char* kClsVistorProgId = "Vistor.ClsVistor";

// Create it with com::CreateObject<lookup::ClsVistor>(kClsVistorClassId) for one lookup.
class ClsVistor : public LookupDialog {};

} // namespace lookup
