#include "main/app/llamada_libreria.h"

#include "main/app/menu_keys.h"
#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "session/module_library.h"
#include "store/schema/database_files.h"
#include "store/schema/ranuras.h"

namespace app {
namespace {

constexpr int IconoInformacion = 64; // of the message box

QString classId(const EntradaMenu& entrada) {
    return QString::fromLatin1(claseDe(*entrada.libreria).classId);
}

// The library's name as its programmatic identifier starts ("Rendak" of "Rendak.ClsRendak").
QString modulo(const EntradaMenu& entrada) {
    return QString::fromLatin1(claseDe(*entrada.libreria).progId).section(u'.', 0, 0);
}

// Restores the pointer or the main window when a call ends, however it ends.
class DuranteLaLlamada {
public:
    DuranteLaLlamada(Pantalla& pantalla, Durante durante) : pantalla_(pantalla), durante_(durante) {
        if (durante_ == Durante::Reloj) pantalla_.punteroReloj(true);
        if (durante_ == Durante::Deshabilitada) pantalla_.habilitaVentana(false);
    }
    // The main window comes back as soon as the call returns, before the release.
    void vuelveLaLlamada() {
        if (durante_ == Durante::Deshabilitada && !habilitada_) pantalla_.habilitaVentana(true);
        habilitada_ = true;
    }
    ~DuranteLaLlamada() {
        vuelveLaLlamada();
        if (durante_ == Durante::Reloj) pantalla_.punteroReloj(false);
    }
    DuranteLaLlamada(const DuranteLaLlamada&) = delete;
    DuranteLaLlamada& operator=(const DuranteLaLlamada&) = delete;

private:
    Pantalla& pantalla_;
    Durante durante_;
    bool habilitada_ = false;
};

} // namespace

void LlamadaLibreria::CargaSesionNomina() {
    session::ClsEstadol& objeto = sesion_.objEstadol();
    const store::EmpresaActiva empresa = sesion_.empresa();
    objeto.setCODEMPRE(empresa.codigo);
    objeto.setNOMBREMPRE(empresa.nombre.trimmed());
    objeto.setANOEMPRE(empresa.anio);
    objeto.setCAMBIOEURO(empresa.cambioEuro);
    objeto.setFECHAEMPRE(empresa.fecha);
    objeto.setIMPUTACION(empresa.imputacion);
    objeto.setEUROS(sesion_.IndicadorEuros);
    objeto.setFecha(sesion_.FechaTrabajo);
    objeto.setTipoNomina(sesion_.CodigoPrograma);
}

void LlamadaLibreria::CargaSesionModelos() {
    if (!sesion_.ObjVarGlobalModelos)
        sesion_.ObjVarGlobalModelos = com::CreateObject<session::ClsMarcoll>(
            QString::fromLatin1(session::kClsMarcollClassId), QStringLiteral("Marcoll"));
    session::ClsMarcoll& objeto = *sesion_.ObjVarGlobalModelos;
    objeto.setFecha(sesion_.FechaTrabajo);
    objeto.setAnioPrograma(sesion_.AnioTrabajo);
    objeto.setVersionDaziruroz(sesion_.EnlaceContable);
}

void LlamadaLibreria::AbreBasesModelos(ranuras::Ranura ranura) {
    dao::Workspace& espacio = dao::DBEngine::Workspaces(0);
    const store::EmpresaActiva empresa = sesion_.empresa();
    sesion_.MiBE = espacio.OpenDatabase(schema::databasePath(sesion_, schema::DatabaseKind::General));
    sesion_.MiBD = espacio.OpenDatabase(schema::activeDatabasePath(sesion_, schema::DatabaseKind::TaxForms));
    auto empresas = sesion_.MiBE->OpenRecordset(QStringLiteral("Empresas"), dao::dbOpenTable);
    empresas->setIndex(QStringLiteral("Icampo0"));
    sesion_.tabla(ranura) = std::move(empresas);
}

bool LlamadaLibreria::compruebaEmpresa(int estiloAviso) {
    if (sesion_.empresaActiva()) return true;
    pantalla_.mensaje(QStringLiteral("No hay empresa activa."), estiloAviso);
    return false;
}

bool LlamadaLibreria::compruebaCentro(int estiloAviso) {
    const auto& centros = sesion_.tabla(ranuras::Centros);
    bool hayCentro = false;
    try {
        hayCentro = centros && centros->RecordCount() > 0;
    } catch (const rt::Error& error) {
        // A table that cannot be read (a damaged file) is no sign of a company without centres.
        pantalla_.muestraError(error);
        return false;
    }
    if (hayCentro) return true;
    pantalla_.mensaje(QStringLiteral("Debe de dar de alta un Centro."), estiloAviso);
    return false;
}

bool LlamadaLibreria::compruebaciones(const EntradaMenu& entrada) {
    if (entrada.comprobacion == Comprobacion::Ninguna) return true;
    if (!compruebaEmpresa(entrada.estiloAviso)) return false;
    if (sesion_.baseDanada) {
        pantalla_.muestraError(*sesion_.baseDanada);
        return false;
    }
    return entrada.comprobacion != Comprobacion::EmpresaCentro || compruebaCentro(entrada.estiloAviso);
}

void LlamadaLibreria::llamaLibreria(const EntradaMenu& entrada) {
    // A component installed apart that is not there is no fault of this program's installation.
    const ClaseLibreria& clase = claseDe(*entrada.libreria);
    if (clase.componente && !com::IsRegistered(classId(entrada))) {
        pantalla_.mensaje(
            QStringLiteral("«%1» no forma parte de este programa: es de %2, un componente que se "
                           "instala aparte y no está instalado.")
                .arg(entrada.caption.trimmed(), QString::fromUtf8(clase.componente)),
            IconoInformacion);
        return;
    }
    DuranteLaLlamada durante(pantalla_, entrada.durante);
    std::shared_ptr<session::ModuleLibrary> libreria;
    try {
        libreria = com::CreateObject<session::ModuleLibrary>(classId(entrada), modulo(entrada));
        if (entrada.numBas != 0) libreria->setNumBas(static_cast<std::int16_t>(entrada.numBas));
        CargaSesionNomina();
        libreria->Carga_Formulario(entrada.ventana, sesion_.MiBD, sesion_.MiBE, sesion_.MiT,
                                   sesion_.ObjEstadol);
        durante.vuelveLaLlamada();
    } catch (const rt::Error& error) {
        durante.vuelveLaLlamada();
        pantalla_.muestraError(error);
    }
    libreria.reset();
    sesion_.ObjEstadol.reset();
    tomaIndicadorEuros();
}

void LlamadaLibreria::tomaIndicadorEuros() {
    if (!sesion_.empresaActiva()) return;
    try {
        sesion_.leeIndicadorEuros(sesion_.empresa().codigo);
    } catch (const rt::Error& error) {
        pantalla_.muestraError(error);
    }
}

void LlamadaLibreria::llamaModelo(const EntradaMenu& entrada) {
    std::shared_ptr<session::TaxFormsLibrary> libreria;
    try {
        CargaSesionModelos();
        AbreBasesModelos(ranuras::EmpresasModelos);
        libreria = com::CreateObject<session::TaxFormsLibrary>(classId(entrada), modulo(entrada));
        libreria->Carga_Modelo(entrada.ventana, sesion_.MiBD, sesion_.MiBE, sesion_.MiT,
                               sesion_.ObjVarGlobalModelos);
        AbreBasesModelos(ranuras::Empresas);
    } catch (const rt::Error& error) {
        pantalla_.muestraError(error);
    }
    libreria.reset();
    sesion_.ObjVarGlobalModelos.reset();
}

bool LlamadaLibreria::ejecuta(const EntradaMenu& entrada) {
    if (!compruebaciones(entrada)) return false;
    if (entrada.accion == Accion::Modelo)
        llamaModelo(entrada);
    else
        llamaLibreria(entrada);
    return true;
}

void LlamadaLibreria::ejecutaDesdeMenu(const EntradaMenu& entrada, const PosicionMenu& posicion) {
    if (ejecuta(entrada)) retornoMenu(posicion);
}

void LlamadaLibreria::retornoMenu(const PosicionMenu& posicion) {
    for (const QString& teclas : teclasRetorno(posicion)) pantalla_.enviaTeclas(teclas);
}

} // namespace app
