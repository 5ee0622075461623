#pragma once

#include <QString>

namespace forms {
class Control;
}
namespace store {
struct Sesion;
}

// The box of a company of this system, as the migration and the employee import windows take it.
namespace traspaso {

// The company of the row the companies table stands on, its code and its name, into the two boxes.
void MuestraEmpresaWindows(store::Sesion& sesion, forms::Control& codigo, forms::Control& nombre);

// The code box left: `propuesta` when it holds no number, then the company's name, or "Empresa Inexistente"
// when the companies table does not hold it.
void DejaEmpresaWindows(store::Sesion& sesion, forms::Control& codigo, forms::Control& nombre,
                        const QString& propuesta);

} // namespace traspaso
