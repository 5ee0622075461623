#pragma once

#include "platform/files/record.h"

#include <QString>

#include <array>

// The records of the form-415 file of the diskette ("OP" and the year): the presenter (type 1, a collective
// presentation's first), one declarant record per company (type 2) and one record for each declared party
// (type 3), 142 characters each, the model at positions 1-3 and the type at 4, before the conversion to the
// MS-DOS bytes. An amount or count that its field cannot carry (negative, or wider than the field) refuses
// the record with 5 or 6 and a text that names the company or the party and the field with its positions.
namespace modelo415 {

inline constexpr int kLongitudRegistro = 142;

// The company as its row of the companies table holds it.
struct Empresa415 {
    QString codigo;
    QString administracion;
    QString nif;
    QString nombre;
    QString telefono;
};

// A declared party's row, texts as stored.
struct Parte415 {
    QString clave;
    QString nif;
    QString nombre;
    QString codigoPostal;
    QString municipio;
    QString via;
    QString numero;
    QString importe;
};

// From the filer record (IMPM1600.DAT) and the administration code of the general settings.
QString RegistroPresentador415(const files::Record& presentador, const QString& administracion,
                               const QString& cajaAnio);

// `resumen` holds the summary row's eight boxes in their order: box 05, box 06, then the count and the
// amount of the groups C, V and P.
QString RegistroDeclarante415(const Empresa415& empresa, const std::array<QString, 8>& resumen);

QString RegistroParte415(const Parte415& parte, const Empresa415& empresa);

} // namespace modelo415
