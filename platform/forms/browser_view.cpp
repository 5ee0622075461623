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

} // namespace forms
