#pragma once

#include "payroll/calculo/topes_cotizacion.h"

#include <QString>
#include <optional>
#include <utility>

namespace rendak {

// The values one payslip's steps pass on to the later ones, grouped by the step that sets them. Amounts
// are texts as the calculation holds them (formatted at width 9 in the company's currency, the empty text
// for zero); every payslip starts from a fresh set.

// The worker, situation, contract type, work centre and company of the payslip. A record that is not found
// leaves its values empty.
struct DatosNomina {
    bool situacionEncontrada = false;
    // A figure of the situation that is none (the caption of its box and its text): no payslip comes of it.
    std::optional<std::pair<QString, QString>> cifraNoValida;
    QString TipoIdentificacion;
    QString NifTrabajador;
    QString TipoContratoIRPF;
    QString NombreTrabajador;     // surnames, name
    QString AfiliacionTrabajador; // social-security number with "/" between its parts
    QString AfiliacionDigitos;
    QString HorasComplementarias;
    QString ClavePluriempleo; // "2" when the situation gives a multiple-employment percentage
    QString ConvenioTrabajador;
    QString Epigrafe;
    QString LibroMatricula;
    QString FechaInicioSituacion; // dates as "dd/mm/yyyy", empty when not given
    QString FechaFinSituacion;
    QString FechaBaja;
    QString FechaAntiguedad;
    QString NumeroContrato;
    QString TipoContrato;
    QString TipoDesempleo; // the contract type's unemployment class; empty when it is not in the table
    QString FechaIBonificacion;
    QString FechaFBonificacion;
    QString DiasParcial;
    QString HorasParcial;
    QString HorasFormacionP;
    QString HorasFormacionD;
    bool DerechoPrestaciones = false;
    QString PorcentajeSalario;
    QString CentroTrabajo;
    QString CategoriaProfesional;
    QString GrupoTarifa;
    bool Autonomo = false;
    QString DomicilioCentro;
    QString CuentaCotizacion; // province/number/check digits
    QString CuentaCotizacionDigitos;
    QString NombreEmpresa;
    QString NifEmpresa;
};

// The payslip's period inside the month, its contribution days and incidents.
struct PeriodoNomina {
    QString FechaInicioMes;
    QString FechaFinMes;
    QString FechaInicioPeriodo;
    QString FechaFinPeriodo;
    bool MesIncompleto = false; // the situation starts or ends inside the month
    bool BajaEnMes = false;     // the worker leaves by the month's end
    QString DiaInicioPeriodo, MesInicioPeriodoNombre, AnioInicioPeriodo;
    QString DiaFinPeriodo, MesFinPeriodoNombre, AnioFinPeriodo;
    double DiasCotizacion = 0;
    QString DiasCotizacionTexto; // before the strike days come off
    double DiasIncidencia = 0;   // contribution days that fall in incidents
    double DiasEfectivos = 0;
    bool HayVacaciones = false;
};

// The accrual side: prorated and due extra pays, the base limits and the sick-leave rows.
struct DevengosNomina {
    QString ProrrataPagas;     // over the days without sick leave; enters the bases
    QString ProrrataPagasDias; // over every contribution day
    bool PagaExtraCalculada = false;
    // The days of the month the pay due counted ahead of the history (its normal payslip not yet stored).
    double DiasPagaAdelantados = 0;
    TopesCotizacion Topes;
    bool HayIT = false;
    int UltimaFilaIT = 0;
};

// The contribution bases of the month's sick-leave periods.
struct BasesITNomina {
    QString BaseITComunes;
    QString BaseITProfesionales;
    QString BaseITProfesionalesAcum; // running sum of the periods' professional bases
    QString BaseMaternidadComunes;
    QString BaseMaternidadProfesionales;
    bool HayMaternidad = false;
};

// The month's contribution bases.
struct BasesNomina {
    QString TotalDevengado;
    QString RemuneracionComunes;
    QString BaseComunesBruta;
    QString BaseComunesTotal;
    QString BaseComunes; // less the maternity part
    QString BaseProfesionalesTotal;
    QString BaseProfesionales;
    QString BaseProfesionalesSinIT;
};

// One of the worker's contributions: base, rate and amount.
struct Cuota {
    QString Base;
    QString Porcentaje;
    QString Importe;
    void vacia() { *this = Cuota(); }
};

// The worker's social-security contributions.
struct CuotasNomina {
    Cuota Comunes;
    Cuota HorasHE;
    Cuota HorasHNE;
    Cuota Desempleo;
    Cuota Formacion;
    QString CuotaFijaComunes;
    QString CuotaFijaFormacion;
    QString TotalCuotasTrabajador;
};

// Withholding, deductions and net pay.
struct LiquidoNomina {
    QString PorcentajeIRPF;
    QString BaseIRPF;
    QString RetencionIRPF;
    QString OtrasDeducciones;
    QString BaseEspecie;
    QString RetencionEspecie;
    QString TotalDeducciones;
    QString Liquido;
};

struct ValoresNomina {
    DatosNomina datos;
    PeriodoNomina periodo;
    DevengosNomina devengos;
    BasesITNomina basesIT;
    BasesNomina bases;
    CuotasNomina cuotas;
    LiquidoNomina liquido;
};

} // namespace rendak
