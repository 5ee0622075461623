#pragma once

#include <QString>

// The records of one company in the form-180 file of the diskette ("RTPA" and the year): its declarant
// record (type 1) and one record for each lessor (type 2), 250 characters each, before the conversion to the
// MS-DOS bytes. A value that a field cannot carry (negative without a sign position, wider than the field,
// a year of accrual that is not two digits) refuses the record with 5 or 6 and a text that names the
// company or the lessor and the field with its positions.
namespace modelo180 {

// The company as its row of the companies table holds it.
struct Empresa180 {
    QString codigo;
    QString nif;
    QString nombre;
    QString telefono;
};

// The company's form-180 summary row, texts as stored.
struct Resumen180 {
    QString numero;         // of the declaration
    QString complementaria; // "X" marks it
    QString sustitutiva;    // "X" marks it
    QString anterior;       // the previous declaration's number
    QString contacto;
};

// A lessor row: the texts as stored, and its twelve months' bases and withholdings summed.
struct Arrendador180 {
    QString clave;
    QString nif;
    QString devengo; // the year of accrual, two digits
    QString nombre;
    QString codigo; // two characters, as stored
    bool representante = false;
    double base = 0;
    double retencion = 0;
    QString porcentaje;
};

// What a declarant record carries of the company's lessor records: how many, and the sums of the whole
// units of their bases and of their withholdings, so that they add up to what the lessor records carry.
struct Totales180 {
    int arrendadores = 0;
    double base = 0;
    double retenciones = 0;

    void suma(const Arrendador180& arrendador);
};

QString RegistroDeclarante180(const Empresa180& empresa, const Resumen180& resumen, const Totales180& totales,
                              const QString& cajaAnio);

// `nifDeclarante` is the company's identifier as its row holds it. The year of accrual is written with its
// century; when it is not given, or the year box's own, it is "0000".
QString RegistroArrendador180(const Arrendador180& arrendador, const QString& nifDeclarante,
                              const QString& cajaAnio);

} // namespace modelo180
