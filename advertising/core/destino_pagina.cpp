#include "advertising/core/destino_pagina.h"

#include "advertising/core/ficheros_publicidad.h"
#include "platform/runtime/text.h"
#include "session/cls_publicidad.h"

#include <QDir>
#include <QFileInfo>

namespace publicidad {
namespace {

// The file the address names on this machine, or empty when it names none.
QString FicheroLocal(const EstadoPublicidad& estado, const QString& direccion) {
    const QUrl url(direccion);
    if (url.isLocalFile()) return url.toLocalFile();
    if (QFileInfo(direccion).isAbsolute()) return direccion;
    if (url.scheme().isEmpty() && ExisteEnCarpetaBanner(estado, direccion))
        return EnCarpetaBanner(estado, direccion);
    return {};
}

bool EnCarpeta(const QString& fichero, const QString& carpeta) {
    const QString dentro = QFileInfo(fichero).canonicalFilePath();
    const QString raiz = QFileInfo(carpeta).canonicalFilePath();
    return !dentro.isEmpty() && !raiz.isEmpty() && dentro.startsWith(raiz + QDir::separator()) &&
           QFileInfo(dentro).isFile();
}

} // namespace

DestinoPagina DestinoDe(const EstadoPublicidad& estado, const QString& direccion) {
    const QString d = rt::Trim(direccion);
    if (d.isEmpty()) return {};
    if (const QString fichero = FicheroLocal(estado, d); !fichero.isEmpty()) {
        if (estado.CarpetaBanner.isEmpty() || !EnCarpeta(fichero, estado.CarpetaBanner)) return {};
        return {DestinoPagina::Tipo::Local, QUrl::fromLocalFile(QFileInfo(fichero).canonicalFilePath())};
    }
    const QUrl web = QUrl::fromUserInput(d);
    const QString esquema = web.scheme().toLower();
    if ((esquema != QLatin1String("http") && esquema != QLatin1String("https")) || web.host().isEmpty())
        return {};
    // Without a scheme, a name the banner folder lacks is a page that did not arrive, not a host; only the
    // maker's own site is named so.
    if (QUrl(d).scheme().isEmpty() && web.host().compare(session::kSitioFabricante, Qt::CaseInsensitive) != 0)
        return {};
    return {DestinoPagina::Tipo::Web, web};
}

} // namespace publicidad
