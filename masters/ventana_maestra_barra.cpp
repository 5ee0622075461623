// The master-file window's bar and lookup: browsing, the listing, and the picture beside the key box.
#include "masters/copia_consulta.h"
#include "masters/listado_maestro.h"
#include "masters/ventana_maestra.h"

#include "store/schema/database_files.h"
#include "store/schema/slot_map.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/dao/dao.h"

#include <QApplication>

namespace basteo {
namespace {

constexpr int kRegistroBorrado = 3167;
constexpr int kSinRegistroActual = 3021;

} // namespace

void VentanaMaestra::navega(general::Movimiento movimiento) {
    SetMousePointer(11);
    try {
        dao::Recordset& t = tabla();
        if (t.RecordCount() > 0) {
            const bool sinMarca = !Marca;
            if (ficha_.navegacion == Navegacion::DesdeMarca && !vuelveAMarca(t)) {
                // The record the buttons reached last is gone: they start again from the first.
                if (movimiento == general::Movimiento::Fin)
                    t.MoveLast();
                else
                    t.MoveFirst();
            } else if (movimiento == general::Movimiento::Anterior && ficha_.anteriorDaLaVuelta && sinMarca) {
                retrocedeDandoLaVuelta(t);
            } else {
                // Without a current record (a code sought and not found), the move goes from the code on
                // show.
                general::MueveRegistro(t, movimiento, texto(1));
            }
            if (ficha_.navegacion == Navegacion::DesdeMarca) Marca = t.Bookmark();
            dao::DBEngine::Idle();
            MuestraRegistro();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    if (ficha_.cajaTrasNavegar)
        campo(ficha_.cajaTrasNavegar).SetFocus();
    else
        enfocaCampoActivo();
    SetMousePointer(0);
}

void VentanaMaestra::retrocedeDandoLaVuelta(dao::Recordset& t) {
    try {
        if (!t.Bof()) t.MovePrevious();
    } catch (const rt::Error& error) {
        if (error.number() != kSinRegistroActual) throw;
        // No current record to step back from: the record before the code on show.
        general::MueveRegistro(t, general::Movimiento::Anterior, texto(1));
        return;
    }
    if (t.Bof()) t.MoveLast();
}

bool VentanaMaestra::vuelveAMarca(dao::Recordset& t) {
    if (!Marca) return true;
    try {
        t.setBookmark(*Marca);
    } catch (const rt::Error& error) {
        if (error.number() != kRegistroBorrado) throw;
        Marca.reset();
        return false;
    }
    return true;
}

// The lookup lists the description and then the code of each record of the table.
QString VentanaMaestra::consultaTabla(ranuras::Ranura ranura) {
    const schema::SlotMapEntry* entrada = schema::slotMapEntry(ranura);
    if (!entrada) rt::raise(91);
    return general::ConsultaTabla(estado(), estado().OrdenLista,
                                  {QStringLiteral("010"), QStringLiteral("001")},
                                  QStringLiteral("select * from ") + entrada->table,
                                  schema::activeDatabasePath(estado(), entrada->kind), entrada->table);
}

void VentanaMaestra::consulta() {
    general::ConReloj(*this, [this] {
        dao::Recordset& t = tabla();
        if (t.RecordCount() == 0) return;
        const QString linea = consultaTabla(ficha_.ranura);
        switch (ficha_.copia) {
        case CopiaConsulta::AsignaEntidad:
            AsignaEntidad(*this, 1, linea);
            break;
        case CopiaConsulta::CargaEpigrafe:
            if (CargaEpigrafe(t, linea)) MuestraRegistro();
            break;
        case CopiaConsulta::CargaRegistroConsulta:
            if (CargaRegistroConsulta(t, linea)) MuestraRegistro();
            break;
        }
        QApplication::processEvents();
    });
}

void VentanaMaestra::pendientes() {
    SetMousePointer(11);
    enfocaCampoActivo();
    QApplication::processEvents();
    GeneraPendientes(ficha_.ranura);
    SetMousePointer(0);
}

void VentanaMaestra::GeneraPendientes(ranuras::Ranura Modelo) {
    try {
        if (LlenaListadosNom(estado(), estado().tablaAbierta(Modelo), ficha_.camposListado))
            MuestraListadosNom(estado(), ficha_.columnas, ficha_.tituloListado, *this);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

} // namespace basteo
