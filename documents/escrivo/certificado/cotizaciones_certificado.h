#pragma once

#include "platform/runtime/dates.h"

#include <QString>
#include <vector>

namespace store {
struct Sesion;
}

namespace escrivo {

// A month of the certificate's contribution table, each value as its box shows it: the year's last two
// digits, the month in two, the days contributed, the base of common contingencies and the unemployment base,
// the bases in whole pesetas.
struct MesCotizado {
    QString anio, mes, dias, comunes, desempleo;
    bool operator==(const MesCotizado&) const = default;
};

// The table and its totals.
struct CotizacionesCertificado {
    std::vector<MesCotizado> meses;
    double dias = 0, comunes = 0, desempleo = 0;
};

// The worker's contributions of the months before his leaving on `baja`, the latest month first: the six
// months ending with the leaving month when `baja` is the last day of its month, else seven. A month gets a
// row only with days, a base of common contingencies and an unemployment base (of any epigraph), so a month
// without them leaves no gap. Every situation of the worker up to `situacion` counts; the amounts are added
// in pesetas whatever the company's currency, euro lines at the active company's rate; a year without its
// database gives nothing. Raises what the databases raise.
CotizacionesCertificado CotizacionesDeBaja(const store::Sesion& sesion, const QString& trabajador,
                                           const QString& situacion, rt::Date baja);

// A number as the certificate's boxes show it: whole digits only.
QString Cifras(double valor);

} // namespace escrivo
