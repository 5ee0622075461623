#pragma once

#include "store/schema/campos.h"

#include "platform/runtime/variant.h"

#include <QString>
#include <functional>
#include <vector>

namespace dao {
class Recordset;
}

// The payee table of form 190 (Man190): one row per company, payee, year of accrual, key, subkey and type of
// relation, with twelve months of six amounts and the payee's family data.
namespace man190 {

// The payee window shows the 101 fields in boxes 1 to 101.
inline constexpr int kCajas = 101;

// The field a box shows: box n the field n - 1 up to box 92; the five fields appended to older tables
// (campo96 to campo100) sit among the descendant counts as boxes 93 to 97, and the four annual amounts
// (campo92 to campo95) follow them as boxes 98 to 101.
int CampoDeCaja(int caja);

// The six amounts of each month, in this order from campo7: January's in campo7 to campo12, December's in
// campo73 to campo78.
enum Columna { Percepciones, Retenciones, Valoracion, IngresoEfectuado, IngresoRepercutido, SeguridadSocial };
inline constexpr int kColumnas = 6;
// The field of month `mes` (1 to 12) and column `columna`.
constexpr int CampoMes(int mes, int columna) {
    return campos::Man190::campo7 + kColumnas * (mes - 1) + columna;
}

// The deductible expenses of a payee row (campo93): the year's social security, the twelve months' amounts
// (`seguridadSocial` gives month 1 to 12 as its text) read with their decimal comma and added, in whole units
// as the payee window shows them ("100 N" in 12), the empty text for 0. The payee window and the transfer
// both write it, so that a row reads the same however it was made.
QString GastosDeducibles(const std::function<QString(int mes)>& seguridadSocial);

// A row's key, the six fields of the primary index in its order.
struct Clave {
    QString empresa;  // campo0
    QString nif;      // campo1
    QString anio;     // campo2
    QString clave;    // campo3
    QString subclave; // campo4
    QString relacion; // campo5

    std::vector<rt::Variant> valores() const;
};

// Makes the row of the key current (the table stands on its primary index); false, with no current row,
// when there is none. The engine then lets go of its read locks.
bool BuscaPerceptor(dao::Recordset& tabla, const Clave& clave);

// The save by key: a row of the key is edited, otherwise a row is added; `escribeCampos` writes every field
// into it and the row is updated at once. An error leaves the table as it was and goes to the caller.
void GrabaPerceptor(dao::Recordset& tabla, const Clave& clave, const std::function<void()>& escribeCampos);

} // namespace man190
