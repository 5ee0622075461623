#pragma once

#include "migration/dos/fichero_dos.h"

namespace dao {
class Recordset;
}
namespace store {
struct Sesion;
}

// The concept lines of the DOS agreements: "ConGen.asc" for the general agreements, "ConE" + the DOS company
// code + ".asc" for a company's, one line a record, into ConGeneralConceptos and ConEmpresaConceptos.
namespace traspaso {

inline const FicheroDos ConGen{QStringLiteral("ConGen.asc"), 98, 97, 54};
// The DOS company's agreement lines.
FicheroDos ConEmpresa(const QString& codigoDos);

// A DOS agreement code as the agreement tables key it: the number in seven digits ("0000000;"), a code that
// is no number as it stands.
QString ClaveConvenio(const QString& codigoDos);

// A concept kind of the DOS programs as this system's: blank "VAR", "F" "FI", "SC" none, any other trimmed.
QString TipoConcepto(const QString& dos);
// A mark: "S" is "X", anything else none.
QString MarcaConcepto(const QString& caracter);

// Each line of the file into the table, on the key agreement, category and line number: added, or written
// over field by field where the key is there (a later record of a key over an earlier one), the name
// "CONVENIO" until the extra-pay step gives the agreement's own. Lines the file lacks stay. All of it in one
// transaction; a missing file changes nothing. Returns how many lines it wrote.
int TraspasaConceptos(const CarpetaDos& carpeta, const FicheroDos& fichero, dao::Recordset& conceptos);

// The general agreements' lines into the session's ConGeneralConceptos.
int TraspasaConGen(store::Sesion& sesion, const CarpetaDos& carpeta);
// The DOS company's agreement lines into the session's ConEmpresaConceptos, the target company's once its
// tables are open.
int TraspasaConEmp(store::Sesion& sesion, const CarpetaDos& carpeta, const QString& codigoDos);

} // namespace traspaso
