/*
 * Serves the settings windows from the main window's own session, so both work on the same state.
 * Opening and closing are a pair: the first lends the advertising component a rectangle kept in
 * rectangulos_, the second announces the closing before dropping it, then enables the main window
 * and queues the keys that return to the menu.
 */
#include "main/app/sesion_ajustes_programa.h"

#include "general/ui/ventana_estandar.h"
#include "lookup/cls_vistor.h"
#include "main/app/menu_keys.h"
#include "main/app/menuih.h"
#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "store/schema/database_files.h"

namespace app {

SesionAjustesPrograma::SesionAjustesPrograma(MENUIH& ventana) : ventana_(ventana) {}

store::Sesion& SesionAjustesPrograma::estado() {
    return ventana_.sesion();
}

void SesionAjustesPrograma::abreBasesEmpresa() {
    abreDatos(ventana_.sesion(), ventana_);
}

QString SesionAjustesPrograma::consultaEmpresas(short orden) {
    SesionPrograma& sesion = ventana_.sesion();
    QString devuelto;
    try {
        auto vistor = com::CreateObject<lookup::ClsVistor>(QString::fromLatin1(lookup::kClsVistorClassId),
                                                           QStringLiteral("Vistor"));
        // Stays null: the lookup gets the path of the general database instead.
        std::shared_ptr<dao::Database> sinBase;
        vistor->Carga_Consulta({QStringLiteral("050"), QStringLiteral("001")},
                               QStringLiteral("select * from Empresas"), sinBase, sesion.MiT,
                               schema::databasePath(sesion, schema::DatabaseKind::General),
                               QStringLiteral("Empresas"), orden, devuelto);
    } catch (const rt::Error& error) {
        // After a failure the caller gets devuelto as it stood, empty if nothing had been written
        // to it.
        ventana_.muestraError(error);
    }
    return devuelto;
}

void SesionAjustesPrograma::ventanaAbierta(general::VentanaEstandar& ventana) {
    session::ClsPublicidad* publicidad = ventana_.sesion().ObjPublicidad.objeto();
    if (!publicidad) return;
    const QRect r = ventana.RectanguloBanner();
    // A map entry keeps its address while others come and go, so the pointer handed over below
    // holds until ventanaCerrada erases it.
    std::array<std::int32_t, 4>& rectangulo = rectangulos_[&ventana];
    rectangulo = {r.left(), r.top(), r.width(), r.height()};
    publicidad->PosicionBanner(manejadorDe(ventana), &rectangulo);
}

void SesionAjustesPrograma::ventanaCerrada(general::VentanaEstandar& ventana) {
    if (session::ClsPublicidad* publicidad = ventana_.sesion().ObjPublicidad.objeto())
        publicidad->AvisoCierre(manejadorDe(ventana));
    // Does nothing for a window opened while the component was missing, which has no entry.
    rectangulos_.erase(&ventana);
    dao::DBEngine::Idle();
    ventana_.habilitaVentana(true);
    // The menu opens again on the entry that opened this window.
    PosicionMenu posicion;
    if (buscaVentanaPrograma(ventana.Name(), &posicion))
        for (const QString& teclas : teclasRetorno(posicion)) ventana_.enviaTeclas(teclas);
}

} // namespace app
