/*
 * Records each help request, then shows it through the installed viewer or an external command.
 */
#include "platform/system/help.h"

#include "platform/system/processes.h"

#include <QFileInfo>

namespace sys {

bool HelpService::showHelp(int context) {
    const HelpRequest request{helpFile_, context};
    // Recorded before the file check, so refused requests are listed too.
    requests_.append(request);
    if (helpFile_.isEmpty() || !QFileInfo(helpFile_).isFile()) return false;
    // Only an installed viewer receives the context number.
    if (viewer_)
        viewer_(request);
    else
        processes().start(Programa::VisorAyuda, {helpFile_});
    return true;
}

HelpService::Viewer HelpService::setViewer(Viewer viewer) {
    std::swap(viewer, viewer_);
    return viewer;
}

HelpService& help() {
    static HelpService service;
    return service;
}

} // namespace sys
