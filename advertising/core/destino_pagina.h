#pragma once

#include "advertising/core/estado_publicidad.h"

#include <QString>
#include <QUrl>

namespace publicidad {

// Where the component opens an address it is given or finds in its files. It fetches nothing itself: a page
// of the banner folder (by its plain name, its path or its file address) shows in the component's browser
// window; a web address (http or https, or the maker's site without scheme, "www.vantrel.es/x") goes to the
// desktop's own browser; anything else (a page name the banner folder lacks, a file outside the banner
// folder, another scheme) opens nowhere.
struct DestinoPagina {
    enum class Tipo { Ninguno, Local, Web };
    Tipo tipo = Tipo::Ninguno;
    QUrl url;
};
DestinoPagina DestinoDe(const EstadoPublicidad& estado, const QString& direccion);

} // namespace publicidad
