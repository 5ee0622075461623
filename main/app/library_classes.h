#pragma once

#include <QString>
#include <vector>

namespace app {

// The classes the main program creates for its menu calls. Each library registers its public class under
// the identifiers listed here; the three outside components are called with the same entry contract and
// are simply absent when not installed.
enum class Libreria {
    Rendak,               // payroll
    Obrant,               // employees
    Pactor,               // agreements
    Firmex,               // company and payroll history
    Basteo,               // master files (class ClsManFijo)
    Relavo,               // listings and bank transfers
    Mudral,               // conversion contracts
    Perlant,              // permanent contracts
    Medorn,               // part-time contracts
    Aprenz,               // training contracts
    Plazen,               // fixed-term contracts
    Escrivo,              // employment documents
    Altavo,               // affiliation
    Fiscarn,              // tax forms (Carga_Modelo)
    Retenz,               // withholding transfer
    Traspaso,             // DOS migration
    TablasAnuales,        // outside: rate tables
    DocumentosCotizacion, // outside: contribution documents
    ModelosAdicionales,   // outside: additional contract models
};

struct ClaseLibreria {
    Libreria libreria;
    const char* classId;
    const char* progId;
    // A component installed apart from this program, as the user is told it is missing ("las tablas
    // anuales"); none for the program's own libraries.
    const char* componente = nullptr;
};

const std::vector<ClaseLibreria>& clasesLibrerias();
const ClaseLibreria& claseDe(Libreria libreria);

} // namespace app
