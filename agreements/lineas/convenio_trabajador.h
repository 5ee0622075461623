#pragma once

#include "agreements/lineas/linea_concepto.h"

#include "platform/runtime/variant.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

// An employee's agreement for one month and situation, as the employee agreement window reads and writes it:
// its concept lines (ConTrabajadorConceptos) and its extras record of extra pays, seniority steps and
// complements (ConTrabajadorPagas, the extras boxes from field 3). Every write that touches several rows runs
// in one transaction: all of it lands or, when a write fails, nothing does and the error goes on to the
// caller. Screen-free.
namespace pactor {

// Month (2 digits), employee (5) and situation (3): the key of both tables.
struct ClaveMes {
    QString mes;
    QString trabajador;
    QString situacion;

    std::vector<rt::Variant> valores() const { return {mes, trabajador, situacion}; }
};

// The two tables as the window holds them open, both on the company-year database.
struct TablasMes {
    dao::Recordset& conceptos;
    dao::Recordset& pagas;
};

// The month's lines whose number is not below `desde` (every line when empty), in number order; a Null
// field reads as the empty text and a line without a number is left out. Read from the company-year
// database `anio`.
std::vector<LineaConcepto> LineasMes(dao::Database& anio, const ClaveMes& clave, const QString& desde = {});

// Whether the month has any line; whether it has a line of that number, the table standing on it; and
// whether it has its extras record, the table standing on it.
bool TieneLineasMes(dao::Recordset& conceptos, const ClaveMes& clave);
bool BuscaLinea(dao::Recordset& conceptos, const ClaveMes& clave, const QString& numero);
bool BuscaPagas(dao::Recordset& pagas, const ClaveMes& clave);

// One line of the month, over the line of its number or added; and the month's extras record from the
// boxes `cajas` when the month has none.
void GrabaLineaMes(TablasMes& tablas, const ClaveMes& clave, const LineaConcepto& linea,
                   const QStringList& cajas);

// The whole month: its lines become `lineas` (a row without a number is no line; of two rows with one
// number the later stays) and its extras record is written from the boxes. `reemplaza`: the month's lines
// and extras record go first; otherwise nothing is deleted and an extras record on file stays as it is.
void GrabaMes(TablasMes& tablas, dao::Database& anio, const ClaveMes& clave,
              const std::vector<LineaConcepto>& lineas, const QStringList& cajas, bool reemplaza);

// The month's extras record from the boxes, over the one on file or added.
void GrabaPagasMes(dao::Recordset& pagas, const ClaveMes& clave, const QStringList& cajas);

// An agreement brought down into the month: `lineas` become its lines (a line over one of its number) and
// `pagas`, when given, its extras record, over the one on file or added. `reemplaza`: the month's lines and
// extras record go first.
void TraspasaMes(TablasMes& tablas, dao::Database& anio, const ClaveMes& clave,
                 const std::vector<LineaConcepto>& lineas, const std::optional<QStringList>& pagas,
                 bool reemplaza);

// Deletes the month's lines and extras record, whichever exist; false, and nothing deleted, when neither
// does.
bool BorraMes(dao::Database& anio, const ClaveMes& clave);

// Deletes the month's lines of the numbers given; the numbers that had a line.
QStringList BorraLineasMes(dao::Recordset& conceptos, const ClaveMes& clave, const QStringList& numeros);

} // namespace pactor
