#pragma once

#include "payroll/parametrizacion/campos_parametros.h"

#include <QString>
#include <QStringList>

// The official-model layout text, the record of "PAR" + company code + ".DAT" and of the shipped defaults of
// the official and old official models: 200 fields, field i the value of the layout editor's box i.
namespace rendak::parametros_nomina {

inline constexpr int NumeroCampos = 200;
inline constexpr int LongitudTexto = 1433;

// The concept rows: four fields each (concept, description, position of the description, position of the
// amount), 29 characters. Rows 0 to 15 are the salary accruals, 16 to 31 the non-salary ones; then four
// rows of other deductions.
inline constexpr int FilasDevengo = 32;
inline constexpr int FilasDeduccion = 4;
inline constexpr int PrimeraFilaDevengo = 18;
inline constexpr int PrimeraFilaDeduccion = 168;
inline constexpr int CamposFila = 4;
inline constexpr int LongitudFila = 29;

// Field indexes of the rest, in the editor's numbering.
inline constexpr int TotalDevengado = 146;
inline constexpr int BaseComunes =
    147; // then rate and amount; unemployment 150, training 153, overtime 156, 159
inline constexpr int TotalAportaciones = 162;
inline constexpr int BaseIRPF = 163;
inline constexpr int Anticipos = 166;
inline constexpr int Especie = 167;
inline constexpr int TotalDeducir = 184;
inline constexpr int Liquido = 185;
inline constexpr int LiquidoEuros = 186;
inline constexpr int DiaRecibo = 187;
inline constexpr int RemuneracionMensual = 190;
inline constexpr int Prorrata = 191;
inline constexpr int TotalComunes = 192;
inline constexpr int BaseProfesionales = 193;
inline constexpr int BaseHoras = 194;
inline constexpr int BaseSujeta = 195;
inline constexpr int TipoNomina = 196;
inline constexpr int Papel = 197;
inline constexpr int Vertical = 198;
inline constexpr int Horizontal = 199;

TipoCampo tipo(int campo);
// The 0-based character position of a field in the text.
int posicion(int campo);
// The first field of concept row `fila` (0 to 35: the 32 accrual rows, then the 4 deduction rows).
int campoFila(int fila);

// The text of the 200 values, 1433 characters; a list of another length raises 5, a value wider than its
// field raises 5 naming it.
QString codifica(const QStringList& campos);
// The 200 values of a text, each trimmed; the fields past the end of a short text are empty.
QStringList decodifica(const QString& texto);

} // namespace rendak::parametros_nomina
