#pragma once

#include "listings/transferencias/seleccion_transferencia.h"
#include "store/session/sesion.h"

#include <QString>
#include <optional>

namespace relavo {

// Amounts into the chosen company's currency: each payslip and each contribution line carries its own
// currency flag, converted at the session's euro rate (multiplied for a pesetas company and a euro amount,
// divided for a euro company and a pesetas amount), then rounded half up to whole pesetas or to cents.
class ConversionMoneda {
public:
    // The conversion for a company's flag "P" or "E"; none for any other flag. `ancho` bounds the rounded
    // text: a wider amount raises 6 (overflow) rather than losing digits.
    static std::optional<ConversionMoneda> de(const QString& monedaEmpresa, const QString& cambioEuro,
                                              int ancho);

    // An amount of the currency `moneda` in the company's currency, rounded.
    double importe(double valor, const QString& moneda) const;
    double redondea(double valor) const;
    // The rounded amount as the tables hold it: decimal comma, no thousands separator, zero as "0" or
    // "0,00".
    QString texto(double valor) const;
    bool pesetas() const { return pesetas_; }

private:
    ConversionMoneda(bool pesetas, double cambio, int ancho)
        : pesetas_(pesetas), cambio_(cambio), ancho_(ancho) {}
    QString formato() const;

    bool pesetas_;
    double cambio_;
    int ancho_;
};

// LeeMonedaEmpresa: the currency flag of a company from EmpresasNom of the general database into `moneda`;
// a company without a row there leaves the flag as it was. The payroll listings' CargaMonedaEmpresa too.
void LeeMonedaEmpresa(const store::Sesion& sesion, const QString& empresa, QString& moneda);

// The company's currency read into `moneda` and its conversion; a company whose flag is neither "P" nor
// "E" is told, naming what cannot be worked out (`calculo`), and has none.
std::optional<ConversionMoneda> ConversionEmpresa(const store::Sesion& sesion, const QString& empresa,
                                                  QString& moneda, int ancho, const QString& calculo,
                                                  AvisosTransferencia& avisos);

} // namespace relavo
