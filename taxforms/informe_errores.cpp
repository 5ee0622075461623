/*
 * Looks for an error report through the path lookup and opens it in the text editor, either
 * directly or after a Yes to the question.
 */
#include "taxforms/informe_errores.h"

#include "platform/files/path_lookup.h"
#include "platform/forms/message_box.h"
#include "platform/system/processes.h"

#include <QApplication>
#include <QFileInfo>

namespace fiscarn {

bool HayInformeErrores(const QString& ruta) {
    // A directory or a missing path answers false, because isFile accepts neither.
    return QFileInfo(files::findPath(ruta)).isFile();
}

void MuestraInformeErrores(const QString& ruta) {
    if (!sys::processes().isRunning(sys::Programa::EditorTexto))
        sys::processes().start(sys::Programa::EditorTexto, {files::findPath(ruta)});
    QApplication::processEvents();
}

void OfreceInformeErrores(const QString& ruta) {
    if (forms::MsgBox(QStringLiteral("Visualizar fichero de errores"),
                      forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2,
                      QStringLiteral("¡¡¡Atención!!!")) == forms::vbYes)
        MuestraInformeErrores(ruta);
}

} // namespace fiscarn
