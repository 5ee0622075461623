#pragma once

#include "store/records/campo.h"
#include "store/schema/campo.h"

#include "general/core/fechas_nomina.h"

#include "platform/forms/field_source.h"
#include "platform/runtime/variant.h"

#include <QStringList>

namespace forms {
class Control;
}

// Parts of field-table rows that many windows' boxes share.
namespace general {

// A box's field in a configuration record.
inline forms::FieldSourcePtr enRegistro(files::Record& registro, const records::Campo& campo) {
    return forms::recordField(registro, campo.posicion, campo.ancho);
}

// A figure's field in a configuration record that keeps it with a decimal point ("15.00"): its box shows and
// takes it with the decimal comma, as every figure's box does.
forms::FieldSourcePtr enRegistroConPunto(files::Record& registro, const records::Campo& campo);

// A box's field in a table row that the window holds as texts, one per field by position; its width is the
// schema's.
forms::FieldSourcePtr enFila(QStringList& fila, const schema::Campo& campo);

// A date box typed as DDMMAA: entering it takes the slashes out, and a date typed into it, wherever the
// entering click left the caret, replaces the one it shows; leaving it, a blank box passes and anything
// else must be a date, shown as "dd/mm/yy" (otherwise the user is told, the box gets back what it held when
// it was entered and keeps the focus).
void EntraFecha(forms::Control& caja);
bool DejaFecha(forms::Control& caja);
// A date box that shows its year whole ("dd/mm/yyyy"), entered as DDMMAAAA: a birth date, left as
// ValidaFechaNacimiento takes it, so that a date left as it was shown keeps its century; any other (a
// signature's date), left as ValidaFechaConSiglo takes it.
void EntraFechaEntera(forms::Control& caja);
bool DejaFechaNacimiento(forms::Control& caja, const TopeNacimiento& tope);
bool DejaFechaConSiglo(forms::Control& caja);

} // namespace general
