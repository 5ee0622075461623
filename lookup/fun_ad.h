#pragma once

#include "lookup/listing_table.h"
#include "session/module_library.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace forms {
class Ventana;
}

namespace lookup {

// The listing grid of the library Lookra.
inline constexpr const char* kFunAdClassId = "{9E551586-7C8E-4EAF-A37D-B2C0F8A6F5DF}";
inline constexpr const char* kFunAdProgId = "Lookra.FunAd";

// Create it with com::CreateObject<lookup::FunAd>(kFunAdClassId) for one listing: fill the listing table,
// set Formulario, dba and tba, call GTabla, release it.
class FunAd : public rt::Object {
public:
    // Shows the table tba of the database file dba in the listing window, modally; returns when the user
    // closes it. TYNC: element 0 the number of columns n (1 to 20); for column k, caption 1 + 3k,
    // alignment 2 + 3k (0 left, 1 right, 2 centre) and width in twips 3 + 3k; then the title (1 + 3n) and
    // whether the two order options are shown (2 + 3n). Errors reach the caller: a table that cannot be
    // opened or holds no row, more than 20 columns, no calling window.
    virtual void GTabla(const std::vector<rt::Variant>& TYNC) = 0;
    // Shows a report's work table `table` in the listing window, modally, as lookup::showReport tells; the
    // window has no order options. Errors reach the caller: no calling window.
    virtual void GInforme(std::shared_ptr<dao::Recordset> table, const QString& title,
                          const std::vector<GridColumn>& columns) = 0;
    virtual void setDba(const QString& dba) = 0;
    virtual void setTba(const QString& tba) = 0;
    // The calling window, held for the whole library; a null one counts as not given.
    virtual void setFormulario(const forms::Ventana* Formulario) = 0;
    // A subtitle under the title; the title then shows no date.
    virtual void setTitulo2(const rt::Variant& Titulo2) = 0;

    // The pending-returns list of the returns windows: NombreForm "DbGridListaPen" builds, in the work
    // table PendientesMensual of MiT, one row per company with a mark per return of the return table in slot
    // Modelo, and shows it; any other name opens nothing. Formulario is the returns window that asks.
    virtual void Carga_ListaPendientes(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                       std::shared_ptr<dao::Database>& MiBE,
                                       const session::RecordsetArray& MiT, const QString& TipoPeriodo,
                                       std::int16_t Modelo, const forms::Ventana* Formulario) = 0;
};

} // namespace lookup
