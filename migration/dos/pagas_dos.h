#pragma once

#include "migration/dos/fichero_dos.h"

namespace dao {
class Recordset;
}
namespace store {
struct Sesion;
}

// The extra-pay record of an agreement as the DOS programs keep it: a block of 517 characters (eight extra
// pays, ten seniority steps, ten sick-leave and ten accident complement rows) at a fixed place of a record,
// written into 108 consecutive fields of an extra-pay table. The block lies at position 34 of a record of
// "PagasGen.asc" (general agreements), at 470 of the company's record of "Empresas.asc" (the company's
// agreement) and at 6 of a record of "Pag" + DOS company + ".asc" (a worker's month).
namespace traspaso {

inline const FicheroDos PagasGen{QStringLiteral("PagasGen.asc"), 1041, 1040, 550};
// A worker's extra pays, one month a record, read whole.
FicheroDos PagasTrabajador(const QString& codigoDos);

inline constexpr int CamposPagas = 108;

// The block of the record from its 1-based position `inicio` into the fields from `primerCampo` on of the
// row the table is adding or editing: every element as the record holds it, the start dates, seniority
// steps and complements trimmed of their blanks.
void EscribePagas(dao::Recordset& fila, const RegistroDos& registro, int inicio, int primerCampo);

// Every record of "PagasGen.asc" into ConGeneralPagas (added or written over on its agreement key), its
// name (the first 25 characters of positions 4 to 33) into every line of the agreement in
// ConGeneralConceptos. All of it in one transaction.
void TraspasaPagGen(store::Sesion& sesion, const CarpetaDos& carpeta);

// The extra pays of the DOS company's agreement (its record of "Empresas.asc") into ConEmpresaPagas, and
// the agreement's name (the first 25 characters of positions 440 to 469) into every line of the agreement
// in ConEmpresaConceptos, as for a general agreement: an agreement without lines gets its extra pays too.
// Nothing when the company is not in the file. In one transaction.
void TraspasaPagEmp(store::Sesion& sesion, const CarpetaDos& carpeta, const QString& codigoDos);

// The months of the DOS worker `trabajadorDos` among the records of the worker extra-pay file (read once by
// the caller for the whole pass) into ConTrabajadorPagas, each on its key month, worker `Traba` and
// situation `Situ`, added or written over; months the file lacks stay. In one transaction, which joins the
// caller's.
void GrabarDatosPagas(dao::Recordset& pagas, const std::vector<RegistroDos>& registros,
                      const QString& trabajadorDos, const QString& Traba, const QString& Situ);

} // namespace traspaso
