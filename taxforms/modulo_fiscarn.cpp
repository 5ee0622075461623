#include "taxforms/modulo_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"

namespace fiscarn {
namespace {

class ErroresEnCaja final : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override { general::MuestraError(error); }
};

} // namespace

ModuloFiscarn::ModuloFiscarn() {
    static ErroresEnCaja errores;
    sesion.avisos = &errores;
}

ModuloFiscarn& moduloFiscarn() {
    static ModuloFiscarn modulo;
    return modulo;
}

} // namespace fiscarn
