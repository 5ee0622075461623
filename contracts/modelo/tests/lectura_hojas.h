#pragma once

#include "contracts/modelo/ventana_contrato.h"
#include "store/session/sesion.h"

#include "platform/printer/recording_printer.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace mudral::prueba {

// What stops printed sheets from being read, one line each: a text drawn over another, a frame's line
// through or along a text's letters, a text or a line less than 5 mm inside any edge of its sheet (what a
// common printer prints of it), a text running past its right edge, a currency word of pesetas on the
// sheets of a company in euros. Nothing when the sheets read whole.
QStringList faltasDeLectura(const QList<printer::RecordedPage>& hojas, bool euros);
// The texts of a sheet whose letters a frame's line runs through or touches.
QStringList atravesados(const printer::RecordedPage& hoja);

// Opens a model's window, shown, over the module state of the test.
using AbreModelo = std::function<std::unique_ptr<VentanaContrato>(const ModelSpec&)>;

// Every model of `modelos` as a user prints it for a company in euros: worker 00012 typed (and a start date
// where the model's third box is one), the options of each group chosen in turn, every check box ticked and
// every other box holding a short value, then each print its dialog offers (every paper and form kind, with
// the basic copy and without where it is offered), one copy on the recording printer: each print's sheets
// read whole (faltasDeLectura) and every caption prints where its tag puts it, none moved along its line by
// another its tag put it over; a failure names the model and the print.
void cadaHojaSeLee(store::Sesion& estado, const std::vector<const ModelSpec*>& modelos,
                   const AbreModelo& abre);

} // namespace mudral::prueba
