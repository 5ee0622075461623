#include "main/app/arranque.h"
#include "main/app/tablas_del_anio.h"

#include "platform/dao/dao.h"
#include "platform/dao/read_group.h"
#include "platform/files/folders.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/dates.h"
#include "store/records/reg_datos_generales.h"
#include "store/records/reg_empresa_activa.h"
#include "store/records/reg_presentador.h"
#include "store/schema/company_opening.h"
#include "store/schema/database_opening.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/opening_read_ahead.h"
#include "store/schema/template_files.h"
#include "store/schema/year_upgrade.h"

#include <QDir>
#include <QSet>
#include <QTemporaryFile>

#include <optional>

namespace app {
namespace {

// The general-data record as the main window opens it: one byte longer than the fields it holds.
constexpr records::FicheroRegistro kDatosGeneralesVentana{"IMPM0999.DAT", LongitudDatosGeneralesVentana};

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
    session::ClsPublicidad& publicidad = *sesion.ObjPublicidad.objeto();
    publicidad.IniciaPublicidad(sesion.CodigoPrograma, files::programFolder(), 300);
    sesion.VersionPublicidad = publicidad.Version();
    publicidad.PosicionBanner(ventana.manejador(), &ventana.rectanguloBanner());
    const QPoint barra = ventana.posicionBarra();
    publicidad.MostrarBarra(ventana.manejador(), barra.x(), barra.y());
    publicidad.SetBarraBorderStyle(0);
    publicidad.Gradiente(0xFF8080, 0xC0C0FF);
}

// The database routines' notices during one opening of the databases, or during the whole load, passed on to
// the window with each error shown once: a damaged file is met by every routine that opens it, a data folder
// that refuses its lock by every routine that would write in it, and one box says it. Whatever reaches the
// window first lets go of the read locks of the opening (see abre).
class AvisosSinRepetir : public store::Avisos {
public:
    explicit AvisosSinRepetir(store::Sesion& sesion) : sesion_(sesion), destino_(sesion.avisos) {
        sesion_.avisos = this;
    }
    ~AvisosSinRepetir() override { sesion_.avisos = destino_; }
    AvisosSinRepetir(const AvisosSinRepetir&) = delete;
    AvisosSinRepetir& operator=(const AvisosSinRepetir&) = delete;

    void MuestraError(const rt::Error& error) override {
        dao::ReadGroup::releaseLocks();
        anota(error);
        const QString clave = QString::number(error.number()) + ' ' + error.description();
        if (destino_ && !mostrados_.contains(clave)) destino_->MuestraError(error);
        mostrados_.insert(clave);
    }
    // An error met, shown here or by the load's step: the first that tells a damaged database is kept.
    void anota(const rt::Error& error) {
        if (error.number() == dao::kDamagedDatabase && !danada_) danada_ = error;
    }
    const std::optional<rt::Error>& danada() const { return danada_; }
    bool ventanaHabilitada() const override { return destino_ && destino_->ventanaHabilitada(); }
    void muestraTabla(const QString& fichero, const QString& tabla) override {
        if (destino_) destino_->muestraTabla(fichero, tabla);
    }
    void DoEvents() override {
        dao::ReadGroup::releaseLocks();
        if (destino_) destino_->DoEvents();
    }
    int mensaje(const QString& texto, int estilo) override {
        dao::ReadGroup::releaseLocks();
        return destino_ ? destino_->mensaje(texto, estilo) : store::Avisos::mensaje(texto, estilo);
    }

private:
    store::Sesion& sesion_;
    store::Avisos* destino_;
    QSet<QString> mostrados_;
    std::optional<rt::Error> danada_;
};

// A company code or year in NOMM0999.DAT that can name no file (damaged, or written by another program) is
// said once and the program opens without a company; the record is left for the user to choose again.
void descartaEmpresaDanada(SesionPrograma& sesion, Pantalla& pantalla) {
    if (!records::empresa_activa::estaDanado(sesion.RegEmpresaActiva)) return;
    pantalla.mensaje(
        QStringLiteral("El código de la empresa activa o su año, guardados en NOMM0999.DAT, no son "
                       "válidos. El programa se abre sin empresa: elija la empresa de nuevo."),
        forms::vbExclamation);
    records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, QString());
}

// Whether this user can write in a folder: a file made there and taken away again, as the program's own
// writes would be made.
bool sePuedeGrabarEn(const QString& carpeta) {
    QTemporaryFile prueba(QDir(carpeta).filePath(QStringLiteral(".tovel-prueba-XXXXXX")));
    return prueba.open();
}

// The program's use of its data folder, shared with the other payroll programs. While the backup program has
// the folder alone (a restore, a repair or a compaction, which may take minutes) the user is told and
// chooses to try again or not to start, rather than the start waiting with nothing on the screen. A use that
// cannot be taken is no use: the user is told that the backup program will not know of this one, and the
// program opens. A data folder the user cannot write is said too, with what follows: nothing can be saved.
bool tomaUsoDatos(SesionPrograma& sesion, Pantalla& pantalla) {
    const QString carpeta = QDir::toNativeSeparators(QDir::cleanPath(sesion.RutaDatos));
    const QString soloLectura =
        sePuedeGrabarEn(sesion.RutaDatos)
            ? QString()
            : QStringLiteral("La carpeta de datos %1 es de solo lectura para este usuario: el programa se "
                             "abre para consultar, pero no podrá grabar nada en ella (ni empresas, ni "
                             "trabajadores, ni nóminas, ni ajustes).")
                  .arg(carpeta);
    for (;;) {
        auto uso = std::make_shared<const sys::FolderUse>(
            sesion.RutaDatos, QString::fromLatin1(sys::kPayrollDataUse), sys::FolderUse::Mode::Shared);
        if (!uso->held() && !uso->heldByAnother())
            pantalla.mensaje(QStringLiteral("No se puede tomar el uso de la carpeta de datos %1: %2.\nEl "
                                            "programa se abre, pero el programa de copias de seguridad no "
                                            "sabrá que está abierto y podría restaurar, reparar o compactar "
                                            "sus ficheros mientras usted trabaja.")
                                     .arg(carpeta, uso->failure()) +
                                 (soloLectura.isEmpty() ? QString() : u'\n' + soloLectura),
                             forms::vbExclamation);
        else if (uso->held() && !soloLectura.isEmpty())
            pantalla.mensaje(soloLectura, forms::vbExclamation);
        if (!uso->heldByAnother()) {
            sesion.usoDatos = std::move(uso);
            return true;
        }
        const int respuesta = pantalla.mensaje(
            QStringLiteral("La carpeta de datos %1 está en uso por el programa de copias de seguridad, que "
                           "restaura, repara o compacta sus ficheros.\nEspere a que termine y pulse "
                           "Reintentar, o pulse Cancelar para no abrir el programa.")
                .arg(QDir::toNativeSeparators(sesion.RutaDatos)),
            forms::vbRetryCancel | forms::vbExclamation);
        if (respuesta != forms::vbRetry) return false;
    }
}

// What a program stopped part-way left in the data folder is completed or removed before anything opens it,
// and a restore of the backup program finished or undone is told. What cannot be is shown among the load's
// notices and the load goes on: the openings then make nothing in place of a file that a half-done change of
// a company moved. A lock of the folder that another program holds past its limit ends the load (see
// store::Sesion::muestraError).
void ordenaCarpetaDatos(SesionPrograma& sesion, Pantalla& pantalla) {
    try {
        const QString restauracion = schema::SaneaCarpetaDatos(sesion.RutaDatos);
        if (!restauracion.isEmpty()) pantalla.mensaje(restauracion, forms::vbExclamation);
    } catch (const rt::Error& error) {
        sesion.muestraError(error);
    }
}

// An active company that is not on file (deleted, or its code changed, by another program) is said once and
// the session goes on without a company, instead of creating empty databases for it. The record is left for
// the user to choose again.
void descartaEmpresaAusente(SesionPrograma& sesion, Pantalla& pantalla) {
    const store::Tabla& empresas = sesion.tabla(ranuras::Empresas);
    const QString codigo = sesion.empresa().codigo;
    if (!empresas || store::hayEmpresa(*empresas, codigo)) return;
    pantalla.mensaje(
        QStringLiteral("La empresa activa %1 no está dada de alta. El programa sigue sin empresa "
                       "activa: elija una empresa.")
            .arg(codigo),
        forms::vbExclamation);
    records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, QString());
}

// One opening routine as a step of the load (see paso), its reads of each file under one read lock, let go
// when it ends, before its error is shown, and before any box or event it passes to the window meanwhile.
// What it raises is noted with the opening's notices.
template <class Apertura> Resultado abre(Pantalla& pantalla, AvisosSinRepetir& avisos, Apertura&& apertura) {
    return paso(pantalla, [&] {
        const dao::ReadGroup grupo;
        try {
            apertura();
        } catch (const rt::Error& error) {
            avisos.anota(error);
            throw;
        }
    });
}

// The four opening routines (see abreDatos).
bool abreCadaBase(SesionPrograma& sesion, Pantalla& pantalla, AvisosSinRepetir& avisos) {
    if (abre(pantalla, avisos, [&] { schema::ActualizaFicherosGenerales(sesion); }) == Resultado::Termina)
        return false;
    if (abre(pantalla, avisos, [&] { schema::AbreFicherosGenerales(sesion); }) == Resultado::Termina)
        return false;
    if (sesion.empresaActiva() &&
        paso(pantalla, [&] { descartaEmpresaAusente(sesion, pantalla); }) == Resultado::Termina)
        return false;
    if (!sesion.empresaActiva()) return true;
    if (abre(pantalla, avisos, [&] { schema::ActualizaBaseAnual(sesion); }) == Resultado::Termina)
        return false;
    if (abre(pantalla, avisos, [&] { schema::AbreFicherosEmpresa(sesion); }) == Resultado::Termina)
        return false;
    // Tables that a damaged file would not give are no sign of a year without them.
    if (avisos.danada()) return true;
    return abre(pantalla, avisos, [&] { avisaAnioSinTablas(sesion, pantalla); }) == Resultado::Sigue;
}

} // namespace

bool abreDatos(SesionPrograma& sesion, Pantalla& pantalla) {
    AvisosSinRepetir unaVez(sesion);
    const bool abiertas = abreCadaBase(sesion, pantalla, unaVez);
    sesion.baseDanada = unaVez.danada();
    return abiertas;
}

bool cargaPrograma(SesionPrograma& sesion, VentanaArranque& ventana) {
    auto sigue = [&](auto&& operacion) { return paso(ventana, operacion) == Resultado::Sigue; };

    ventana.punteroReloj(true);
    if (!sigue([&] {
            sesion.CodigoPrograma = QStringLiteral("05");
            sesion.FechaTrabajo = rt::Today();
            sesion.objEstadol().setFecha(sesion.FechaTrabajo);
        }))
        return false;
    if (!sigue([&] {
            sesion.RutaPrograma = files::programFolder();
            sesion.RutaDatos = files::ensureDataFolder();
        }))
        return false;
    if (!tomaUsoDatos(sesion, ventana)) return false;
    AvisosSinRepetir unaVezEnLaCarga(sesion);
    if (!sigue([&] { ordenaCarpetaDatos(sesion, ventana); })) return false;
    if (!sigue([&] {
            schema::InstalaPlantillas(sesion.RutaPrograma + schema::kTemplateFolder, sesion.RutaDatos);
        }))
        return false;
    if (!sigue([&] { iniciaPublicidad(sesion, ventana); })) return false;
    sesion.EnlaceContable = false;
    if (!sigue([&] {
            sesion.RegPresentador = records::leeRegistro(sesion.RutaDatos, records::presentador::Fichero);
            sesion.RegEmpresaActiva =
                records::leeRegistro(sesion.RutaDatos, records::empresa_activa::Fichero);
        }))
        return false;

    descartaEmpresaDanada(sesion, ventana);
    if (records::empresa_activa::hayEmpresa(sesion.RegEmpresaActiva)) {
        sesion.AnioTrabajo = records::empresa_activa::Anio.lee(sesion.RegEmpresaActiva);
    } else {
        sesion.AnioTrabajo = QString::number(rt::Year(sesion.FechaTrabajo) % 100).rightJustified(2, u'0');
        sesion.ponAnioEmpresa(sesion.AnioTrabajo);
    }

    {
        // The window paints while what the opening reads is read beforehand.
        const schema::LecturaAnticipada lectura(sesion, sesion.empresaActiva());
        ventana.muestra();
    }
    if (!abreDatos(sesion, ventana)) return false;
    if (sesion.empresaActiva() && !sigue([&] { sesion.leeIndicadorEuros(sesion.empresa().codigo); }))
        return false;

    if (!sigue([&] {
            files::Record leido = records::leeRegistro(sesion.RutaDatos, kDatosGeneralesVentana);
            // A new data folder's settings hold their standard values from the first start, in the file,
            // which the libraries read for themselves (the diskette letter among them).
            files::Record iniciales = leido;
            records::datos_generales::aplicaValoresIniciales(iniciales);
            if (iniciales.bytes() != leido.bytes()) {
                records::grabaRegistro(sesion.RutaDatos, kDatosGeneralesVentana, iniciales);
                leido = iniciales;
            }
            sesion.RegDatosGenerales = files::Record(leido.bytes(), general::LongitudRegDatosGenerales);
            sesion.datosGeneralesLeidos = leido.bytes();
        }))
        return false;

    ventana.cargaTerminada(kCaptionPrograma);
    return true;
}

void cierraPrograma(SesionPrograma& sesion, std::uintptr_t manejador) {
    if (session::ClsPublicidad* publicidad = sesion.ObjPublicidad.objeto()) {
        publicidad->FinalizaPublicidad();
        publicidad->AvisoCierre(manejador);
    }
    if (!sesion.datosGeneralesLeidos) return;
    const QString& ruta = sesion.RutaDatos;
    try {
        const QByteArray enFichero = records::leeRegistro(ruta, kDatosGeneralesVentana).bytes();
        const files::Record registro(sesion.RegDatosGenerales.bytes(), LongitudDatosGeneralesVentana);
        // Saved meanwhile by another window, or the bytes the file holds: nothing is written, so that a
        // read-only data folder closes without a refusal.
        if (enFichero != *sesion.datosGeneralesLeidos || registro.bytes() == enFichero) return;
        records::grabaRegistro(ruta, kDatosGeneralesVentana, registro);
    } catch (const rt::Error& error) {
        // The program still ends; the box says what was not saved.
        sesion.muestraError(error);
    }
}

} // namespace app
