#pragma once

#include "store/session/sesion.h"

#include <QString>

namespace relavo {

// A company as the transfer file and listing name it, from its record in Empresas.
struct DatosEmpresa {
    QString nif;
    QString nombre;
    QString domicilio; // street type, one blank, street, two blanks, number
    QString codigoPostal;
    QString poblacion;

    // The town line of the file: postal code, one blank, town.
    QString plaza() const { return codigoPostal + u' ' + poblacion; }
};

// The company of the code in the companies table (slot Empresas), on its code index; all empty when the
// table does not hold it.
DatosEmpresa BuscaEmpresa(const store::Sesion& sesion, const QString& codigo);

// ObtenerNombre of a payment method: the description of the code in FPago of the company's database, empty
// when there is none. An empty company code gives the empty text.
QString NombreFormaPago(const store::Sesion& sesion, const QString& empresa, const QString& codigo);

// The company-year database of a company and a year (two digits), "N" + company + yy + ".MDB" in the data
// folder: its path, found without regard to case, or the path it would have.
QString FicheroAnioEmpresa(const store::Sesion& sesion, const QString& empresa, const QString& anio);

} // namespace relavo
