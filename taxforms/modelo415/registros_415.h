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

// What a declarant record carries of the company's declared parties: for each of the groups C, V and P, how
// many parties of its key and the sum of the whole units of their amounts, so that they add up to what the
// party records carry.
struct Totales415 {
    struct Grupo {
        int partes = 0;
        double importe = 0;
    };
    std::array<Grupo, 3> grupos{};

    // A party of another key is in no group.
    void suma(const Parte415& parte);
};

// `casillas` holds the summary row's boxes 05 and 06 as stored.
QString RegistroDeclarante415(const Empresa415& empresa, const std::array<QString, 2>& casillas,
                              const Totales415& totales);

QString RegistroParte415(const Parte415& parte, const Empresa415& empresa);

} // namespace modelo415
