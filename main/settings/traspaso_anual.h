#pragma once

#include "main/settings/traspaso_tablas.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/runtime/error.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <set>

namespace settings {

// What the roll-over needs from the session that runs it, and the feedback it gives on the way.
class AnfitrionTraspaso {
public:
    virtual ~AnfitrionTraspaso() = default;

    virtual QString rutaDatos() const = 0;
    // The working year "yy" of the active company record.
    virtual QString anioTrabajo() const = 0;
    // The companies table, current index on the code campo0; none when no table is open.
    virtual std::shared_ptr<dao::Recordset> empresas() = 0;
    // The working year's table to write into, a table-type recordset with its key index set: the open table
    // of its slot for the year tables, the centres of `empresa` for Centros. For a year table none raises
    // 91 (no table open, nowhere to copy to); for Centros none means the company has no database of the
    // working year yet, which is told, and the company is passed over.
    virtual std::shared_ptr<dao::Recordset> destino(TablaTraspaso tabla, const QString& empresa) = 0;
    // Where a copy holds last year's database and its table while it reads them: the auxiliary database
    // handle and the slot OrigenTraspaso of the recordset array. They stay there after the copy; the next
    // copy replaces both.
    virtual std::shared_ptr<dao::Database>& baseOrigen() = 0;
    virtual std::shared_ptr<dao::Recordset>& tablaOrigen() = 0;

    // A message with an OK button.
    virtual void aviso(const QString& texto) = 0;
    // A table starts to be copied: the status line shows `rotulo` and the bar runs from 0 to `filas`.
    virtual void empieza(const QString& rotulo, long filas) = 0;
    // One more source row done; the window repaints here.
    virtual void avanza(long filas) = 0;
    virtual void termina() = 0;
};

struct PeticionTraspaso {
    std::set<TablaTraspaso> tablas;
    QString desde; // company range of the work centres, five-digit codes compared as text
    QString hasta;
};

struct ResultadoTraspaso {
    std::set<TablaTraspaso> hechas; // year tables copied to the end (not those skipped for want of a source)
    QStringList empresasHechas;     // companies whose centres were copied to the end (not those skipped)
    std::optional<rt::Error> error; // the error that stopped the run; what was done before it stays
    std::optional<TablaTraspaso> enCurso; // the table being copied when it stopped
    QString empresaEnCurso;
};

// Copies the asked year tables from last year's year database, then the work centres of each company of the
// range from its own last year's company-year database. Rows are matched by key: a missing one is added, an
// existing one kept or overwritten as the table's definition says, no row is deleted. Each table (each
// company's centres) is copied in one transaction, whole or not at all. A missing source file is told and
// skipped; any other error stops the run and is returned with what was done before it, the table it stopped
// in left as it was.
ResultadoTraspaso Traspasa(const PeticionTraspaso& peticion, AnfitrionTraspaso& anfitrion);

// What a stopped run had done, for the user: the year tables copied and the companies whose centres were.
QString resumenInterrupcion(const ResultadoTraspaso& resultado);

} // namespace settings
