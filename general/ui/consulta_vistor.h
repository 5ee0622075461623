#pragma once

#include "platform/forms/ventana.h"
#include "platform/runtime/variant.h"
#include "store/schema/campo.h"
#include "store/session/sesion.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace general {

// A column of a line of the payroll lookup dialog: the field's number in two digits, then how the column
// is laid out ('0' left-aligned, '1' right-aligned, '2' a date).
rt::Variant ColumnaConsulta(const schema::Campo& campo, char disposicion);

// The payroll lookup dialog over the rows of `sql` (its "?" bound to `parametros`) in the database file
// `fichero`, listed in query order (`orden` 0) or sorted (1): the line chosen, empty when none was. The
// dialog is handed the caller's database handle and tables, which it keeps.
QString ConsultaTabla(store::BaseDatos& base, const session::RecordsetArray& tablas, std::int16_t orden,
                      const std::vector<rt::Variant>& columnas, const QString& sql, const QString& fichero,
                      const QString& titulo, const std::vector<rt::Variant>& parametros = {});
// The same, handed the session's working handle and tables.
QString ConsultaTabla(store::Sesion& sesion, std::int16_t orden, const std::vector<rt::Variant>& columnas,
                      const QString& sql, const QString& fichero, const QString& titulo,
                      const std::vector<rt::Variant>& parametros = {});

// The payroll lookup dialog over ready-made lines: the line chosen, empty when none was.
QString ConsultaLineas(std::int16_t orden, const std::vector<rt::Variant>& lineas, const QString& titulo);

// Runs a window's lookup under the hourglass; an error it raises goes to the error box.
void ConReloj(forms::Ventana& ventana, const std::function<void()>& consulta);

} // namespace general
