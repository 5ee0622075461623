/*
 * Completes LookupDialogObject for the ClsVistor interface with the title, the payroll flavour and
 * the state that its lookups use.
 */
#pragma once

#include "lookup/cls_vistor.h"
#include "lookup/core/lookup_dialog_object.h"

namespace lookup {

class ClsVistorObject final : public LookupDialogObject<ClsVistor> {
protected:
    QString libraryTitle() const override { return QStringLiteral("Vistor"); }
    const LookupFlavour& flavour() const override { return kPayrollLookup; }
    LookupState& libraryState() const override;
};

} // namespace lookup
