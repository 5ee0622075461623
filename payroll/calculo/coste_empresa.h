#pragma once

#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"

#include <QString>

namespace rendak {

// What the company's social-security cost of a payslip is computed from. Amounts, rates and hours are
// texts with a decimal comma (empty reads 0).
struct DatosCoste {
    QString BaseEpiNor;  // professional base contributed at the worker's own heading
    QString Base126;     // professional base of the sick-leave days, contributed at heading "126"
    QString BaseMatCC;   // common base of the month's maternity periods
    QString BaseMatATEP; // professional base of the month's maternity periods
    QString Epigrafe;    // the worker's accident-rate heading
    // Unemployment class of the contract type ("2", "3", anything else the general class); empty when the
    // contract type is not in the table, which leaves the cost out.
    QString TipoDesempleo;
    QString FechaIBonificacion; // the bonus period, "dd/mm/yy" or "dd/mm/yyyy", empty for no bound
    QString FechaFBonificacion;
    QString BaseCC;          // the payslip's common base
    QString BaseATEP;        // the payslip's professional base; no part of the cost
    QString BaseHE;          // the overtime base: structural (force majeure) overtime
    QString BaseHNE;         // and any other overtime
    QString HorasFormacionD; // training hours at a distance
    QString HorasFormacionP; // training hours in person
    // Slot of the contribution-rate table, which the caller has left on its first row, and whether it has
    // one.
    int NtablaCot = 0;
    bool ExisteCotizacion = false;
};

// The results. The caller's values stand where the routine gives none: the bonuses when the contract type
// is not found, the maternity reduction when there is no maternity base.
struct ResultadoCoste {
    QString CosteSS;
    QString Bonificaciones;  // the contract type's bonus or reduction
    bool Bonifica = false;   // it is a bonus
    bool Reduce = false;     // it is a reduction
    QString ReducMaternidad; // the worker's contributions on the maternity bases
    QString BonificacionFD;  // bonus for the training hours at a distance
    QString BonificacionFP;  // bonus for the training hours in person
};

// Where the payroll run and the payslip screen differ. The screen builds its own from the payslip it shows.
struct ReglasCoste {
    bool euros = false; // amounts rounded to cents, else to whole pesetas
    QString anio;       // "yy" and "mm" of the payslip, for the bonus period
    QString mes;
    bool contratoEspecial = false; // training contract ("085", "097", "421"): fixed quotas
    bool regimenAsimilado = false; // no unemployment part in the maternity reduction
    // The run: training hours open the bonus step of a training contract outside the bonus period too. Under
    // any other contract they earn nothing, so they leave its percentage to the months of its period.
    bool horasAbrenBonificacion = false;
    // The run: the assimilated regime also takes the unemployment part off the company cost.
    bool asimiladoSinDesempleoEnCoste = false;
};

// The payroll run's rules, from the payslip being calculated.
ReglasCoste ReglasCosteCalculo(const EstadoCalculo& estado);
// The payslip screen's, from the payslip it stores: training hours earn their bonuses only inside the bonus
// period, and the assimilated regime leaves the company cost whole.
ReglasCoste ReglasCostePantalla(const EstadoCalculo& estado);

// The company's contributions on the payslip's bases: common contingencies on the common base; the two
// accident-tariff parts at the worker's heading (90 % of its rates, rounded to hundredths, for headings 1
// to 28, 51 and 52) on its base and at heading "126" on the sick-leave base; unemployment (by class),
// wage guarantee fund and vocational training on both professional bases together; overtime, structural
// and other, at the company's overtime rates on the overtime bases, as the worker pays his share of them.
// A training contract
// pays the rate table's fixed quotas instead, no unemployment and nothing at heading "126". The contract
// type's percentage is taken off the parts its marks name (common; accident tariff; unemployment; wage
// fund and training together) in the months of the bonus period; a training contract instead gets its
// hours' bonuses. Every part and step is rounded on its own; a cost below zero is left empty. Reads the
// rate table's current row, the headings (slot 422, moved by its searches) and the contract type's row on
// which the caller has left slot 406. The history step's CalculoCoste, the run's and the payslip screen's,
// is this with their rules.
void CalculaCosteEmpresa(const store::Sesion& sesion, const DatosCoste& datos, const ReglasCoste& reglas,
                         ResultadoCoste& resultado);

} // namespace rendak
