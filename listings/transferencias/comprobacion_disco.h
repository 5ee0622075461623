#pragma once

#include <QString>
#include <vector>

namespace relavo {

// A transfer of the file as the check listing shows it.
struct BeneficiarioDisco {
    QString numeroSS; // "28/12345678/40"
    QString importe;  // the twelve digits as stored
    QString cuenta;   // "entity-office-check-number"
    QString gastos;   // "ORDENANTE" or "BENEFICIARIO"
    QString nombre;
    QString domicilio;
    QString plaza;
    QString provincia;
    QString nif;
    QString codigo;
};

// What a transfer-order file holds, read back record by record for the user to check before it goes to the
// bank: values as they stand in the file, dates and accounts punctuated.
struct ComprobacionDisco {
    QString nif;        // as stored, leading blanks included
    QString fechaEnvio; // "dd/mm/yy"
    QString fechaEmision;
    QString cuentaCargo;
    QString detalle; // "SIN RELACIÓN" or "CON RELACION"
    QString nombre;
    QString domicilio;
    QString plaza;
    std::vector<BeneficiarioDisco> beneficiarios;
    QString suma;           // twelve digits
    QString transferencias; // leading zeros kept
    QString registros;
};

// Reads the file of `registros` records by record number, 74 bytes each (72 characters, CR, LF): records 1
// to 4 the header, then runs of seven per transfer, the last the totals. The records are taken by number,
// not by their codes.
ComprobacionDisco LeeComprobacionDisco(const QString& fichero, int registros);

} // namespace relavo
