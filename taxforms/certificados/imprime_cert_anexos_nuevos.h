#pragma once

#include "taxforms/certificados/anexos_certificado.h"

#include "general/ui/banner.h"

#include "platform/forms/field_table.h"
#include "platform/forms/ventana.h"

#include <array>
#include <memory>

namespace fiscarn {

class ModeloCertificado;
struct ModuloFiscarn;
struct PeticionCertificados;

// The certificate print window: which certificates of withholdings to print (companies, payee numbers, the
// annex), how (the official form or blank paper, loose sheets or continuous paper, printer and font) and,
// on the signature panel the first press of the print button opens, the place, date and signer, and for one
// company and one payee of annex I the payer's pension-plan contributions. The second press prints.
class ImprimeCertAnexosNuevos : public forms::Ventana {
public:
    explicit ImprimeCertAnexosNuevos(ModuloFiscarn& modulo);
    ~ImprimeCertAnexosNuevos() override;

    // The print button: the first press checks the companies and opens the signature panel, the second
    // prints and returns to the selection panel.
    void Imprimir();

protected:
    void onLoad() override;
    void onUnload(int& cancel) override;
    void onKeyDown(int& keyCode, int shift) override;
    void onKeyPress(int& keyAscii) override;

private:
    Anexo anexo() const;
    bool firmando() const;
    void abreFirma();
    void cierraFirma();
    void imprimeCertificados();
    void avisaSinCertificados(const PeticionCertificados& peticion);
    ModeloCertificado& modelo(Anexo anexo);
    void saleCaja(int indice);
    void consulta(int imagen);
    void llenaFuentes();
    void salir();

    ModuloFiscarn& modulo_;
    general::Banner banner_;
    std::unique_ptr<forms::FieldTable> cajas_;
    // The box that had the focus last, given it back after a message.
    int CampoActual = 1;
    // The column offset of the tag pair the page printer reads.
    int DesplazamientoTag = 0;
    // The layouts loaded by the runs, kept hidden while the window is open.
    std::array<std::unique_ptr<ModeloCertificado>, 3> modelos_;
};

} // namespace fiscarn
