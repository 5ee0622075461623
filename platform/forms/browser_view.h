#pragma once

#include "platform/forms/control.h"

#include <QWidget>
#include <memory>

namespace forms {

class WebPage;

// Browser view: a web page with the original control's members. Its engine is loaded the first time a
// browser view is made (see WebPage); where the engine is not installed the view says so in place of the
// page. An address that cannot be reached is shown as the engine's own error page. Each page that has
// finished loading, or failed to, fires DownloadComplete. Before each navigation of the page (Navigate, a
// link, a script, GoBack ...) BeforeNavigate2 comes with the address; its handler may cancel it. A request
// for a new window fires NewWindow2 and opens none, whatever the handler says.
class BrowserView : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QString LocationURL READ LocationURL)
    Q_PROPERTY(QString LocationName READ LocationName)
    Q_PROPERTY(bool Busy READ Busy)
public:
    explicit BrowserView(QWidget* parent);
    ~BrowserView() override;

    // An address as a user types it: a path, or a web address with or without its scheme.
    void Navigate(const QString& address);
    QString LocationURL() const;
    // The page's title, or its address while it has none.
    QString LocationName() const;
    bool Busy() const;
    void GoBack();
    void GoForward();
    void Stop();
    void Refresh();

    // The file of the engine's library: beside the program unless a test names another.
    static QString engineLibrary();
    static void setEngineLibrary(const QString& file);

private:
    std::unique_ptr<WebPage> page_;
};

} // namespace forms
