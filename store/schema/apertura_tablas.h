#pragma once

#include "store/session/sesion.h"

#include <QString>
#include <memory>

namespace schema {

struct SlotOpening;

// The libraries' table opener: reopens the tables of a company and a year into the library's own slots,
// for windows that work on another company or year and for the way back to the session's. Each library
// that needs it holds one beside its session.
class AperturaTablas {
public:
    explicit AperturaTablas(store::Sesion& sesion) : s_(sesion) {}

    // Opens the database groups of a mode and puts each table into its slot with its current index: 1 the
    // company database, 2 the company-year database, 3 the documents database, 4 the year reference
    // database, 6 the tax-forms database, 0 all five in that order; any other mode opens nothing. A blank
    // company code or year opens nothing. The code is used in the file names as given, blanks included.
    // Every slot of the mode's groups is emptied first, so a failure leaves none of another company's or
    // year's tables behind. A failure raises its error, naming the file (a damaged one told as damaged, with
    // its repair); the caller's step ends there, as nothing it would read is open. MiBD is the last database
    // opened.
    void AbreTablasEmpresa(int modo, const QString& empresa, const QString& anio);

    // Opens an existing database of the data folder into the handle; a file whose name begins with "NOM"
    // also gets its stored query "Consulta", created empty when it has none, into MiConsulta, which holds
    // none while that file is not open. A failure raises its error, naming the file; the handle keeps what
    // it held when the file did not open.
    void AbreBaseConsulta(store::BaseDatos& base, const QString& fichero);

    // The stored query of the last "NOM" database opened: the company's after mode 1, the year's after 0.
    std::shared_ptr<dao::QueryDef> MiConsulta;

private:
    // The table of one slot on MiBD, the database `fichero`, on its index.
    store::Tabla abreTabla(const QString& fichero, const SlotOpening& tabla);

    store::Sesion& s_;
};

// Opens an existing database of the data folder into the handle; it creates nothing. False after the error
// box, which names the file; the handle then keeps what it held.
bool AbreBaseExistente(store::Sesion& s, store::BaseDatos& base, const QString& fichero);

} // namespace schema
