#pragma once

#include "company/modulo_firmex.h"

#include "platform/forms/field_table.h"
#include "platform/forms/ventana.h"

#include <memory>

namespace firmex {

class EmpMa01;

// The change of a company's code: the company the company window shows, saved or not, is stored under the
// new code, its databases and payslip layout files take the new code, and it goes from the old one; all of it
// or, when a step fails, nothing. A code already on file, the current code or one that is not a number is
// refused.
class Cambio : public forms::Ventana {
    Q_OBJECT
public:
    Cambio(EmpMa01& empresa, SesionFirmex& sesion);
    ~Cambio() override;

protected:
    void onLoad() override;

private:
    QString nuevo() const;
    bool dejaCodigo();
    void acepta();
    void rechaza(const QString& aviso);

    EmpMa01& empresa_;
    SesionFirmex& sesion_;
    std::unique_ptr<forms::FieldTable> campos_;
};

} // namespace firmex
