#pragma once

#include "platform/dao/dao.h"
#include "store/schema/ranuras.h"

#include <QString>
#include <QStringList>
#include <array>

// What the withholding-rate computation works on: the worker's data (DatosRetencion) and the year's
// withholding parameters.
namespace obrant {

inline constexpr int kFilasFamilia = 10;

struct HijoRetencion {
    QString anioNacimiento; // four digits; empty or 0: the row takes no part
    QString porEntero;      // "N" counts the child by halves; anything else in full
    QString minusvalia;     // "0" to "2"
    friend bool operator==(const HijoRetencion&, const HijoRetencion&) = default;
};

struct AscendienteRetencion {
    QString convivencia; // how many share the ascendant, "1" to "9"; empty or 0: the row takes no part
    QString minusvalia;  // "0" to "2"
    friend bool operator==(const AscendienteRetencion&, const AscendienteRetencion&) = default;
};

// The worker's data as texts, as the employee window's boxes or the worker's record hold them. Amounts have
// a decimal comma; an empty one is 0.
struct DatosRetencion {
    QString situacion;         // tax situation: "A" employed, "D" unemployed, "P" pensioner
    QString tipoContrato;      // "G" general, "I" shorter than a year, "R" special labour relationship
    QString situacionFamiliar; // "1", "2" or "3"
    QString minusvalia;        // the worker's disability grade, "0" to "3"
    bool ceutaMelilla = false; // income earned in Ceuta or Melilla
    QString fechaNacimiento;   // a date text; empty when not known
    QString retribucionAnual;
    QString reduccionIrregulares;
    QString gastosAnuales;
    QString anualidadesHijos;
    // Regularisation: pay and withholding (with payments on account) accumulated so far in the year.
    QString retribucionAcumulada;
    QString retencionAcumulada;
    std::array<HijoRetencion, kFilasFamilia> hijos;
    std::array<AscendienteRetencion, kFilasFamilia> ascendientes;
    friend bool operator==(const DatosRetencion&, const DatosRetencion&) = default;
};

// CargaDatosIRPFTablas: the data of the current record of TrabajadoresFijo, its stored annual and
// accumulated amounts in either mode.
DatosRetencion CargaDatosIRPFTablas(dao::Recordset& trabajadoresFijo);

// One record of the withholding parameters, IRPF (pesetas) or IRPFE (euros), as the texts of its fields.
class ParametrosIRPF {
public:
    explicit ParametrosIRPF(QStringList campos) : campos_(std::move(campos)) {}
    // The record on which the table stands.
    static ParametrosIRPF deRegistro(dao::Recordset& tabla);

    // A field read as ConvierteNumero reads it; an empty or missing field is 0.
    double valor(int campo) const;

private:
    QStringList campos_;
};

// The parameter table of the company's currency: IRPF for a company in pesetas ("P"), IRPFE otherwise, so
// that a euro company's amounts meet euro limits and allowances.
ranuras::Ranura TablaIRPF(const QString& indicadorEuros);

} // namespace obrant
