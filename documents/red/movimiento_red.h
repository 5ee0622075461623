#pragma once

#include "general/core/fechas_nomina.h"

#include "platform/dao/dao.h"

#include <QString>
#include <array>
#include <vector>

namespace red {

// A TA.2 movement marked for the RED message: the fields of its Mta2 row the message carries, as text (Null
// as the empty text) but the two dates, and the worker's identification type from the employee table.
struct MovimientoRed {
    QString trabajador;           // campo0
    QString situacion;            // campo1, only to name the movement
    rt::Variant fecha;            // campo2: the movement's date but for "ME"
    QString codigo;               // campo3: "MA", "MB", "ME", ...
    QString causa;                // campo4
    rt::Variant segundaFecha;     // campo5: the date of an "ME"
    QString nombre;               // campo6
    QString apellido1;            // campo7
    QString apellido2;            // campo8
    QString afiliacion;           // campo9: social-security number
    QString nacimiento;           // campo10: "dd/mm/yyyy"
    QString minusvalia;           // campo11: disability group
    QString documento;            // campo13: identity document number
    QString cuenta;               // campo31: the employer's contribution account
    QString tipoContrato;         // campo33
    QString inicioContrato;       // campo34: "dd/mm/yyyy"
    QString relacionEspecial;     // campo38
    QString grupoCotizacion;      // campo39
    QString epigrafe;             // campo40: accident-insurance heading
    std::array<bool, 7> marcas{}; // campo45 to campo51 holding "1"
    QString coeficiente;          // campo58: part-time coefficient
    QString sustituido;           // campo59: the replaced worker's social-security number
    QString causaSustitucion;     // campo60
    QString tipoIdentificacion;   // TrabajadoresFijo campo4 of the worker; empty when he is not there
};

// The movements of the company database's Mta2 that carry the message mark, in the message's order: account,
// social-security number, second date from the latest, date. A birth year kept with two digits by an earlier
// version takes the century that puts the birth on or before `tope`.
std::vector<MovimientoRed> LeeMovimientosMarcados(dao::Database& base, const general::TopeNacimiento& tope);

} // namespace red
