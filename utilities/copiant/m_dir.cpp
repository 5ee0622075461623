/*
 * Lets the user choose a database and runs a repair or a compaction on it. The choice flows one
 * way: the drive list sets the folder list, the folder list sets the file list, and a clicked file
 * is written into Text1. The run takes its path from Text1 alone, so a typed path serves as well
 * as a picked one. Both buttons go through procesa and differ in the operation and the texts they
 * pass.
 */
#include "utilities/copiant/m_dir.h"

#include "utilities/copiant/reparacion.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/espera_marcha.h"
#include "platform/files/drive_settings.h"
#include "platform/files/folders.h"
#include "platform/forms/drive_list.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"

#include <QDir>
#include <QFileInfo>

namespace copiant {

MDir::MDir(QString carpetaDatos, QWidget* parent)
    : Ventana(QStringLiteral("MDir"), parent), carpetaDatos_(std::move(carpetaDatos)) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetBorderStyle(4);
    SetStartUpPosition(2);
    build(QStringLiteral("m_dir"));
    on("Drive1", forms::Evento::Change, [this](forms::EventArgs&) { unidadElegida(); });
    on("Dir1", forms::Evento::Change, [this](forms::EventArgs&) { carpetaElegida(); });
    on("File1", forms::Evento::Click, [this](forms::EventArgs&) { ficheroElegido(); });
    on("ProcesarReparar", forms::Evento::Click, [this](forms::EventArgs&) {
        procesa(ReparaBase, QStringLiteral("Reparación"), QStringLiteral("Reparación finalizada."));
    });
    on("ProcesarCompactar", forms::Evento::Click, [this](forms::EventArgs&) {
        procesa(CompactaBase, QStringLiteral("Compactación"), QStringLiteral("Compactación finalizada."));
    });
    on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { Unload(); });
}

void MDir::onLoad() {
    Move(Left(), Top(), 6480, 4140);
    auto& unidades = get<forms::DriveListBox>(QStringLiteral("Drive1"));
    unidades.SetDrives(files::configuredDrives());
    // The lists start in the data folder, or the program folder where there is none.
    const QString inicio = QFileInfo(unidades.Folder()).isDir() ? unidades.Folder() : files::programFolder();
    get<forms::DirListBox>(QStringLiteral("Dir1")).SetPath(inicio);
    // Called directly, so that File1 is filled here whether or not SetPath raises Change.
    carpetaElegida();
}

void MDir::unidadElegida() {
    try {
        const auto& unidades = get<forms::DriveListBox>(QStringLiteral("Drive1"));
        const files::DriveMap configuradas = files::configuredDrives();
        // Has to come before SetPath: when it raises, Dir1 has not been touched, and File1, which
        // follows it, has not either.
        files::makeDefaultDriveFolder(configuradas, unidades.Drive().at(0).toUpper());
        get<forms::DirListBox>(QStringLiteral("Dir1")).SetPath(unidades.Folder());
    } catch (const rt::Error& error) {
        // A drive whose folder is not there (a disk not mounted): the lists stay where they were.
        general::MuestraError(error);
    }
}

void MDir::carpetaElegida() {
    get<forms::FileListBox>(QStringLiteral("File1"))
        .SetPath(get<forms::DirListBox>(QStringLiteral("Dir1")).Path());
}

void MDir::ficheroElegido() {
    const auto& ficheros = get<forms::FileListBox>(QStringLiteral("File1"));
    // With no file selected, the path already in Text1 is kept, a typed one included.
    if (ficheros.FileName().isEmpty()) return;
    const QString carpeta = ficheros.Path();
    // The separator is added only where it is missing: "/" and X.MDB give "/X.MDB", "/datos" and
    // X.MDB give "/datos/X.MDB".
    control(QStringLiteral("Text1"))
        .setProp(QStringLiteral("Text"),
                 carpeta + (carpeta.endsWith(u'/') ? QString() : QStringLiteral("/")) + ficheros.FileName());
}

// `operacion` gets the data folder first and the chosen path second, which may lie outside that
// folder. It returns the lines telling what could not be read; an empty list means the plain
// closing message is enough.
void MDir::procesa(QStringList (*operacion)(const QString&, const QString&), const QString& titulo,
                   const QString& fin) {
    // Lasts until the method returns, message boxes included, so the run counts as in progress
    // until the user has closed them.
    const forms::LongRun marcha(*this, QStringLiteral("Procesar"),
                                {&control(QStringLiteral("ProcesarReparar")),
                                 &control(QStringLiteral("ProcesarCompactar")),
                                 &control(QStringLiteral("Salir"))});
    if (!marcha.started()) return;
    // Blanks around a typed path are dropped, and blanks alone count as an empty path.
    const QString ruta = control(QStringLiteral("Text1")).prop(QStringLiteral("Text")).toString().trimmed();
    if (ruta.isEmpty()) return;
    try {
        // Beside the window, which stays painted; the engine's work cannot stop half-way.
        general::Marcha avance;
        // Filled by the lambda through a reference and read once Ejecuta has returned. The lambda
        // also refers to `ruta` and `avance`, so it must not outlive this call.
        QStringList perdido;
        general::EsperaMarcha::Ejecuta(*this, titulo, false, avance, [&] {
            avance.empieza(1);
            avance.paso(QDir::toNativeSeparators(ruta));
            perdido = operacion(carpetaDatos_, ruta);
        });
        // A database made again from what could be read of it says what could not.
        if (perdido.isEmpty())
            forms::MsgBox(fin);
        else
            forms::MsgBox(
                fin +
                    QStringLiteral("\n\nLa base de datos %1 estaba dañada y se ha hecho de nuevo con "
                                   "lo que se ha podido leer de ella.\n")
                        .arg(QDir::toNativeSeparators(ruta)) +
                    perdido.join(u'\n'),
                forms::vbExclamation);
    } catch (const rt::Error& error) {
        // Text1 is left as it was, so the same path can be tried again.
        general::MuestraError(error);
    }
}

} // namespace copiant
