#include "advertising/tarifas/tarifa_web.h"

#include "platform/runtime/error.h"
#include "platform/system/desktop.h"

#include <QUrl>

namespace tarifas {

QString AbrirEnlace(const QString& direccion) {
    try {
        const QUrl url = QUrl::fromUserInput(direccion);
        if (!url.isValid()) rt::raise(52);
        sys::desktop().open(url);
        return QStringLiteral("1");
    } catch (const rt::Error& error) {
        return QString::number(error.number()) + ' ' + error.description();
    }
}

} // namespace tarifas
