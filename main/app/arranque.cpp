#include "main/app/arranque.h"

#include "general/core/bas_general.h"
#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "platform/files/folders.h"
#include "platform/runtime/dates.h"
#include "store/records/reg_datos_generales.h"
#include "store/records/reg_empresa_activa.h"
#include "store/records/reg_presentador.h"
#include "store/schema/company_opening.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/template_files.h"
#include "store/schema/year_upgrade.h"

namespace app {
namespace {

// The general-data record as the main window opens it: one byte longer than the fields it holds.
constexpr records::FicheroRegistro kDatosGeneralesVentana{"IMPM0999.DAT", LongitudDatosGeneralesVentana};
constexpr int kRanuraEmpresasNom = 401;

enum class Resultado { Sigue, Termina };

// Runs one operation of the load: 3044 and 3170 abandon it and the load goes on; other errors are shown
// and end the load.
template <class Operacion> Resultado paso(Pantalla& pantalla, Operacion&& operacion) {
    try {
        operacion();
    } catch (const rt::Error& error) {
        if (error.number() == 3044 || error.number() == 3170) return Resultado::Sigue;
        pantalla.muestraError(error);
        return Resultado::Termina;
    }
    return Resultado::Sigue;
}

void iniciaPublicidad(SesionPrograma& sesion, VentanaArranque& ventana) {
    if (!sesion.ObjPublicidad.crea()) return;
    ClsPublicidad& publicidad = *sesion.ObjPublicidad.objeto();
    publicidad.IniciaPublicidad(sesion.general.CodigoPrograma, files::programFolder(), 300);
    sesion.general.VersionPublicidad = publicidad.Version();
    publicidad.PosicionBanner(ventana.manejador(), &ventana.rectanguloBanner());
    const QPoint barra = ventana.posicionBarra();
    publicidad.MostrarBarra(ventana.manejador(), barra.x(), barra.y());
    publicidad.setBarraBorderStyle(0);
    publicidad.Gradiente(0xFF8080, 0xC0C0FF);
}

// The active company's currency flag, from its row of EmpresasNom; kept when the table is empty or the
// company is not in it.
void leeIndicadorEuros(SesionPrograma& sesion) {
    const auto& empresas = sesion.datos.MiT.at(kRanuraEmpresasNom);
    if (!empresas || empresas->RecordCount() == 0) return;
    empresas->Seek("=", sesion.datos.RegEmpresaActiva.codigo);
    if (!empresas->NoMatch()) sesion.general.IndicadorEuros = general::QuitaNulo(empresas->value("campo14"));
}

} // namespace

bool abreDatos(SesionPrograma& sesion, Pantalla& pantalla) {
    schema::DatosSesion& datos = sesion.datos;
    if (paso(pantalla, [&] { schema::ActualizaFicherosGenerales(datos); }) == Resultado::Termina)
        return false;
    if (paso(pantalla, [&] { schema::AbreFicherosGenerales(datos); }) == Resultado::Termina) return false;
    if (!sesion.empresaActiva()) return true;
    if (paso(pantalla, [&] { schema::ActualizaBaseAnual(datos); }) == Resultado::Termina) return false;
    return paso(pantalla, [&] { schema::AbreFicherosEmpresa(datos); }) == Resultado::Sigue;
}

bool cargaPrograma(SesionPrograma& sesion, VentanaArranque& ventana) {
    general::EstadoGeneral& g = sesion.general;
    schema::DatosSesion& datos = sesion.datos;
    auto sigue = [&](auto&& operacion) { return paso(ventana, operacion) == Resultado::Sigue; };

    ventana.punteroReloj(true);
    if (!sigue([&] {
            g.CodigoPrograma = QStringLiteral("05");
            g.FechaTrabajo = rt::Today();
            if (!sesion.ObjEstadol)
                sesion.ObjEstadol =
                    com::CreateObject<session::ClsEstadol>(QString::fromLatin1(session::kClsEstadolClassId));
            sesion.ObjEstadol->setFecha(g.FechaTrabajo);
        }))
        return false;
    if (!sigue([&] {
            g.RutaPrograma = files::programFolder();
            g.RutaDatos = files::ensureDataFolder();
            datos.RutaDatos = g.RutaDatos;
            schema::InstalaPlantillas(g.RutaPrograma + schema::kTemplateFolder, g.RutaDatos);
        }))
        return false;
    if (!sigue([&] { iniciaPublicidad(sesion, ventana); })) return false;
    g.EnlaceContable = false;
    if (!sigue([&] {
            records::creaSiFalta(g.RutaDatos, records::presentador::Fichero);
            g.RegPresentador = records::leeRegistro(g.RutaDatos, records::presentador::Fichero);
            records::creaSiFalta(g.RutaDatos, records::empresa_activa::Fichero);
            g.RegEmpresaActiva = records::leeRegistro(g.RutaDatos, records::empresa_activa::Fichero);
        }))
        return false;

    if (records::empresa_activa::hayEmpresa(g.RegEmpresaActiva)) {
        g.AnioTrabajo = records::empresa_activa::Anio.lee(g.RegEmpresaActiva);
    } else {
        g.AnioTrabajo = QString::number(rt::Year(g.FechaTrabajo) % 100).rightJustified(2, u'0');
        records::empresa_activa::Anio.graba(g.RegEmpresaActiva, g.AnioTrabajo);
    }
    sesion.tomaEmpresaActiva();

    ventana.muestra();
    if (!abreDatos(sesion, ventana)) return false;
    if (sesion.empresaActiva() && !sigue([&] { leeIndicadorEuros(sesion); })) return false;

    if (!sigue([&] {
            records::creaSiFalta(g.RutaDatos, kDatosGeneralesVentana);
            const files::Record leido = records::leeRegistro(g.RutaDatos, kDatosGeneralesVentana);
            g.RegDatosGenerales = files::Record(leido.bytes(), general::LongitudRegDatosGenerales);
            sesion.datosGeneralesLeidos = leido.bytes();
        }))
        return false;

    ventana.cargaTerminada(kCaptionPrograma);
    return true;
}

void cierraPrograma(SesionPrograma& sesion, std::uintptr_t manejador) {
    if (ClsPublicidad* publicidad = sesion.ObjPublicidad.objeto()) {
        publicidad->FinalizaPublicidad();
        publicidad->AvisoCierre(manejador);
    }
    if (!sesion.datosGeneralesLeidos) return;
    const QString& ruta = sesion.general.RutaDatos;
    if (records::leeRegistro(ruta, kDatosGeneralesVentana).bytes() != *sesion.datosGeneralesLeidos) return;
    records::grabaRegistro(
        ruta, kDatosGeneralesVentana,
        files::Record(sesion.general.RegDatosGenerales.bytes(), LongitudDatosGeneralesVentana));
}

} // namespace app
