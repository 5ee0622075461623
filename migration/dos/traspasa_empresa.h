#pragma once

#include "migration/dos/fichero_dos.h"

#include <functional>

namespace store {
struct Sesion;
}

// The company of the DOS company file into the company of this system that receives it: its row of Empresas
// and its row of EmpresasNom.
namespace traspaso {

// What the company step gives back to the run.
enum ResultadoEmpresa : short {
    EmpresaEscrita = 0,
    EmpresaNoEncontrada = 1, // nor written: the DOS file lacks the code (or a blank target code)
    EmpresaRehusada = 7,     // the user kept the existing company
};

// The question asked before an existing company is overwritten; true for Yes.
using PreguntaSobreescribir = std::function<bool(const QString& texto)>;

// The rows of the company `codigoDos` of the DOS file for the company `codigoWindows`, in the session's
// Empresas and EmpresasNom. A new company gets both rows in one transaction. An existing one is
// overwritten only after Yes to the question: its rows are rewritten (its bank accounts and marks kept
// where they hold something) and its company database and company-year databases of every year go, all of
// it or nothing, also when the program stops part-way; the tables of the session's recordset array are
// closed then, until the next opening. Raises what fails, with nothing changed.
ResultadoEmpresa TraspasaEmpresa(store::Sesion& sesion, const CarpetaDos& carpeta, const QString& codigoDos,
                                 const QString& codigoWindows, const PreguntaSobreescribir& pregunta);

// The identification type of a tax identification number: "9" when its last character, blanks aside, is a
// digit, "1" otherwise.
QString TipoIdentificacion(const QString& nif);

} // namespace traspaso
