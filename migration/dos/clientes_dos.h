#pragma once

#include "migration/dos/fichero_dos.h"

#include <functional>

namespace dao {
class Recordset;
}

// The client file of the maker's DOS invoicing program: "\Brindol\CLIEN" + DOS company + ".ASC", records of
// 447 bytes of which 445 are read, one client a record.
namespace traspaso {

inline const QString RutaClientesDos = QStringLiteral("\\Brindol\\");
FicheroDos ClientesDos(const QString& codigoDos);

// Every client of the file whose code is a number other than 0 added to the client table (fields 0 to 9)
// and to the client detail table (fields 0 to 93), the code in five digits, the texts with their blanks;
// `progreso` is told the count of clients written. All of them in one transaction; a missing file adds
// none.
void TraspaClientes(const CarpetaDos& carpeta, const QString& codigoDos, dao::Recordset& clientes,
                    dao::Recordset& detalle, const std::function<void(int escritos)>& progreso);

} // namespace traspaso
