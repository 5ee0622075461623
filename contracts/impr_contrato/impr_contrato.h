#pragma once

#include "contracts/impr_contrato/libreria_impr_contrato.h"
#include "general/ui/ventana_campos.h"

namespace mudral {

// ImprContrato, the print dialog of the contract, document, certificate and TA.2 windows: the printer and
// its font, the paper, for the company certificate the form kind, the copies and, for contract models,
// whether the basic copy prints too. Its print button prints the calling window by its name and leaves the
// dialog open; each opening starts from the general settings' printer and font.
class ImprContrato : public general::VentanaCampos {
    Q_OBJECT
public:
    ImprContrato(LibreriaImprContrato& libreria, general::SesionLibreria& sesion,
                 const forms::Ventana& llamador);

    // True when Text1(indice) is shown and empty: the user is told it must be given and the focus goes there.
    bool ValidaCampo(int indice);

protected:
    void onLoad() override;
    void onKeyDown(int& keyCode, int shift) override;

private:
    // The user is told Text1(indice) must be given, and the focus goes there.
    void pideCampo(int indice);
    void adaptaAlLlamador();
    void llenaImpresoras();
    void llenaFuentes();
    void teclaBasica(forms::EventArgs& a);
    void imprime();
    bool esTa2() const;
    QString marcaVersion() const;

    LibreriaImprContrato& libreria_;
    general::SesionLibreria& sesion_;
    const forms::Ventana& llamador_;
    // The Text1 box that had the focus last; 0 before any.
    int campoActual_ = 0;
};

} // namespace mudral
