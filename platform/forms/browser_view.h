#pragma once

#include "platform/forms/control.h"

#include <QTextBrowser>

namespace forms {

// Browser view for pages of text and simple HTML (local files or resources); no scripting. A page it cannot
// read shows a line naming the address.
class BrowserView : public QTextBrowser, public Control {
    Q_OBJECT
    Q_PROPERTY(QString LocationURL READ LocationURL)
public:
    explicit BrowserView(QWidget* parent);

    void Navigate(const QString& address);
    QString LocationURL() const { return source().toString(); }
    void GoBack() { backward(); }
    void GoForward() { forward(); }
    void Refresh() { reload(); }

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace forms
