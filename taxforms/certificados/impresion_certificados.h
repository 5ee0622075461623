#pragma once

#include "taxforms/certificados/anexos_certificado.h"

#include <QString>
#include <array>
#include <functional>

namespace fiscarn {

struct EstadoFiscarn;
class VentanaModelo;

// What the certificate window hands the run: the annex, the ranges as its boxes hold them after leaving them
// (company codes of five digits, payee numbers of twelve characters) and the signature panel as typed.
struct PeticionCertificados {
    Anexo anexo = Anexo::I;
    QString deEmpresa;
    QString aEmpresa;
    QString dePerceptor;
    QString aPerceptor;
    std::array<QString, 5> firma; // place, day, month, year, signer
    QString planesPensiones;      // the payer's pension-plan contributions, for annex I
};

// Prints the layout as one sheet; `destinatario` names the certificate's company to the loose-sheet prompt.
using ImprimeHoja = std::function<void(const QString& destinatario)>;

// The certificates of the request, one per payee number within a company, from the form-190 payee records
// (slot 6, on its primary index) of the companies and payees of the ranges, every year, key and subkey of
// the payee together; the payer block from the companies table (slot 3). Each record's sums go into the
// annex's boxes of `hoja`, rounded to whole units as each is added. A certificate that holds an amount above
// zero is handed to `imprime`; the layout is emptied after each certificate, and after an error, which then
// goes to the caller. The company of a certificate that the companies table lacks is named by its code.
void ImprimeCertificados(EstadoFiscarn& estado, const PeticionCertificados& peticion, VentanaModelo& hoja,
                         const ImprimeHoja& imprime);

} // namespace fiscarn
