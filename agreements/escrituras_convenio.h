#pragma once

#include "agreements/lineas/linea_concepto.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

// The writes of the agreement windows on one level's tables: the concept lines (21 fields: agreement code and
// name, category code and name, concept number and reduced text, type, credit or deduction, twelve flags,
// amount) and the extras records (the agreement code, then the boxes of extras_convenio.h). Each write that
// touches several rows runs in one transaction: a failure leaves the tables as they were, and the error goes
// on to the caller. The company tables have no unique index, so a row is always sought before it is added.
namespace pactor {

struct TablasConvenio {
    dao::Recordset& lineas; // the level's shared concept-line table
    dao::Recordset& extras; // the level's shared extras table
    QString fichero;        // the level's database file, through which the statements run
    QString nombreLineas;   // the concept-line table's name in the statements
};

// What the line check finds missing first.
enum class FaltaLinea { Nada, Convenio, Categoria, Numero, Tipo };

// The checks before a line is stored: an agreement code of seven characters and a category of two and a
// concept number of three, each with a value; a type that is not left unfinished ("T", "V", "VA").
FaltaLinea CompruebaLinea(const QString& convenio, const QString& categoria, const QString& numero,
                          const QString& tipo);

// Whether the agreement has any concept line.
bool TieneLineas(dao::Recordset& lineas, const QString& convenio);

// Stores the line of its agreement, category and concept number, new or over the one on file. A line on file
// whose agreement or category name changes carries the new name to the agreement's or the category's other
// lines.
void GrabaLinea(TablasConvenio& tablas, const QStringList& linea);

// Deletes the lines of an agreement's category and, when the agreement has no line left, its extras record;
// true when the agreement still has lines.
bool BorraCategoria(TablasConvenio& tablas, const QString& convenio, const QString& categoria);

// Deletes the lines of an agreement's category with the concept numbers given.
void BorraLineas(TablasConvenio& tablas, const QString& convenio, const QString& categoria,
                 const QStringList& numeros);

// Stores the extras boxes as the agreement's extras record, changed or added; an agreement that has no line
// yet gets `primeraLinea` as its first one.
void GrabaExtras(TablasConvenio& tablas, const QString& convenio, const QStringList& cajas,
                 const QStringList& primeraLinea);

// Deletes the agreement's extras record; false when it has none.
bool BorraExtras(TablasConvenio& tablas, const QString& convenio);

// The lines of an agreement's category in a level's table `tabla` of the database `base`, in concept-number
// order, from concept number `desde` on (every line when empty); `agrupa` shows lines alike in every field
// once. A Null field reads as the empty text.
std::vector<LineaConcepto> LineasCategoria(dao::Database& base, const QString& tabla, const QString& convenio,
                                           const QString& categoria, const QString& desde = {},
                                           bool agrupa = false);

// The agreement's concept lines of every category in the level's tables become those of the table
// `tablaOrigen` of the database `origen` (the general agreement's, brought into the company): the
// agreement's lines go and the others are copied field by field.
void CopiaLineasConvenio(TablasConvenio& tablas, dao::Database& origen, const QString& tablaOrigen,
                         const QString& convenio);

} // namespace pactor
