#pragma once

#include "contracts/modelo/model_spec.h"

#include <QStringList>

namespace forms {
struct Layout;
}

namespace mudral {

// What is wrong in a model against its layout and its table, one line per fault (empty when the model is
// sound): boxes Text1(1..cajas) without gaps, each kept in a field of the table that holds its text or its
// date (the keys in the worker, situation and date fields, a document's date of edit in a text of 8); tags
// that the contract printer can read, whose page digit names the page panel holding the control; the key
// boxes and the screen captions untagged, hidden boxes tagged or not, and every other box and caption tagged;
// the pages one unbroken run of boxes each; the layout built on the model's frame; ten clause lines of 75
// characters one after another and the clause button, or neither; the boxes the payroll records fill outside
// the key, and none in a model without payroll data or with its own fill-in; the signature captions hidden.
QStringList faltasDelModelo(const ModelSpec& modelo);
// The same against the layout given, in place of the model's own.
QStringList faltasDelModelo(const ModelSpec& modelo, const forms::Layout& layout);

} // namespace mudral
