#pragma once

#include "platform/dao/dao.h"

#include <QString>
#include <vector>

// What the RED message panel of the TA.2 window lists and changes, without the window: the movements that
// carry the message mark, their lines and the mark itself.
namespace red {

// A movement's key as the panel reads it from the screen or from a line of its list: worker, situation,
// date "dd/mm/yy", movement code and cause code.
struct ClaveMovimiento {
    QString trabajador;
    QString situacion;
    QString fecha;
    QString codigo;
    QString causa;
};

// A marked movement as the panel lists it.
struct MovimientoMarcado {
    ClaveMovimiento clave;
    QString apellido1;
    QString nombre;
};

// The panel's words for a movement: by its cause first, then by its code; empty when neither is known. Codes
// count without their trailing blanks.
QString DescripcionMovimiento(const QString& codigo, const QString& causa);

// The list line, 117 fixed columns: worker, situation, date, code, cause, first surname, name, description.
QString LineaPanel(const MovimientoMarcado& movimiento);
// The key read back from the columns of a line; every part empty for an empty line.
ClaveMovimiento ClaveDeLinea(const QString& linea);
bool operator==(const ClaveMovimiento& a, const ClaveMovimiento& b);

// The movements of the company database's Mta2 that carry the mark, in the table's order.
std::vector<MovimientoMarcado> LeeMarcados(dao::Database& base);

// Sets or clears the mark of the movement under the key in Mta2 (opened as a table); false, with nothing
// changed, when no movement is kept under it.
bool MarcaMovimiento(dao::Recordset& mta2, const ClaveMovimiento& clave, bool marca);
// Clears the marks of the movements under the keys, all of them or, when a write fails, none; keys under
// which no movement is kept are passed over.
void DesmarcaMovimientos(dao::Recordset& mta2, const std::vector<ClaveMovimiento>& claves);

} // namespace red
