#pragma once

#include "payroll/parametrizacion/campos_parametros.h"

#include <QString>
#include <QStringList>
#include <array>

// The invoice-style layout text, the record of "FAC" + company code + ".DAT" and of the shipped default:
// 128 fields, field i the value of the layout editor's box i, with a block of the five column positions
// after each concept row's description.
namespace rendak::parametros_factura {

inline constexpr int NumeroCampos = 128;
inline constexpr int LongitudTexto = 2189;

// A concept row: code (7), description (8) and the block of five positions (35), 50 characters. The 32
// rows of the concept list, then the four rows of other deductions.
inline constexpr int FilasLista = 32;
inline constexpr int FilasDeduccion = 4;
inline constexpr int PrimeraFilaLista = 18;
inline constexpr int PrimeraFilaDeduccion = 104;
inline constexpr int LongitudFila = 50;
inline constexpr int LongitudBloque = 35;
// The rows of a described line go 4 mm apart.
inline constexpr int PasoLinea = 4;

// The columns of a block, in order.
enum Columna { Descripcion, Unidades, ValorBase, Devengo, Deduccion, NumeroColumnas };
using Columnas = std::array<QString, NumeroColumnas>;

// Field indexes of the rest, in the editor's numbering.
inline constexpr int TotalDevengado = 82;
inline constexpr int BaseComunes = 83; // then rate and amount; unemployment 86, training 89, overtime 92, 95
inline constexpr int TotalAportaciones = 98;
inline constexpr int BaseIRPF = 99;
inline constexpr int Anticipos = 102;
inline constexpr int Especie = 103;
inline constexpr int TotalDeducciones = 112;
inline constexpr int Liquido = 113;
inline constexpr int LiquidoEuros = 114;
inline constexpr int DiaRecibo = 115;
inline constexpr int RemuneracionMensual = 118;
inline constexpr int Prorrata = 119;
inline constexpr int TotalComunes = 120;
inline constexpr int TipoNomina = 124;
inline constexpr int Papel = 125;
inline constexpr int Vertical = 126;
inline constexpr int Horizontal = 127;

TipoCampo tipo(int campo);
// The 0-based character position of a field in the text.
int posicion(int campo);
// The first field (the code) of concept row `fila`, 0 to 35.
int campoFila(int fila);

struct Parametrizacion {
    QStringList campos; // 128 values
    Columnas inicios;   // where the five columns start: the block of the first list row
};

// The text of the 128 values with the blocks built from the column starts: the first described row takes
// them as they are, each later described row 4 mm lower; a row without description gets a blank block, a
// blank start a blank column. 2189 characters. Refuses with 5 and a text that says why: a list of another
// length, a value wider than its field, a start that is not blank nor "CCC,LLL", a line that would pass 999.
QString codifica(const QStringList& campos, const Columnas& inicios);
// The values of a text, trimmed, and the column starts of its first list row; fields past the end of a
// short text are empty.
Parametrizacion decodifica(const QString& texto);

} // namespace rendak::parametros_factura
