#pragma once

#include <QString>

namespace forms {
class TextBox;
}

namespace fiscarn {

// The period box of a periodicity takes the rule of its code (PeriodoAdmitido), which its filter makes as it is
// typed; a periodicity without a period leaves it as it is.
void ReglaDePeriodo(forms::TextBox& caja, const QString& periodicidad);
// The period filter on a key press of a period box: its text is rewritten only when the filter changes it; a
// key it swallows without a change is refused, and sounds, as the box has its rule.
void FiltraTeclaPeriodo(forms::TextBox& caja, int& keyAscii, const QString& periodicidad);

} // namespace fiscarn
