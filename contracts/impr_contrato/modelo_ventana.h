#pragma once

#include "contracts/impresion/modelo_contrato.h"

namespace forms {
class Ventana;
} // namespace forms

namespace mudral {

// A window as the contract and official-form printers read it: its name, and the members of its control
// arrays found by name (in any case: some windows spell their box array "text1") and index, each read as it
// stands when the printer asks for it. Label1, Label2 and Cabe give their Caption, Font and Alignment; the
// boxes Text1 and Text4 their Text, MaxLength and Alignment; option2 and Check1 their Value. Count is the
// number of members.
class ModeloVentana : public ModeloContrato {
public:
    explicit ModeloVentana(const forms::Ventana& ventana) : ventana_(ventana) {}

    QString Name() const override;
    int Count(Matriz matriz) const override;
    std::optional<ControlContrato> Control(Matriz matriz, int indice) const override;

private:
    const forms::Ventana& ventana_;
};

} // namespace mudral
