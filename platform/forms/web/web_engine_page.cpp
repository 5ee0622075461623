// The web engine library: the browser view's page on Qt WebEngine. Nothing links it; the browser view loads
// it when the first one is made.
#include "platform/forms/web_page.h"

#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

namespace forms {
namespace {

// Sets the engine up once: the shared graphics context it draws with, and no sandbox for a program run by
// root, under which the engine's sandbox refuses to start at all.
void setUpEngine() {
    static bool done = false;
    if (done) return;
    done = true;
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngineQuick::initialize();
}

// The engine's page with the view's say over navigations and new windows.
class FilteredPage final : public QWebEnginePage {
public:
    explicit FilteredPage(QObject* parent) : QWebEnginePage(parent) {}

    std::function<bool(const QUrl&)> filter;
    std::function<void()> newWindow;
    // The address navigate() has just let through, asked no second time.
    QUrl allowed;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!isMainFrame || !filter) return true;
        if (!allowed.isEmpty() && url == allowed) {
            allowed.clear();
            return true;
        }
        return filter(url);
    }
    QWebEnginePage* createWindow(WebWindowType) override {
        if (newWindow) newWindow();
        return nullptr;
    }
};

class WebEnginePage final : public WebPage {
public:
    WebEnginePage(QWidget* parent, std::function<void()> loaded)
        : view_(new QWebEngineView(parent)), page_(new FilteredPage(view_)) {
        view_->setPage(page_);
        QObject::connect(view_, &QWebEngineView::loadStarted, view_, [this] { busy_ = true; });
        QObject::connect(view_, &QWebEngineView::urlChanged, view_, [this](const QUrl& url) { url_ = url; });
        QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this, loaded = std::move(loaded)] {
            busy_ = false;
            if (loaded) loaded();
        });
    }
    ~WebEnginePage() override { delete view_; }
    WebEnginePage(const WebEnginePage&) = delete;
    WebEnginePage& operator=(const WebEnginePage&) = delete;

    QWidget* widget() override { return view_; }
    // The address asked for is the location from here on, before the engine has started on it.
    void navigate(const QUrl& url) override {
        if (page_->filter) {
            if (!page_->filter(url)) return;
            page_->allowed = url;
        }
        busy_ = true;
        url_ = url;
        view_->load(url);
    }
    void back() override { view_->back(); }
    void forward() override { view_->forward(); }
    void stop() override {
        view_->stop();
        busy_ = false;
    }
    void reload() override {
        busy_ = true;
        view_->reload();
    }
    bool busy() const override { return busy_; }
    QUrl url() const override { return url_; }
    QString title() const override {
        const QString title = view_->title();
        return title.isEmpty() ? url_.toString() : title;
    }
    void setNavigationFilter(std::function<bool(const QUrl&)> filter) override {
        page_->filter = std::move(filter);
    }
    void setNewWindowHandler(std::function<void()> handler) override {
        page_->newWindow = std::move(handler);
    }

private:
    QWebEngineView* view_;
    FilteredPage* page_;
    QUrl url_;
    bool busy_ = false;
};

} // namespace
} // namespace forms

extern "C" Q_DECL_EXPORT forms::WebPage* tovelCreateWebPage(QWidget* parent, std::function<void()> loaded) {
    forms::setUpEngine();
    return new forms::WebEnginePage(parent, std::move(loaded));
}
