#pragma once

#include "listings/transferencias/datos_empresa.h"
#include "listings/transferencias/fila_transferencia.h"

#include "platform/files/code_page.h"

#include <QString>
#include <QStringList>
#include <vector>

// The transfer-order file of the Spanish banks' norm 34: records of 72 characters, a header of four about
// the ordering company, seven per transfer and a totals record.
namespace relavo {

// What the disk panel and the window put into every file.
struct OpcionesDisco {
    QString fechaEnvio;              // "dd/mm/yy"
    QString fechaEmision;            // "dd/mm/yy"
    bool conRelacion = false;        // "Detalle del Cargo": "Con relación" rather than "Sin relación"
    bool gastosBeneficiario = false; // "Gastos": "Al beneficiario" rather than "Al ordenante"
    QString periodo;                 // closes the concept "Liquidación nómina fecha ": "03/01"
    bool pesetas = false;            // amounts are hundredths of a peseta rather than of a euro
};

inline constexpr int LongitudRegistro = 72;
// The code page the file is written in, a byte to each of the record's characters.
inline constexpr files::CodePage PaginaNorma34 = files::CodePage::Cp1252;

// The file of one payment method: its header about the ordering company (blanks for one not found) and the
// paying account of the group's first transfer, the seven records of each transfer added, and the totals.
class FicheroNorma34 {
public:
    FicheroNorma34(const DatosEmpresa& ordenante, const OpcionesDisco& opciones, const QString& cuentaCargo);

    void anade(const FilaTransferencia& fila);

    // Every record in order, the totals record last (4 + 7 per transfer + 1).
    QStringList registros() const;
    int transferencias() const { return transferencias_; }

private:
    QString comienzo(const char* codigo) const;

    OpcionesDisco opciones_;
    QString nif_;
    QStringList registros_;
    QString suma_; // the running sum as formatted text, in pesetas' hundredths or in euros
    int transferencias_ = 0;
};

// What keeps the transfers from being written right, a line each, naming the worker or the payment method:
// an account that is not entity, office, check digits and number (4, 4, 2 and 10 digits), a negative amount,
// one with more digits than its field, or a payment method's sum with more than twelve. The rows come in
// payment-method order.
QStringList DefectosDisco(const std::vector<FilaTransferencia>& filas, bool pesetas);

} // namespace relavo
