#include "platform/forms/browser_view.h"

#include <QFileInfo>
#include <QUrl>

namespace forms {

BrowserView::BrowserView(QWidget* parent) : QTextBrowser(parent), Control(this) {
    setOpenExternalLinks(false);
}

void BrowserView::Navigate(const QString& address) {
    const QUrl url = QFileInfo(address).isAbsolute() ? QUrl::fromLocalFile(address) : QUrl(address);
    setSource(url);
}

QVariant BrowserView::loadResource(int type, const QUrl& name) {
    const QVariant loaded = QTextBrowser::loadResource(type, name);
    if (loaded.isValid() || type != QTextDocument::HtmlResource) return loaded;
    return QStringLiteral("<p>No se puede mostrar la página %1</p>").arg(name.toString().toHtmlEscaped());
}

} // namespace forms
