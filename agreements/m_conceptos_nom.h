#pragma once

#include "agreements/ventana_clave.h"

namespace pactor {

// The catalogue of pay concepts ("MConceptosNom", over ConceptosNOM): a number from 1 to 250 with its normal
// and reduced text. A number on file shows its concept as its box is left, any other starts a new one; the
// numbers from 150 up are reserved and are never deleted. The listing shows the whole catalogue.
class MConceptosNom : public VentanaClave {
    Q_OBJECT
public:
    explicit MConceptosNom(SesionPactor& sesion);

    // The concept of the lookup line chosen (its text, two blanks, its number) into the boxes; a line that
    // names no concept on file, or none chosen, changes nothing.
    void AsignaConceptosNom(const QString& devuelto);

protected:
    bool compruebaAntesDeGrabar() override;
    bool puedeBorrar() override;
    bool hayClave() const override;
    void GeneraPendientes() override;

private:
    void dejaNumero();
    void consultaConceptos();
};

} // namespace pactor
