#pragma once

#include "store/schema/ranuras.h"

#include <QString>
#include <array>

namespace settings {

// The tables the year roll-over carries from the previous year into the working one, in run order.
enum class TablaTraspaso { Contratos, Irpf, IrpfEuros, Cotizacion, CotizacionEuros, Centros };

struct DefinicionTraspaso {
    TablaTraspaso tabla;
    const char* nombre;      // table in both years' databases
    ranuras::Ranura ranura;  // slot of the working year's table in the recordset array
    int claves;              // key fields campo0.. of the index
    const char* indice;      // key index of the source table
    bool sobrescribe;        // a row of the working year with the same key takes last year's values
    const char* rotulo;      // status line while it is copied
    const char* faltaOrigen; // message when last year's file is missing, followed by that year
};

const std::array<DefinicionTraspaso, 6>& tablasTraspaso();
const DefinicionTraspaso& definicion(TablaTraspaso tabla);

// The previous year of a working year "yy": "01" gives "00", "00" gives "99", a blank year counts as 0.
QString anioAnterior(const QString& anio);
// Last year's year database, "NOM00a" + year + ".MDB".
QString ficheroAnualAnterior(const QString& anio);
// A company's company-year database of a year, "N" + code + year + ".MDB".
QString ficheroEmpresaAnio(const QString& empresa, const QString& anio);

} // namespace settings
