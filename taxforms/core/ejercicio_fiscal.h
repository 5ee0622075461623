#pragma once

#include <QString>
#include <memory>

namespace dao {
class Database;
class Recordset;
} // namespace dao
namespace store {
struct Sesion;
}

namespace fiscarn {

// The year of the tax-forms database in use (TRIBEL<yy>.MDB of the session's working year), in four digits:
// what an empty year box of a return or of the summary sheet proposes, whatever year the working date lies
// in (in January an adviser files the returns of the year before).
QString EjercicioEnUso(const store::Sesion& sesion);

// The year a return names: its year box as typed, or the year in use when the box is blank.
QString EjercicioDeLaCaja(const store::Sesion& sesion, const QString& caja);

// The path in the data folder of the tax-forms database of a year of four digits, TRIBEL<yy>.MDB of its last
// two digits; empty for a text that is no such year, and for a year those digits do not give back with the
// century the program gives every year of two (2101, 1901: TRIBEL01.MDB is 2001's).
QString RutaTributos(const store::Sesion& sesion, const QString& ejercicio);

// The file of the tax-forms database in use, which the payee window writes.
QString RutaTributosEnUso(const store::Sesion& sesion);

// The tax-forms database of a year, where that year's forms lie (summaries, payees, lessors, declared
// parties): for the year in use the session's own, whose tables are those of its slots; for another year its
// TRIBEL<yy>.MDB, opened by path through the upgrade of the year in use (AbreTributosDelAnio) and held while
// its tables are used; none when the year has no such file in the data folder, or its file is another
// year's. Every window and step that reads or writes the forms of a year it names does it here. A file
// that does not open or cannot be brought up to date raises its error, naming it.
struct TributosEjercicio {
    const store::Sesion* sesion = nullptr;
    QString ruta; // the year's database file; empty for a year that can have none (RutaTributos)
    std::shared_ptr<dao::Database> base; // another year's database
    bool enUso = false;

    bool existe() const { return enUso || base; }
    // The table of a tax-forms slot (ranuras) on the slot's index; raises 91 when there is none to give.
    std::shared_ptr<dao::Recordset> tabla(int ranura) const;
};
TributosEjercicio TributosDelEjercicio(const store::Sesion& sesion, const QString& ejercicio);

// A table of a year's tax-forms database, on the index its slot's opening sets: the slot's own table for the
// year in use, that year's database opened by path for another year. Each year's forms and payees lie in the
// database of their year, so that two years' forms of one key never meet: every window of a year's form
// finds and saves it here. No table when the year has no tax-forms database in the data folder.
struct TablaEjercicio {
    QString ejercicio;
    QString ruta; // the year's database file; empty for a year that can have none (RutaTributos)
    std::shared_ptr<dao::Database> base;   // another year's database, held while its table is used
    std::shared_ptr<dao::Recordset> tabla; // none: the year has no database
};
TablaEjercicio TablaDelEjercicio(const store::Sesion& sesion, const QString& ejercicio, int ranura);

// The form-190 payees of a year, on their key.
using PerceptoresEjercicio = TablaEjercicio;
PerceptoresEjercicio PerceptoresDelEjercicio(const store::Sesion& sesion, const QString& ejercicio);
// What the user is told of a year without a tax-forms database of its own, before what is left undone: "El
// ejercicio 2002 no tiene base de datos de Hacienda (…/TRIBEL02.MDB)", "El ejercicio 2101 no tiene base de
// datos de Hacienda (…/TRIBEL01.MDB es la del ejercicio 2001)", or that the text is no year of four digits.
QString SinBaseDelEjercicio(const store::Sesion& sesion, const QString& ejercicio);

} // namespace fiscarn
