#pragma once

#include "taxforms/cajas_ventana.h"
#include "taxforms/certificados/anexos_certificado.h"

#include "contracts/impr_contrato/modelo_ventana.h"

#include "platform/forms/ventana.h"

namespace fiscarn {

// The layout window of a certificate annex (MCReNAn1, MCReNAn2, MCReNAn3): page description and data
// carrier at once. Its labels Label1 hold the certificate's wording, its boxes Text1 one payee's data, and
// the tag of each the position at which it prints. Never shown: the run loads it hidden, fills its boxes
// through `cajas()` (DatoExiste, BorraModelo and AsignaEmpresa read and write them) and the page printer
// reads it through `modelo()`.
class ModeloCertificado : public forms::Ventana {
public:
    explicit ModeloCertificado(Anexo anexo);

    const DisenoAnexo& diseno() const { return diseno_; }
    VentanaModelo& cajas() { return cajas_; }
    const mudral::ModeloContrato& modelo() const { return modelo_; }
    // The label that names the certificates' year.
    void SetEjercicio(const QString& caption);

private:
    const DisenoAnexo& diseno_;
    CajasVentana cajas_{*this};
    mudral::ModeloVentana modelo_{*this};
};

} // namespace fiscarn
