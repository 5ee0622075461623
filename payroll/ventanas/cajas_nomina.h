#pragma once

#include "store/schema/campos.h"

// The boxes of the payslip screen: box Text1(i) (or the list Combo1(i)) shows field campo<i> of the stored
// payslip, so each box is named after its field.
namespace rendak::caja {

namespace N = campos::Nomina;

// The key.
inline constexpr int Mes = N::campo0;
inline constexpr int Tipo = N::campo1; // a list
inline constexpr int Trabajador = N::campo2;
inline constexpr int Situacion = N::campo3;

// Company and worker.
inline constexpr int NombreEmpresa = N::campo4;
inline constexpr int DomicilioCentro = N::campo5;
inline constexpr int CifEmpresa = N::campo6;
inline constexpr int CuentaCotizacion = N::campo7;
inline constexpr int NombreTrabajador = N::campo8;
inline constexpr int NifTrabajador = N::campo9;
inline constexpr int LibroMatricula = N::campo10;
inline constexpr int Afiliacion = N::campo11;
inline constexpr int Categoria = N::campo12;
inline constexpr int GrupoCotizacion = N::campo13;
inline constexpr int FechaAntiguedad = N::campo14;

// The settlement period.
inline constexpr int DiaDesde = N::campo15;
inline constexpr int MesDesde = N::campo16;
inline constexpr int AnioDesde = N::campo17;
inline constexpr int DiaHasta = N::campo18;
inline constexpr int MesHasta = N::campo19;
inline constexpr int AnioHasta = N::campo20;
inline constexpr int TotalDias = N::campo21;

// The concept lines: code, short text and amount; 16 salary lines, then 16 non-salary ones.
inline constexpr int PrimeraLinea = N::campo22;
inline constexpr int PrimeraNoSalarial = N::campo70;
inline constexpr int UltimaLinea = N::campo115; // code box of the last line
inline constexpr int UltimoImporteLinea = N::campo117;
inline constexpr int CajasPorLinea = 3;

inline constexpr int TotalDevengado = N::campo118;
inline constexpr int RemuneracionMensual = N::campo119;
inline constexpr int ProrrataPagas = N::campo120;

// The worker's contributions: base, percentage and amount of each.
inline constexpr int BaseComunes = N::campo121;
inline constexpr int PorcentajeComunes = N::campo122;
inline constexpr int CuotaComunes = N::campo123;
inline constexpr int BaseDesempleo = N::campo124;
inline constexpr int PorcentajeDesempleo = N::campo125;
inline constexpr int CuotaDesempleo = N::campo126;
inline constexpr int BaseFormacion = N::campo127;
inline constexpr int PorcentajeFormacion = N::campo128;
inline constexpr int CuotaFormacion = N::campo129;
inline constexpr int BaseHorasEstructurales = N::campo130;
inline constexpr int PorcentajeHorasEstructurales = N::campo131;
inline constexpr int CuotaHorasEstructurales = N::campo132;
inline constexpr int BaseHorasNoEstructurales = N::campo133;
inline constexpr int PorcentajeHorasNoEstructurales = N::campo134;
inline constexpr int CuotaHorasNoEstructurales = N::campo135;
inline constexpr int TotalAportaciones = N::campo136;

// Withholding, advances and payments in kind.
inline constexpr int BaseIRPF = N::campo137;
inline constexpr int PorcentajeIRPF = N::campo138;
inline constexpr int RetencionIRPF = N::campo139;
inline constexpr int Anticipos = N::campo140;
inline constexpr int RetencionEspecie = N::campo141;
inline constexpr int BaseEspecie = N::campo179;
inline constexpr int PorcentajeEspecie = N::campo180;

// The other deductions: four lines of code, short text and amount.
inline constexpr int PrimeraDeduccion = N::campo142;
inline constexpr int UltimaDeduccion = N::campo151;
inline constexpr int UltimoImporteDeduccion = N::campo153;

inline constexpr int TotalDeducir = N::campo154;
inline constexpr int Liquido = N::campo155;

// The three sick-leave rows: start date, type (a list), contribution base and days, benefit amount and days.
inline constexpr int FechaIT = N::campo156;
inline constexpr int TipoIT = N::campo157;
inline constexpr int BaseIT = N::campo158;
inline constexpr int DiasCotizacionIT = N::campo159;
inline constexpr int ImporteIT = N::campo160;
inline constexpr int DiasPrestacionIT = N::campo161;
inline constexpr int CajasPorFilaIT = 6;
inline constexpr int FilasIT = 3;

inline constexpr int HorasComplementarias = N::campo174;
inline constexpr int ImporteHorasComplementarias = N::campo175;

// The date of the payslip.
inline constexpr int DiaNomina = N::campo176;
inline constexpr int MesNomina = N::campo177;
inline constexpr int AnioNomina = N::campo178;

inline constexpr int Primera = N::campo0;
inline constexpr int Ultima = N::campo180;

// The code boxes of the concept lines and of the other deductions, in box order.
inline bool esCodigoConcepto(int i) {
    return (i >= PrimeraLinea && i <= UltimaLinea && (i - PrimeraLinea) % CajasPorLinea == 0) ||
           (i >= PrimeraDeduccion && i <= UltimaDeduccion && (i - PrimeraDeduccion) % CajasPorLinea == 0);
}

} // namespace rendak::caja
