/*
 * Connects a text box to period rules that work on plain strings.
 */
#include "taxforms/periodo/caja_periodo.h"

#include "taxforms/core/firma_periodo.h"

#include "platform/forms/text_box.h"

namespace fiscarn {

void ReglaDePeriodo(forms::TextBox& caja, const QString& periodicidad) {
    // The rule holds its own copy of the periodicity, since the box can call it after this
    // function has returned.
    if (TienePeriodo(periodicidad))
        caja.SetCode([periodicidad](const QString& texto) { return PeriodoAdmitido(periodicidad, texto); });
}

void FiltraTeclaPeriodo(forms::TextBox& caja, int& keyAscii, const QString& periodicidad) {
    QString texto = caja.Text();
    FiltraTeclaPeriodo(texto, keyAscii, periodicidad);
    if (texto != caja.Text()) caja.SetText(texto);
}

} // namespace fiscarn
