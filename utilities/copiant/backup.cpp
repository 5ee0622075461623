/*
 * Backs up groups of data files to the diskette folder, restores them and opens the repair
 * selector. onLoad finds the folders, takes an exclusive hold on the data folder and reads the
 * drive, leaving what it found in members that afterLoad tells the user. The group buttons take a
 * LongRun, then ejecuta runs the operation and shows its errors, while enMarcha puts the long work
 * on a thread behind the wait window. The company frame goes through copia and restaura too, so
 * both routes ask and report alike. The companies table is closed before that thread or the repair
 * starts.
 */
#include "utilities/copiant/backup.h"

#include "utilities/copiant/copias_ajenas.h"
#include "utilities/copiant/exclusion_datos.h"
#include "utilities/copiant/m_dir.h"
#include "utilities/copiant/uso_unidad.h"

#include "general/core/recuento.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/espera_marcha.h"
#include "platform/files/drive_settings.h"
#include "platform/files/folders.h"
#include "platform/files/path_lookup.h"
#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace copiant {
namespace {

// The buttons soloReparar turns off. Reparar and Salir are left out on purpose, since they must
// still work when the data folder or the drive cannot be used.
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

// The window's size in twips with the three table rows; colocaAnios adds to the height when the
// years need more.
constexpr int AnchoVentana = 10260, AltoVentana = 5580;
// The boxes of the Trobany frame: in its two columns, a row every 300 twips, three rows at least as the table
// lays them out.
constexpr int AltoFila = 300, FilasDeLaTabla = 3;

// Starts with a line break, so it can follow a heading directly. An empty list still gives the
// break and the two spaces, as join adds nothing to them.
QString lista(const QStringList& lineas) {
    return QStringLiteral("\n  ") + lineas.join(QStringLiteral("\n  "));
}

// The list is taken by value: the separators change in the copy, and the caller keeps its paths as
// they were.
QString nativas(QStringList rutas) {
    for (QString& ruta : rutas) ruta = QDir::toNativeSeparators(ruta);
    return lista(rutas);
}

QString fecha(const QDateTime& momento) {
    return momento.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

} // namespace

const QString Backup::EsperaDisquetera = QStringLiteral("Espere a que la luz de la disquetera se apague.");

// Only builds the form and ties the buttons to their handlers; no folder or drive is touched until
// onLoad.
Backup::Backup(QWidget* parent) : Ventana(QStringLiteral("Backup"), parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetBorderStyle(1);
    SetCaption(QStringLiteral("Copias de Seguridad"));
    // With key preview the form gets each key before the control that has the focus, which
    // onKeyDown and onKeyPress depend on.
    SetKeyPreview(true);
    SetStartUpPosition(2);
    build(QStringLiteral("backup"));
    on("Back", forms::Evento::Click, [this](forms::EventArgs&) { copiaGrupos(); });
    on("Restore", forms::Evento::Click, [this](forms::EventArgs&) { restauraGrupos(); });
    on("Reparar", forms::Evento::Click, [this](forms::EventArgs&) { reparar(); });
    on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { Unload(); });
    conectaEmpresa();
}

// The order matters: the data folder must exist before it can be held, and it must be held before
// CompletaPendientes may finish or undo earlier work in it. No message is shown here; aviso_,
// informacion_, apartadas_ and otraCopia_ wait for afterLoad.
void Backup::onLoad() {
    rutaPrograma_ = files::programFolder();
    rutaDatos_ = files::dataFolder();
    Move(Left(), Top(), AnchoVentana, AltoVentana);
    // Error 76 is the standard path-not-found text. Returning here leaves grupos_ empty, so no
    // year boxes are laid out and no group can be ticked through the loop below.
    if (!QFileInfo(rutaDatos_).isDir()) {
        aviso_ = rt::errorText(76) + QStringLiteral(": ") + QDir::toNativeSeparators(rutaDatos_);
        return soloReparar();
    }
    // Two copies on one data folder would empty each other's work folders and write one drive at once.
    unica_.emplace(rutaDatos_, QString::fromLatin1(kUsoCopias), sys::FolderUse::Mode::Exclusive);
    // A hold that fails has two meanings. Another copy of the program has the folder, and
    // afterLoad closes this window; or the hold could not be tried at all, and the window stays
    // open for repairs only.
    if (!unica_->held() && unica_->heldByAnother()) {
        otraCopia_ = true;
        return;
    }
    if (!unica_->held()) {
        aviso_ = QStringLiteral("No se puede saber si otra copia del programa usa la carpeta de datos: ") +
                 unica_->failure() + u'.';
        return soloReparar();
    }
    // Stays empty when the letter has no folder or leeUnidad raises; the steps below that read the
    // drive are then skipped.
    QString carpetaUnidad;
    try {
        carpetaUnidad = leeUnidad();
        // A backup or a restore that stopped is finished or undone before anything is offered.
        if (!carpetaUnidad.isEmpty()) apartadas_ = CompletaPendientes(rutaDatos_, carpetaUnidad);
    } catch (const rt::Error& error) {
        // The error is kept and loading goes on, so the window still opens with the repair at
        // hand. A filled aviso_ is what leads to soloReparar further down.
        aviso_ = QString::number(error.number()) + QStringLiteral("  ") + error.description();
    }
    // What the drive holds is offered for a restore, whatever the data folder lacks; what no user of the
    // drive made is told, and not offered.
    grupos_ = GruposCopia(rutaDatos_, carpetaUnidad);
    if (!carpetaUnidad.isEmpty())
        if (const QString ajenas = AvisoCopiasAjenas(carpetaUnidad, CopiasAjenas(carpetaUnidad));
            !ajenas.isEmpty())
            apartadas_ << ajenas;
    // Must come before the loop that enables the boxes, because the boxes of the years beyond the
    // table do not exist until this call adds them.
    colocaAnios();
    if (!aviso_.isEmpty()) return soloReparar();
    // A group can be ticked if its data is available here or if the drive holds an archive of it.
    // The second half lets a group be restored after its files have gone from the data folder.
    for (const GrupoCopia& g : grupos_)
        control(QStringLiteral("Check1"), g.casilla)
            .SetEnabled(GrupoDisponible(g, rutaPrograma_, rutaDatos_) || g.enUnidad.isValid());
}

// Sets unidad_ in every case that gets past reading the file. An empty result goes with a filled
// aviso_, which onLoad turns into a window that can only repair.
QString Backup::leeUnidad() {
    // The general settings are among the files a restore brings back: without them (a data folder emptied, or
    // new; a file that holds none) they take the values the payroll program's start gives them.
    files::Record ajustes = records::leeRegistro(rutaDatos_, records::datos_generales::Fichero);
    // Tested before the initial values are applied: afterwards the field no longer shows whether
    // the file had a letter of its own.
    const bool sinAjustes = records::datos_generales::UnidadDisquete.lee(ajustes).trimmed().isEmpty();
    records::datos_generales::aplicaValoresIniciales(ajustes);
    unidad_ = records::datos_generales::UnidadDisquete.lee(ajustes);
    // Only the first character that is not blank counts as the drive letter; a blank setting gives
    // an empty string and so no folder.
    const QString letra = unidad_.trimmed().left(1);
    const QString carpeta = letra.isEmpty() ? QString() : files::configuredDrives().folder(letra[0]);
    if (carpeta.isEmpty()) {
        aviso_ = files::driveWithoutFolder(letra.isEmpty() ? QChar(u' ') : letra[0]).description();
        return {};
    }
    // Told only when the letter came from the initial values, so that the user learns which folder
    // is used without having chosen it.
    if (sinAjustes && !unidad_.trimmed().isEmpty())
        informacion_ =
            QStringLiteral("La carpeta de datos %1 no tiene los datos generales (%2), donde se elige "
                           "la unidad de las copias: se usa la unidad %3:, carpeta %4, como en el "
                           "programa de nóminas.")
                .arg(QDir::toNativeSeparators(rutaDatos_),
                     QString::fromLatin1(records::datos_generales::Fichero.nombre), letra,
                     QDir::toNativeSeparators(carpeta));
    return carpeta;
}

// Runs once, from onLoad, after grupos_ is filled. It puts the year boxes in two columns, adds
// those the form lacks, and then makes the frame and the window taller if there are more than
// three rows.
void Backup::colocaAnios() {
    // The columns, the first row and the size of the table's boxes.
    const forms::Control& primera = control(QStringLiteral("Check1"), 1);
    // Copied into plain numbers before the loop, since boxes 1 and 4 may be year boxes themselves
    // and be moved by it.
    const int izquierda = primera.Left(), arriba = primera.Top(), ancho = primera.Width(),
              alto = primera.Height();
    const int derecha = control(QStringLiteral("Check1"), 4).Left();
    // The years in the order the runs take them, which is theirs: down the left column, then the right.
    std::vector<const GrupoCopia*> anios;
    for (const GrupoCopia& g : grupos_) {
        // A box number below the size of the fixed table belongs to a box already on the form,
        // which only needs its caption; higher numbers are added further down with their caption.
        if (g.casilla < int(GruposCopia().size()))
            control(QStringLiteral("Check1"), g.casilla).setProp(QStringLiteral("Caption"), RotuloGrupo(g));
        // The pointers lead into grupos_, which must not grow or be reassigned while they are in
        // use.
        if (EsGrupoDeAnio(g)) anios.push_back(&g);
    }
    // Half the years, rounded up, and never under three. Five or six years give 3 rows; seven give
    // (7 + 1) / 2 = 4, with four boxes on the left and three on the right.
    const int filas = std::max(FilasDeLaTabla, int(anios.size() + 1) / 2);
    for (int i = 0; i < int(anios.size()); ++i) {
        const GrupoCopia& g = *anios[std::size_t(i)];
        // The left column fills first. With 4 rows, the year at i = 5 goes to the right column in
        // row 5 % 4 = 1, 300 twips below the top.
        const int izquierdaAnio = i < filas ? izquierda : derecha,
                  arribaAnio = arriba + (i % filas) * AltoFila;
        if (g.casilla < int(GruposCopia().size())) {
            control(QStringLiteral("Check1"), g.casilla).Move(izquierdaAnio, arribaAnio, ancho, alto);
            continue;
        }
        // Added disabled, like a group with nothing to offer; the loop at the end of onLoad
        // enables it if there is data or an archive for it.
        add({forms::Tipo::CheckBox,
             QStringLiteral("Check1"),
             g.casilla,
             izquierdaAnio,
             arribaAnio,
             ancho,
             alto,
             RotuloGrupo(g),
             {},
             QStringLiteral("Frame3"),
             {{QStringLiteral("FontName"), QStringLiteral("MS Sans Serif")},
              {QStringLiteral("FontSize"), 8.25},
              {QStringLiteral("Enabled"), false}}});
    }
    if (filas == FilasDeLaTabla) return;
    // Each row beyond three adds 300 twips. Nine years take 5 rows, so the frame and the window
    // grow by 600 and everything below the frame moves down by the same 600.
    const int crece = (filas - FilasDeLaTabla) * AltoFila;
    forms::Control& marco = control(QStringLiteral("Frame3"));
    marco.SetHeight(marco.Height() + crece);
    for (const QString& nombre : BajoTrobany) control(nombre).SetTop(control(nombre).Top() + crece);
    Move(Left(), Top(), AnchoVentana, AltoVentana + crece);
}

// The messages come here, once loading has ended. When another copy holds the folder, its message
// is the only one and the window closes.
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
    // The notes on archives set aside are told first and in any case. After them comes either the
    // reason for the repair-only window or the note on the drive in use, not both.
    if (!apartadas_.isEmpty()) forms::MsgBox(apartadas_.join(u'\n'), forms::vbExclamation);
    if (!aviso_.isEmpty())
        forms::MsgBox(aviso_ + QStringLiteral("\n\nSolo puede reparar una base de datos o salir."),
                      forms::vbExclamation);
    else if (!informacion_.isEmpty())
        forms::MsgBox(informacion_, forms::vbInformation);
}

// Leaves the check boxes alone: with the data buttons off, a tick starts nothing.
void Backup::soloReparar() {
    for (const QString& boton : BotonesDeDatos) control(boton).SetEnabled(false);
}

// Enter and Down go to the next control, Up to the previous one, and Escape closes the window.
// Setting keyCode to 0 uses the key up, so the focused control does not act on it as well. Moving
// on with Enter also makes a Text1 box lose the focus, which is what sets the company frame
// working.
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
    // The general database is let go as the window closes, not when the object is destroyed.
    cierraEmpresas();
}

// Looked up anew for each operation from the letter kept at load, so a drive that stopped being
// ready since then is noticed before any work starts.
QString Backup::carpetaUnidad() const {
    return files::readyDriveFolder(files::configuredDrives(), unidad_);
}

// The recordset goes before the database it was opened on. Calling it with nothing open does no
// harm, so callers need not test first; afterwards empresas_ is null, which the lookups check.
void Backup::cierraEmpresas() {
    empresas_.reset();
    if (baseEmpresas_) baseEmpresas_->Close();
    baseEmpresas_.reset();
}

// An rt::Error ends here, in the error box, so code after the call in a handler still runs. Inside
// operacion an error skips the remaining steps, including any success message.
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
    // Undoes the hourglass set by ejecuta, as the wait window takes over from here and the user
    // must be able to cancel in it.
    SetMousePointer(0);
    try {
        Marcha marcha;
        general::EsperaMarcha::Ejecuta(*this, titulo, true, marcha, [&] { trabajo(marcha); });
    } catch (const rt::Error& error) {
        // Error 18 is the user interrupt and stands for a cancelled run: it is told with the
        // caller's text and gives false. Other errors go on to ejecuta, so false never means a
        // failure.
        if (error.number() != 18) throw;
        forms::MsgBox(cancelada, forms::vbInformation);
        return false;
    }
    return true;
}

// An archive not made for its damaged databases, told with what to do and what the drive keeps.
QString Backup::avisoDanada(const CopiasHechas::Danada& danada) const {
    const bool una = danada.bases.size() == 1;
    // Only %1 is filled here. The %2 stays in the text on purpose and takes the data folder when
    // the final message is put together.
    const QString bases = una ? QStringLiteral("la base de datos %1 de %2 está dañada").arg(danada.bases[0])
                              : QStringLiteral("las bases de datos %1 de %2 están dañadas")
                                    .arg(danada.bases.join(QStringLiteral(", ")));
    const QString anterior =
        danada.anterior.isEmpty()
            ? QStringLiteral("La unidad no tenía ninguna copia anterior de %1.").arg(danada.archivo)
            : QStringLiteral("La copia anterior, %1 del %2, sigue en la unidad.")
                  .arg(QFileInfo(danada.anterior).fileName(),
                       fecha(QFileInfo(danada.anterior).lastModified()));
    // The four values go in with a single call, so a percent sign inside a file or folder name is
    // not taken for a place marker.
    return QStringLiteral("No se ha hecho la copia %1: %2, y una copia suya no serviría para recuperar los "
                          "datos. %3 antes con «Reparar Base de Datos» y haga la copia de nuevo. %4")
        .arg(danada.archivo, bases.arg(QDir::toNativeSeparators(rutaDatos_)),
             una ? QStringLiteral("Repárela") : QStringLiteral("Repárelas"), anterior);
}

// The heading depends on the best outcome: archives made, or else groups without files, or else
// nothing made. Damaged databases, removed archives and the notes on archives set aside are added
// below whichever heading was chosen.
void Backup::avisaCopias(const CopiasHechas& hechas) {
    QString texto =
        !hechas.hechas.isEmpty() ? QStringLiteral("Copias de seguridad hechas:") + nativas(hechas.hechas)
        : !hechas.sinFicheros.isEmpty()
            ? QStringLiteral("No se ha hecho ninguna copia: no hay ficheros para") + lista(hechas.sinFicheros)
            : QStringLiteral("No se ha hecho ninguna copia.");
    // Needed only beside archives that were made; without them the heading has already listed
    // these groups.
    if (!hechas.hechas.isEmpty() && !hechas.sinFicheros.isEmpty())
        texto += QStringLiteral("\nSin ficheros que copiar:") + lista(hechas.sinFicheros);
    for (const CopiasHechas::Danada& danada : hechas.danadas) texto += u'\n' + avisoDanada(danada);
    if (!hechas.borradas.isEmpty())
        texto += QStringLiteral("\nSe han borrado de la unidad sus copias anteriores, que una restauración "
                                "habría traído de vuelta:") +
                 nativas(hechas.borradas);
    if (!hechas.apartadas.isEmpty()) texto += u'\n' + hechas.apartadas.join(u'\n');
    // A run that made some archives but left out a damaged one still gets the warning icon, so the
    // omission is not missed.
    forms::MsgBox(texto, hechas.hechas.isEmpty() || !hechas.danadas.empty() ? forms::vbExclamation
                                                                            : forms::vbOKOnly);
    // The wait for the drive light is asked for only if at least one archive was written.
    if (!hechas.hechas.isEmpty()) forms::MsgBox(EsperaDisquetera);
}

void Backup::avisaAusentes(const QStringList& ausentes, const QString& carpeta) {
    if (ausentes.isEmpty()) return;
    forms::MsgBox(
        QStringLiteral("No están en %1 y no se han restaurado:").arg(QDir::toNativeSeparators(carpeta)) +
            lista(ausentes),
        forms::vbExclamation);
}

// Value 1 is a ticked box. The archives come out in the order of grupos_, whatever order the user
// ticked them in.
std::vector<Copia> Backup::marcadas() const {
    std::vector<Copia> copias;
    for (const GrupoCopia& g : grupos_)
        if (get<forms::CheckBox>(QStringLiteral("Check1"), g.casilla).Value() == 1) copias.push_back(g.copia);
    return copias;
}

// The list is taken by value because conservaSinFicheros may remove groups from it. Both the group
// button and the company frame end up here, so the question about archives left without files is
// asked in either case.
void Backup::copia(std::vector<Copia> copias) {
    const QString unidad = carpetaUnidad();
    const std::optional<QStringList> conservadas = conservaSinFicheros(copias, unidad);
    if (!conservadas) return;
    CopiasHechas hechas;
    // The list can be empty by now if every group was without files and the user kept the
    // archives. The thread is then skipped, but the result is still told below.
    if (!copias.empty() &&
        !enMarcha(QStringLiteral("Copia de seguridad"),
                  QStringLiteral("Copia de seguridad cancelada: las copias de %1 quedan como estaban.")
                      .arg(QDir::toNativeSeparators(unidad)),
                  [&](Marcha& marcha) { hechas = HazCopias(rutaDatos_, unidad, copias, marcha); }))
        return;
    // Groups kept by the user are reported along with those HazCopias found without files. With
    // three groups ticked and one of them kept, the message lists the archives made and then that
    // one as having nothing to copy.
    hechas.sinFicheros += *conservadas;
    avisaCopias(hechas);
}

// There are three outcomes: nullopt stops the backup, an empty list goes on with copias untouched,
// and a filled list goes on without the groups it names.
std::optional<QStringList> Backup::conservaSinFicheros(std::vector<Copia>& copias, const QString& unidad) {
    const SinFicheros sin = CopiasSinFicheros(rutaDatos_, unidad, copias);
    // A group without files and without an archive on the drive has nothing to lose, so no
    // question is needed.
    if (sin.enUnidad.isEmpty()) return QStringList();
    QStringList viejas;
    for (const QString& ruta : sin.enUnidad) {
        const QFileInfo vieja(ruta);
        viejas << QStringLiteral("%1, del %2").arg(vieja.fileName(), fecha(vieja.lastModified()));
    }
    // The second button, No, is the default: a hasty Enter keeps the old archives.
    const int respuesta = forms::MsgBox(
        QStringLiteral("No hay ficheros que copiar en %1 para:").arg(QDir::toNativeSeparators(rutaDatos_)) +
            lista(sin.copias) +
            QStringLiteral("\nLa copia las borraría de %1, para que una restauración no traiga de vuelta "
                           "ficheros que ya no están:")
                .arg(QDir::toNativeSeparators(unidad)) +
            lista(viejas) +
            QStringLiteral(
                "\nSi la carpeta de datos se ha vaciado o perdido, restáurelas antes.\n\n¿Borrarlas? "
                "Con No se conservan y se copia lo demás; con Cancelar no se hace nada."),
        forms::vbYesNoCancel | forms::vbQuestion | forms::vbDefaultButton2);
    if (respuesta == forms::vbCancel) return std::nullopt;
    // The groups stay in copias, and the run itself removes their archives; nothing is deleted at
    // this point.
    if (respuesta == forms::vbYes) return QStringList();
    // Groups taken out here are not passed to HazCopias, so that call is not asked to replace or
    // remove their archives.
    std::erase_if(copias, [&](const Copia& c) { return sin.copias.contains(c.archivo); });
    return sin.copias;
}

bool Backup::confirma(const QStringList& parrafos) {
    return forms::MsgBox(parrafos.join(QStringLiteral("\n\n")),
                         forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2) == forms::vbYes;
}

// Gives true only after files were put back. No archive found, a refusal and a cancelled run all
// give false, each without changing the plan's files; errors pass to ejecuta.
bool Backup::restaura(const std::vector<Copia>& copias, const Pregunta& pregunta) {
    // Told before anything is asked: the answer would change nothing.
    ExclusionDatos::Comprueba(rutaDatos_, QStringLiteral("restaurar"));
    const QString carpeta = carpetaUnidad();
    // Held from the first read of the archives to the last: they are one run's.
    const LecturaUnidad lectura(carpeta);
    const CopiasEnUnidad enUnidad = BuscaCopias(carpeta, copias);
    const QString ajenas = AvisoCopiasAjenas(carpeta, enUnidad.ajenas);
    // With no archive to restore, the foreign ones are told first, as they may explain why the
    // drive seems to hold nothing.
    if (enUnidad.presentes.empty()) {
        if (!ajenas.isEmpty()) forms::MsgBox(ajenas, forms::vbExclamation);
        avisaAusentes(enUnidad.ausentes, carpeta);
        return false;
    }
    // Beside the archives restored, one that a backup from here would not have made (a company's files of a
    // product not installed) is no loss.
    QStringList ausentes;
    for (const Copia& c : copias)
        if (enUnidad.ausentes.contains(c.archivo) && CopiaEsperada(c, rutaPrograma_, rutaDatos_))
            ausentes << c.archivo;
    PlanRestauracion plan = PlaneaRestauracion(enUnidad.presentes);
    // Reads plan by reference each time it is called. After the user picks part of the plan, the
    // closing message therefore names the archives of the part chosen, not those first found.
    const auto nombres = [&] {
        QStringList n;
        for (const PlanRestauracion::Archivo& a : plan.archivos) n << QFileInfo(a.ruta).fileName();
        return n;
    };
    QStringList avisos = lectura.apartadas();
    if (!ajenas.isEmpty()) avisos << ajenas;
    for (const PlanRestauracion::Repetido& r : plan.repetidos)
        avisos << QStringLiteral("%1 está en las copias %2, del %3, y %4, del %5, que es más antigua: se "
                                 "restaurará el de %2, la más reciente.")
                      .arg(r.fichero, r.reciente, fecha(r.fechaReciente), r.antigua, fecha(r.fechaAntigua));
    // The company frame passes its own question, which receives the warnings and may return a
    // smaller plan. The group restore passes none and is asked to confirm only when there are
    // warnings.
    if (pregunta) {
        std::optional<PlanRestauracion> elegido = pregunta(plan, avisos, nombres(), carpeta);
        if (!elegido) return false;
        plan = std::move(*elegido);
    } else if (!avisos.isEmpty() && !confirma(avisos << QStringLiteral("¿Continuar?"))) {
        return false;
    }
    // Filled by the thread and read only after enMarcha has returned true.
    QStringList colocados, apartadas;
    if (!enMarcha(QStringLiteral("Restauración de copias"),
                  QStringLiteral("Restauración cancelada: los datos de %1 quedan como estaban.")
                      .arg(QDir::toNativeSeparators(rutaDatos_)),
                  [&](Marcha& marcha) { colocados = RestauraCopias(rutaDatos_, plan, marcha, &apartadas); }))
        return false;
    // Told after the run, so a cancelled restore does not also list missing archives.
    avisaAusentes(ausentes, carpeta);
    QStringList fuera;
    for (const PlanRestauracion::Archivo& a : plan.archivos)
        for (const QString& f : a.fuera)
            fuera << QStringLiteral("%1 (de %2)").arg(f, QFileInfo(a.ruta).fileName());
    QString fin = QStringLiteral("Restauración terminada: %1 en %2 de las copias:")
                      .arg(general::Cuenta(int(colocados.size()), QStringLiteral("fichero restaurado"),
                                           QStringLiteral("ficheros restaurados")),
                           QDir::toNativeSeparators(rutaDatos_)) +
                  lista(nombres());
    if (!fuera.isEmpty())
        fin += QStringLiteral("\nNo se han restaurado, por no ser ficheros de esas copias:") + lista(fuera);
    for (const QString& apartada : apartadas) fin += u'\n' + apartada;
    forms::MsgBox(fin);
    forms::MsgBox(EsperaDisquetera);
    return true;
}

// The caller must keep the returned object in a local variable for as long as the operation lasts,
// and go on only if started() is true. Reparar is among the disabled buttons because a repair must
// not meet a run at the databases.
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
        // With no box ticked no drive is looked up and no thread starts; only the waiting message
        // appears.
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
        // The empty braces make an empty Pregunta, which restaura tests as false, so it falls back
        // to its own yes or no question.
        restaura(copias, {});
    });
}

// Does not take the run itself but gives way to one in progress.
void Backup::reparar() {
    if (forms::LongRun::running(*this, Copias)) return;
    if (forms::MsgBox(QStringLiteral("Antes de Reparar debe sacar Copias de Seguridad. ¿Continuar?"),
                      forms::vbOKCancel, QStringLiteral("¡¡¡Atención!!!")) == forms::vbOK) {
        // The window's own hold on the general database must go first, since that may be the very
        // file chosen for repair. The table is not reopened here; AbreEmpresas does that at the
        // next company button.
        cierraEmpresas();
        MDir selector(rutaDatos_);
        forms::showModal(selector);
    }
    SetMousePointer(0);
}

} // namespace copiant
