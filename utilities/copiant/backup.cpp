#include "utilities/copiant/backup.h"

#include "utilities/copiant/exclusion_datos.h"
#include "utilities/copiant/m_dir.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/espera_marcha.h"
#include "platform/files/drive_settings.h"
#include "platform/files/folders.h"
#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"

#include <QDir>
#include <QFileInfo>

namespace copiant {
namespace {

const QStringList BotonesDeDatos{QStringLiteral("Back"), QStringLiteral("Restore"),
                                 QStringLiteral("CopiaEmpresa"), QStringLiteral("RestauraEmpresa")};
// What lies below the Trobany frame and moves down when it grows.
const QStringList BajoTrobany{QStringLiteral("Frame1"),
                              QStringLiteral("Back"),
                              QStringLiteral("Restore"),
                              QStringLiteral("CopiaEmpresa"),
                              QStringLiteral("RestauraEmpresa"),
                              QStringLiteral("Reparar"),
                              QStringLiteral("Salir")};
// The run of the data buttons: one at a time, whichever button starts it.
const QString Copias = QStringLiteral("Copias");

constexpr int AnchoVentana = 9240, AltoVentana = 5580;
// The boxes of the Trobany frame: two columns, a row every 300 twips below the table's three rows.
constexpr int ColumnaIzquierda = 240, ColumnaDerecha = 2260, AnchoCasilla = 1900, AltoCasilla = 260;
constexpr int PrimeraFilaNueva = 1200, AltoFila = 300;

QString lista(const QStringList& lineas) {
    return QStringLiteral("\n  ") + lineas.join(QStringLiteral("\n  "));
}

QString nativas(QStringList rutas) {
    for (QString& ruta : rutas) ruta = QDir::toNativeSeparators(ruta);
    return lista(rutas);
}

QString fecha(const QDateTime& momento) {
    return momento.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

} // namespace

const QString Backup::EsperaDisquetera = QStringLiteral("Espere a que la luz de la disquetera se apague.");

Backup::Backup(QWidget* parent) : Ventana(QStringLiteral("Backup"), parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetBorderStyle(1);
    SetCaption(QStringLiteral("Copias de Seguridad"));
    SetKeyPreview(true);
    SetStartUpPosition(2);
    build(QStringLiteral("backup"));
    on("Back", forms::Evento::Click, [this](forms::EventArgs&) { copiaGrupos(); });
    on("Restore", forms::Evento::Click, [this](forms::EventArgs&) { restauraGrupos(); });
    on("Reparar", forms::Evento::Click, [this](forms::EventArgs&) { reparar(); });
    on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { Unload(); });
    conectaEmpresa();
}

void Backup::onLoad() {
    rutaPrograma_ = files::programFolder();
    rutaDatos_ = files::dataFolder();
    Move(Left(), Top(), AnchoVentana, AltoVentana);
    if (!QFileInfo(rutaDatos_).isDir()) {
        aviso_ = rt::errorText(76) + QStringLiteral(": ") + QDir::toNativeSeparators(rutaDatos_);
        return soloReparar();
    }
    // Two copies on one data folder would empty each other's work folders and write one drive at once.
    unica_.emplace(rutaDatos_, QString::fromLatin1(kUsoCopias), sys::FolderUse::Mode::Exclusive);
    if (!unica_->held() && unica_->heldByAnother()) {
        otraCopia_ = true;
        return;
    }
    grupos_ = GruposCopia(rutaDatos_);
    colocaAnios();
    try {
        unidad_ = records::datos_generales::UnidadDisquete.lee(
            records::leeRegistro(rutaDatos_, records::datos_generales::Fichero));
        const files::DriveMap unidades = files::configuredDrives();
        const QString letra = unidad_.trimmed().left(1);
        if (letra.isEmpty() || unidades.folder(letra[0]).isEmpty()) {
            aviso_ = files::driveWithoutFolder(letra.isEmpty() ? QChar(u' ') : letra[0]).description();
            return soloReparar();
        }
        // A backup or a restore that stopped is finished or undone before anything is offered.
        apartadas_ = CompletaPendientes(rutaDatos_, unidades.folder(letra[0]));
    } catch (const rt::Error& error) {
        aviso_ = QString::number(error.number()) + QStringLiteral("  ") + error.description();
        return soloReparar();
    }
    for (const GrupoCopia& g : grupos_)
        control(QStringLiteral("Check1"), g.casilla)
            .SetEnabled(GrupoDisponible(g, rutaPrograma_, rutaDatos_));
}

void Backup::colocaAnios() {
    int filas = 0;
    for (const GrupoCopia& g : grupos_) {
        const int nuevo = g.casilla - int(GruposCopia().size());
        if (nuevo < 0) continue;
        filas = nuevo / 2 + 1;
        add({forms::Tipo::CheckBox,
             QStringLiteral("Check1"),
             g.casilla,
             nuevo % 2 ? ColumnaDerecha : ColumnaIzquierda,
             PrimeraFilaNueva + (nuevo / 2) * AltoFila,
             AnchoCasilla,
             AltoCasilla,
             g.titulo,
             {},
             QStringLiteral("Frame3"),
             {{QStringLiteral("FontName"), QStringLiteral("MS Sans Serif")},
              {QStringLiteral("FontSize"), 8.25},
              {QStringLiteral("Enabled"), false}}});
    }
    if (filas == 0) return;
    const int crece = filas * AltoFila;
    forms::Control& marco = control(QStringLiteral("Frame3"));
    marco.SetHeight(marco.Height() + crece);
    for (const QString& nombre : BajoTrobany) control(nombre).SetTop(control(nombre).Top() + crece);
    Move(Left(), Top(), AnchoVentana, AltoVentana + crece);
}

void Backup::afterLoad() {
    if (otraCopia_) {
        forms::MsgBox(
            QStringLiteral("El programa de copias de seguridad ya está abierto sobre la carpeta de datos "
                           "%1, en este equipo o en otro que la comparte. Use aquel o ciérrelo antes "
                           "de abrir este.")
                .arg(QDir::toNativeSeparators(rutaDatos_)),
            forms::vbExclamation);
        Unload();
        return;
    }
    if (!apartadas_.isEmpty()) forms::MsgBox(apartadas_.join(u'\n'), forms::vbExclamation);
    if (!aviso_.isEmpty())
        forms::MsgBox(aviso_ + QStringLiteral("\n\nSolo puede reparar una base de datos o salir."),
                      forms::vbExclamation);
}

void Backup::soloReparar() {
    for (const QString& boton : BotonesDeDatos) control(boton).SetEnabled(false);
}

void Backup::onKeyDown(int& keyCode, int shift) {
    (void)shift;
    switch (keyCode) {
    case forms::vbKeyReturn:
    case forms::vbKeyDown:
        keyCode = 0;
        tabToNext(false);
        break;
    case forms::vbKeyUp:
        keyCode = 0;
        tabToNext(true);
        break;
    case forms::vbKeyEscape:
        keyCode = 0;
        Unload();
        break;
    default:
        break;
    }
}

// Enter and Escape did their work as keys went down: their characters reach no control or button.
void Backup::onKeyPress(int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn || keyAscii == forms::vbKeyEscape) keyAscii = 0;
}

void Backup::onUnload(int&) {
    // Leaving the window leaves the year box too: that starts nothing.
    saliendo_ = true;
    cierraEmpresas();
}

QString Backup::carpetaUnidad() const {
    return files::readyDriveFolder(files::configuredDrives(), unidad_);
}

void Backup::cierraEmpresas() {
    empresas_.reset();
    if (baseEmpresas_) baseEmpresas_->Close();
    baseEmpresas_.reset();
}

void Backup::ejecuta(const std::function<void()>& operacion) {
    SetMousePointer(11);
    try {
        operacion();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

bool Backup::enMarcha(const QString& titulo, const QString& cancelada,
                      const std::function<void(Marcha&)>& trabajo) {
    // The run's thread is the only one at the databases while it goes.
    cierraEmpresas();
    SetMousePointer(0);
    try {
        Marcha marcha;
        general::EsperaMarcha::Ejecuta(*this, titulo, true, marcha, [&] { trabajo(marcha); });
    } catch (const rt::Error& error) {
        if (error.number() != 18) throw;
        forms::MsgBox(cancelada, forms::vbInformation);
        return false;
    }
    return true;
}

void Backup::avisaCopias(const CopiasHechas& hechas) {
    QString texto =
        hechas.hechas.isEmpty()
            ? QStringLiteral("No se ha hecho ninguna copia: no hay ficheros para") + lista(hechas.sinFicheros)
            : QStringLiteral("Copias de seguridad hechas:") + nativas(hechas.hechas);
    if (!hechas.hechas.isEmpty() && !hechas.sinFicheros.isEmpty())
        texto += QStringLiteral("\nSin ficheros que copiar:") + lista(hechas.sinFicheros);
    if (!hechas.borradas.isEmpty())
        texto += QStringLiteral("\nSe han borrado de la unidad sus copias anteriores, que una restauración "
                                "habría traído de vuelta:") +
                 nativas(hechas.borradas);
    if (!hechas.apartadas.isEmpty()) texto += u'\n' + hechas.apartadas.join(u'\n');
    forms::MsgBox(texto, hechas.hechas.isEmpty() ? forms::vbExclamation : forms::vbOKOnly);
    if (!hechas.hechas.isEmpty()) forms::MsgBox(EsperaDisquetera);
}

void Backup::avisaAusentes(const QStringList& ausentes, const QString& carpeta) {
    if (ausentes.isEmpty()) return;
    forms::MsgBox(
        QStringLiteral("No están en %1 y no se han restaurado:").arg(QDir::toNativeSeparators(carpeta)) +
            lista(ausentes),
        forms::vbExclamation);
}

std::vector<Copia> Backup::marcadas() const {
    std::vector<Copia> copias;
    for (const GrupoCopia& g : grupos_)
        if (get<forms::CheckBox>(QStringLiteral("Check1"), g.casilla).Value() == 1) copias.push_back(g.copia);
    return copias;
}

void Backup::copia(const std::vector<Copia>& copias) {
    const QString unidad = carpetaUnidad();
    CopiasHechas hechas;
    if (!enMarcha(QStringLiteral("Copia de seguridad"),
                  QStringLiteral("Copia de seguridad cancelada: las copias de %1 quedan como estaban.")
                      .arg(QDir::toNativeSeparators(unidad)),
                  [&](Marcha& marcha) { hechas = HazCopias(rutaDatos_, unidad, copias, marcha); }))
        return;
    avisaCopias(hechas);
}

bool Backup::restaura(const std::vector<Copia>& copias, const Pregunta& pregunta) {
    // Told before anything is asked: the answer would change nothing.
    ExclusionDatos::Comprueba(rutaDatos_, QStringLiteral("restaurar"));
    const QString carpeta = carpetaUnidad();
    const CopiasEnUnidad enUnidad = BuscaCopias(carpeta, copias);
    if (enUnidad.presentes.empty()) {
        avisaAusentes(enUnidad.ausentes, carpeta);
        return false;
    }
    const PlanRestauracion plan = PlaneaRestauracion(enUnidad.presentes);
    QStringList nombres;
    for (const Copia& c : enUnidad.presentes) nombres << QFileInfo(c.archivo).fileName();
    QStringList avisos;
    for (const PlanRestauracion::Repetido& r : plan.repetidos)
        avisos << QStringLiteral("%1 está en las copias %2, del %3, y %4, del %5, que es más antigua: se "
                                 "restaurará el de %2, la más reciente.")
                      .arg(r.fichero, r.reciente, fecha(r.fechaReciente), r.antigua, fecha(r.fechaAntigua));
    if (pregunta)
        avisos << pregunta(nombres.join(QStringLiteral(", ")), QDir::toNativeSeparators(carpeta));
    else if (!avisos.isEmpty())
        avisos << QStringLiteral("¿Continuar?");
    if (!avisos.isEmpty() &&
        forms::MsgBox(avisos.join(QStringLiteral("\n\n")),
                      forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2) != forms::vbYes)
        return false;
    QStringList colocados;
    if (!enMarcha(QStringLiteral("Restauración de copias"),
                  QStringLiteral("Restauración cancelada: los datos de %1 quedan como estaban.")
                      .arg(QDir::toNativeSeparators(rutaDatos_)),
                  [&](Marcha& marcha) { colocados = RestauraCopias(rutaDatos_, plan, marcha); }))
        return false;
    avisaAusentes(enUnidad.ausentes, carpeta);
    QStringList fuera;
    for (const PlanRestauracion::Archivo& a : plan.archivos)
        for (const QString& f : a.fuera)
            fuera << QStringLiteral("%1 (de %2)").arg(f, QFileInfo(a.ruta).fileName());
    QString fin = QStringLiteral("Restauración terminada: %1 ficheros restaurados en %2 de las copias:")
                      .arg(colocados.size())
                      .arg(QDir::toNativeSeparators(rutaDatos_)) +
                  lista(nombres);
    if (!fuera.isEmpty())
        fin += QStringLiteral("\nNo se han restaurado, por no ser ficheros de esas copias:") + lista(fuera);
    forms::MsgBox(fin);
    forms::MsgBox(EsperaDisquetera);
    return true;
}

forms::LongRun Backup::marchaDeDatos() {
    return forms::LongRun(*this, Copias,
                          {&control(QStringLiteral("Back")), &control(QStringLiteral("Restore")),
                           &control(QStringLiteral("CopiaEmpresa")),
                           &control(QStringLiteral("RestauraEmpresa")), &control(QStringLiteral("Reparar"))});
}

void Backup::copiaGrupos() {
    const forms::LongRun marcha = marchaDeDatos();
    if (!marcha.started()) return;
    ejecuta([this] {
        const std::vector<Copia> copias = marcadas();
        if (copias.empty()) {
            forms::MsgBox(EsperaDisquetera);
            return;
        }
        copia(copias);
    });
}

void Backup::restauraGrupos() {
    const forms::LongRun marcha = marchaDeDatos();
    if (!marcha.started()) return;
    ejecuta([this] {
        const std::vector<Copia> copias = marcadas();
        if (copias.empty()) {
            forms::MsgBox(EsperaDisquetera);
            return;
        }
        restaura(copias, {});
    });
}

void Backup::reparar() {
    if (forms::LongRun::running(*this, Copias)) return;
    if (forms::MsgBox(QStringLiteral("Antes de Reparar debe sacar Copias de Seguridad. ¿Continuar?"),
                      forms::vbOKCancel, QStringLiteral("¡¡¡Atención!!!")) == forms::vbOK) {
        cierraEmpresas();
        MDir selector(rutaDatos_);
        forms::showModal(selector);
    }
    SetMousePointer(0);
}

} // namespace copiant
