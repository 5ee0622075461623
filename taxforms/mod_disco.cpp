#include "taxforms/mod_disco.h"

#include "taxforms/asigna_tooltip_modelo.h"
#include "taxforms/cajas_listado.h"
#include "taxforms/modelo190/declaracion_190.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/rango_empresas.h"
#include "taxforms/teclas_listado.h"
#include "taxforms/totales_hoja_190.h"
#include "taxforms/ventana_empresa_modelo.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/cifra_caja.h"
#include "store/records/carga_configuracion.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/files/drive_settings.h"
#include "platform/files/path_lookup.h"
#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/screen.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/text.h"

#include <QDir>
#include <QFileInfo>

namespace fiscarn {
namespace {

constexpr std::uint32_t kBlanco = 0x00FFFFFF;
constexpr int Reloj = 11;
constexpr int CajaDesde = 1;
constexpr int CajaNombreDesde = 2;
constexpr int CajaHasta = 3;
constexpr int CajaNombreHasta = 4;
constexpr int CajaAnio = 5;
// The generation's run on this window (forms::LongRun).
const QString kGenera = QStringLiteral("Genera");

// The check of every step that files or prints a sheet, over the sheets the generation would write (of the
// companies of the range), before anything is asked or written. A file of a year carries the year's sheets
// only: a sheet that names another year, as an older build saved it into this year's database, is told with
// the ways out the sheet window offers, rather than declared as this year's; then a field that one of the
// sheet's files cannot carry refuses with its record's words.
void compruebaHojas(const modelo190::TablasDisco& tablas, const modelo190::PeticionDisco& peticion) {
    namespace C = campos::C190;
    namespace E = campos::Empresas;
    QStringList ajenas;
    modelo190::EmpresasDelRango(tablas.empresas, tablas.resumenes, QStringLiteral("Icampo1"), peticion,
                                [&](dao::Recordset& empresa, dao::Recordset& hoja) {
                                    const QString anio = rt::Trim(general::QuitaNulo(hoja.value(C::campo2)));
                                    if (!anio.isEmpty() && anio != peticion.anio)
                                        ajenas << GrabadaEnOtroEjercicio(
                                            HojaResumenNombrada(general::QuitaNulo(empresa.value(E::campo0)),
                                                                general::QuitaNulo(empresa.value(E::campo5)),
                                                                anio),
                                            tablas.origen, peticion.anio);
                                    return QStringList();
                                });
    if (!ajenas.isEmpty())
        throw rt::Error(
            5, ajenas.join(u' ') + QStringLiteral(" No se ha grabado nada en el disco.") +
                   SalidasDeOtroEjercicio(QStringLiteral("la hoja resumen del Modelo 190"), peticion.anio));
    modelo190::EmpresasDelRango(tablas.empresas, tablas.resumenes, QStringLiteral("Icampo1"), peticion,
                                [&](dao::Recordset& empresa, dao::Recordset& hoja) {
                                    modelo190::CompruebaDeclaracion190(empresa, hoja, tablas.perceptores,
                                                                       peticion.anio);
                                    return QStringList();
                                });
}

} // namespace

// What the window does for one calling window: its file's generate, print and exit steps, the prefix of its
// file's name and what its declared persons are called.
struct ModDisco::Rama {
    QString ventana; // the calling window's name in capitals
    void (ModDisco::*genera)(modelo190::RunDisco&) = nullptr;
    void (ModDisco::*imprime)(modelo190::RunDisco&) = nullptr;
    bool (ModDisco::*sale)(modelo190::RunDisco&) = nullptr;
    QString prefijo;
    const char* declarados = nullptr;
};

const ModDisco::Rama& ModDisco::rama() const {
    static const std::vector<Rama> ramas = {
        {QStringLiteral("M190PA01"), &ModDisco::Generadisco190, &ModDisco::Imprime190, &ModDisco::DSalir190,
         QStringLiteral("RT"), "perceptores"},
        {QStringLiteral("M180PA01"), &ModDisco::Generadisco180, &ModDisco::Imprime180, &ModDisco::DSalir180,
         QStringLiteral("RTPA"), "arrendadores"},
        {QStringLiteral("M415PA01"), &ModDisco::Generadisco415, &ModDisco::Imprime415, nullptr,
         QStringLiteral("OP")},
        {QStringLiteral("M347PA01"), &ModDisco::Generadisco347, &ModDisco::Imprime347, &ModDisco::DSalir347,
         QStringLiteral("OP"), "personas relacionadas"},
    };
    static const Rama ninguna;
    const QString nombre = modulo_.FormularioModelo ? modulo_.FormularioModelo->Name().toUpper() : QString();
    for (const Rama& r : ramas)
        if (r.ventana == nombre) return r;
    return ninguna;
}

ModDisco::ModDisco(ModuloFiscarn& modulo) : Ventana(QStringLiteral("ModDisco")), modulo_(modulo) {
    build(QStringLiteral("mod_disco"));
    SetBorderStyle(3);
    SetKeyPreview(true);
    cajas_ = CajasListado(
        *this, 5, {CajaDesde, CajaHasta, CajaAnio}, [this](int i) { entra(i); }, [this](int i) { deja(i); });
    on("Text1", forms::Evento::Change, [this](forms::EventArgs&) { acoplaRango(); });
    on("Text1", forms::Evento::KeyDown, [this](forms::EventArgs& a) {
        if ((a.index != CajaDesde && a.index != CajaHasta) || a.keyCode != forms::vbKeyF2) return;
        a.keyCode = 0;
        consulta(a.index);
    });
    on("Presentacion", forms::Evento::Click, [this](forms::EventArgs&) { acoplaRango(); });
    on("Image1", forms::Evento::MouseDown,
       [this](forms::EventArgs& a) { modulo_.OrdenConsulta = a.button == forms::vbRightButton ? 0 : 1; });
    on("Image1", forms::Evento::Click, [this](forms::EventArgs& a) { consulta(a.index); });
    on("Genera", forms::Evento::Click, [this](forms::EventArgs&) { Genera_Click(); });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { Impresora_Click(); });
    on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { Salir(); });
    const auto ayuda = [](const QString& texto) {
        return [texto](forms::EventArgs& a) {
            float y = 0;
            AsignaToolTipModelo(texto, y, *a.control);
        };
    };
    on("Genera", forms::Evento::MouseMove, ayuda(QStringLiteral(" Genera el disco ")));
    on("Impresora", forms::Evento::MouseMove, ayuda(QString()));
    on("Salir", forms::Evento::MouseMove, ayuda(QStringLiteral(" Regresar al menu anterior  ")));
}

QString ModDisco::texto(int indice) const {
    return get<forms::TextBox>("Text1", indice).Text();
}

bool ModDisco::colectiva() const {
    return get<forms::OptionButton>("Presentacion", 1).Value();
}

void ModDisco::onLoad() {
    records::CargaConfiguracion(modulo_.sesion);
    // The year of the tax-forms database in use, as the returns and the summary sheet propose it.
    get<forms::TextBox>("Text1", CajaAnio).SetText(EjercicioEnUso(modulo_.sesion));
    // What a stopped generation left on the diskette is completed before anything reads it; a diskette
    // that cannot be read now is told by the step that needs it.
    const QString letra =
        records::datos_generales::UnidadDisquete.lee(modulo_.sesion.RegDatosGenerales).trimmed().left(1);
    try {
        if (!letra.isEmpty()) run_.apartadas = CompletaDisco(files::configuredDrives().folder(letra[0]));
    } catch (const rt::Error&) {
    }
    acoplaRango();
    Move(Left(), Top(), 9528, 6900);
    const auto& panel = control("SSPanel1", 0);
    const auto& animacion = control("AniGIF1");
    banner_.coloca(*this, QRect(panel.Left() + animacion.Left(), panel.Top() + animacion.Top(),
                                panel.Width() - 2 * animacion.Left(), animacion.Height()));
    CenterOnScreen();
}

void ModDisco::afterLoad() {
    avisaApartadas();
}

void ModDisco::avisaApartadas() {
    QStringList apartadas = std::exchange(run_.apartadas, {});
    apartadas.removeIf([&](const QString& a) { return avisadas_.contains(a); });
    if (apartadas.isEmpty()) return;
    avisadas_ += apartadas;
    const QString letra =
        records::datos_generales::UnidadDisquete.lee(modulo_.sesion.RegDatosGenerales).trimmed().left(1);
    forms::MsgBox(QStringLiteral("En el disco de la unidad %1:\n").arg(letra) + apartadas.join(u'\n'),
                  forms::vbExclamation);
}

// Until a box has had the focus, it goes to the first company code not given.
void ModDisco::onActivate() {
    if (CampoActual != 0 || rama().ventana.isEmpty()) return;
    int caja = 0;
    if (general::ImporteCaja(*this, CajaDesde) == 0)
        caja = CajaDesde;
    else if (general::ImporteCaja(*this, CajaHasta) == 0)
        caja = CajaHasta;
    if (caja == 0) return;
    forms::Control& c = control("Text1", caja);
    if (c.canTakeFocus()) c.SetFocus();
}

void ModDisco::onKeyDown(int& keyCode, int) {
    TeclaFlechaListado(*this, keyCode, CampoActual, CajaDesde, QStringLiteral("Presentacion"));
}

void ModDisco::onKeyPress(int& keyAscii) {
    if (TeclaSalidaListado(*this, keyAscii)) Salir();
}

// Every way out, the close box too, runs the exit step; none while a generation goes.
void ModDisco::onUnload(int&) {
    terminaRun();
    CampoActual = 0;
    if (forms::Ventana* llamadora = modulo_.FormularioModelo) {
        const rt::Variant indice = [&] {
            try {
                return llamadora->callByName(QStringLiteral("INDICE"));
            } catch (const rt::Error&) {
                return rt::Variant();
            }
        }();
        forms::Control* caja = llamadora->findControl(QStringLiteral("Text1"), indice.toInt());
        if (caja && caja->canTakeFocus()) caja->SetFocus();
    }
    forms::DoEvents();
    banner_.quita(*this);
}

// The presentation ends with the window: its counters written and told, its files' names let go.
void ModDisco::terminaRun() {
    if (std::exchange(terminado_, true)) return;
    const Rama& r = rama();
    const RunDisco run = run_;
    if (r.sale && (this->*r.sale)(run_))
        forms::MsgBox(
            QStringLiteral("Se han grabado en el fichero %1 el número de declarantes (%2) y el de %3 (%4).")
                .arg(QDir::toNativeSeparators(run.ruta()))
                .arg(run.declarantes)
                .arg(QString::fromUtf8(r.declarados))
                .arg(run.perceptores),
            forms::vbInformation);
    run_ = {};
}

void ModDisco::Salir() {
    if (forms::LongRun::running(*this, kGenera)) return;
    terminaRun();
    Hide();
    Unload();
}

void ModDisco::entra(int indice) {
    control("Text1", indice).SetBackColor(kBlanco);
    CampoActual = indice;
}

void ModDisco::deja(int indice) {
    DejaCajaRango(modulo_, *this, indice, CajaDesde, CajaHasta);
}

// One company per diskette: the last company is the first, and its box takes no keys of its own.
void ModDisco::acoplaRango() {
    const bool unaEmpresa = get<forms::OptionButton>("Presentacion", 0).Value();
    auto& hasta = get<forms::TextBox>("Text1", CajaHasta);
    hasta.SetLocked(unaEmpresa);
    if (!unaEmpresa) return;
    auto& nombre = get<forms::TextBox>("Text1", CajaNombreHasta);
    if (hasta.Text() != texto(CajaDesde)) hasta.SetText(texto(CajaDesde));
    if (nombre.Text() != texto(CajaNombreDesde)) nombre.SetText(texto(CajaNombreDesde));
}

// A cancelled lookup leaves both boxes as they were; the focus goes on to the next code or the year.
void ModDisco::consulta(int imagen) {
    SetMousePointer(Reloj);
    try {
        if (modulo_.sesion.tablaAbierta(ranuras::EmpresasModelos).RecordCount() > 0) {
            ConsultaEmpresas(modulo_, get<forms::TextBox>("Text1", imagen),
                             get<forms::TextBox>("Text1", imagen + 1));
            forms::DoEvents();
        }
        forms::Control& siguiente = control("Text1", imagen + 2);
        if (siguiente.Visible() && siguiente.canTakeFocus()) siguiente.SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// A second press while a generation goes (its questions and its messages let presses through) starts
// nothing; the print and the exit wait for it too.
void ModDisco::Genera_Click() {
    const auto genera = rama().genera;
    if (!genera) return;
    forms::LongRun enCurso(*this, kGenera, {&control("Genera"), &control("Impresora"), &control("Salir")},
                           forms::LongRun::Closing::Refused);
    if (!enCurso.started() || !CompruebaRangoEmpresas(modulo_, *this, CajaDesde, CajaHasta)) return;
    forms::Control& aviso = control("Label2");
    aviso.SetVisible(true);
    forms::DoEvents();
    (this->*genera)(run_);
    // A collective file is named by its year: the year stays as long as the file is open.
    get<forms::TextBox>("Text1", CajaAnio).SetLocked(run_.presentador);
    aviso.SetVisible(false);
    forms::DoEvents();
}

void ModDisco::Impresora_Click() {
    if (forms::LongRun::running(*this, kGenera)) return;
    if (const auto imprime = rama().imprime) (this->*imprime)(run_);
}

QString ModDisco::rutaDisco(const QString& nombre) const {
    return files::diskettePath(files::configuredDrives(),
                               records::datos_generales::UnidadDisquete.lee(modulo_.sesion.RegDatosGenerales),
                               nombre);
}

QString ModDisco::rutaDelAnio(const QString& prefijo) const {
    return rutaDisco(prefijo + texto(CajaAnio));
}

QString ModDisco::rutaFichero() const {
    return rutaDelAnio(rama().prefijo);
}

std::optional<QStringList> ModDisco::sustituye(const QString& ruta, const QString& modelo,
                                               const RunDisco& run) const {
    const auto pregunta = [](const QString& texto) {
        return forms::MsgBox(texto, forms::vbOKCancel + forms::vbQuestion + forms::vbDefaultButton2) ==
               forms::vbOK;
    };
    const QString nombre = QDir::toNativeSeparators(ruta);
    if (!colectiva() && run.presentador && run.ruta() == ruta &&
        !pregunta(QStringLiteral("La presentación colectiva del fichero %1 sigue abierta. ¿Desea sustituirla "
                                 "por la presentación individual? Las empresas grabadas en ella se perderán.")
                      .arg(nombre)))
        return std::nullopt;
    const QString otro = ModeloDelFicheroDisco(ruta);
    if (otro.isEmpty() || otro == modelo) return QStringList();
    // Form 347's carrier file goes with its main file.
    const QString caratula = rutaDisco(QStringLiteral("CART347"));
    const bool conCaratula = otro == u"347" && EsCaratulaDe(caratula, ruta);
    QString texto = QStringLiteral("El fichero %1 del disco contiene el modelo %2. ¿Desea sustituirlo por el "
                                   "modelo %3?")
                        .arg(nombre, otro, modelo);
    if (conCaratula)
        texto += QStringLiteral(" Se borrará también su fichero de carátula %1.")
                     .arg(QDir::toNativeSeparators(caratula));
    if (!pregunta(texto)) return std::nullopt;
    return conCaratula ? QStringList{caratula} : QStringList();
}

ModDisco::Tablas ModDisco::tablas(const TributosEjercicio& tributos, int resumenes, int detalles) const {
    const std::shared_ptr<dao::Recordset> sumarios = tributos.tabla(resumenes);
    const std::shared_ptr<dao::Recordset> filas = tributos.tabla(detalles);
    return {sumarios,
            filas,
            {modulo_.sesion.tablaAbierta(ranuras::EmpresasModelos), *sumarios, *filas, tributos.ruta}};
}

void ModDisco::generaDisco(const QString& modelo, const RunDisco& run, const EscritorDisco& escribe) {
    SetMousePointer(Reloj);
    try {
        modelo190::PeticionDisco peticion{texto(CajaDesde), texto(CajaHasta), texto(CajaAnio), colectiva()};
        // The year names the file and the forms written into it: it is checked, and its database found,
        // before any question about the file.
        modelo190::CompruebaAnio(peticion.anio);
        const TributosEjercicio tributos = TributosDelEjercicio(modulo_.sesion, peticion.anio);
        if (!tributos.existe())
            throw rt::Error(3024, SinBaseDelEjercicio(modulo_.sesion, peticion.anio) +
                                      QStringLiteral(": no se ha grabado nada en el disco."));
        const QString ruta = rutaFichero();
        if (const std::optional<QStringList> quita = sustituye(ruta, modelo, run)) {
            peticion.quita = *quita;
            escribe(peticion, tributos);
            QStringList grabados;
            for (const FicheroRun& fichero : run.ficheros) grabados << QDir::toNativeSeparators(fichero.ruta);
            QString aviso = grabados.size() == 1
                                ? QStringLiteral("Se ha grabado el fichero %1").arg(grabados.front())
                                : QStringLiteral("Se han grabado los ficheros %1")
                                      .arg(grabados.join(QStringLiteral(" y ")));
            for (const QString& quitado : peticion.quita)
                aviso +=
                    QStringLiteral("\nSe ha borrado el fichero %1.").arg(QDir::toNativeSeparators(quitado));
            SetMousePointer(0);
            avisaApartadas();
            forms::MsgBox(aviso, forms::vbInformation);
        }
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        avisaApartadas();
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

bool ModDisco::terminaDisco(const std::function<bool(modelo190::RunDisco&)>& termina,
                            modelo190::RunDisco& run) {
    bool escritos = false;
    try {
        escritos = termina(run);
    } catch (const rt::Error& error) {
        avisaApartadas();
        general::MuestraError(error);
        return false;
    }
    avisaApartadas();
    return escritos;
}

void ModDisco::Generadisco190(modelo190::RunDisco& run) {
    generaDisco(QStringLiteral("190"), run,
                [&](const modelo190::PeticionDisco& peticion, const TributosEjercicio& tributos) {
                    const Tablas del = tablas(tributos, ranuras::C190, ranuras::Man190);
                    compruebaHojas(del.disco, peticion);
                    // Each sheet says what its file carries, once the file stands: what a refused
                    // generation would have squared is left as it was.
                    const std::vector<CuadreHoja> cuadres = CuadresResumenes190(del.disco, peticion);
                    modelo190::Generadisco190(del.disco, modulo_.sesion.RegPresentador, rutaFichero(),
                                              peticion, run);
                    GuardaCuadres(*del.resumenes, cuadres);
                });
}

bool ModDisco::DSalir190(modelo190::RunDisco& run) {
    return terminaDisco(modelo190::DSalir190, run);
}

} // namespace fiscarn
