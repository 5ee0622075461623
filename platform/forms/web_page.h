#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace forms {

// A web page as the browser view uses it. The engine behind it lives in a library of its own
// (libforms_web.so beside the program), loaded the first time a browser view is made, so that a program
// that never opens one starts and runs without it.
class WebPage {
public:
    virtual ~WebPage() = default;

    // The widget that shows the page.
    virtual QWidget* widget() = 0;
    virtual void navigate(const QUrl& url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
    // From a navigation asked for until its page has loaded, failed or been stopped.
    virtual bool busy() const = 0;
    virtual QUrl url() const = 0;
    // The page's title; the address while it has none.
    virtual QString title() const = 0;
    // Asked before each navigation of the page's main frame, those that navigate() starts included; false
    // stops it, and the page stays where it was.
    virtual void setNavigationFilter(std::function<bool(const QUrl&)> filter) = 0;
    // Told of each request of the page for a new window (a link or a script that targets one), which opens
    // none.
    virtual void setNewWindowHandler(std::function<void()> handler) = 0;
};

// The library's entry point: a page shown in a child widget of `parent`; `loaded` runs each time a page
// has finished loading, whether it loaded or the engine shows its own error page instead.
using CreateWebPageFunction = WebPage* (*)(QWidget* parent, std::function<void()> loaded);
inline constexpr const char* kCreateWebPageSymbol = "tovelCreateWebPage";

} // namespace forms
