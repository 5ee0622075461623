/*
 * Hosts a web page whose engine comes from a library loaded at run time. The constructor gets the
 * factory function from loadEngine, has it build page_ and ties the page's callbacks to control
 * events; if that fails, page_ stays null and a label gives the reason. The navigation members
 * pass their calls on to page_, and without one they do nothing or answer empty or false.
 */
#include "platform/forms/browser_view.h"

#include "platform/forms/ventana.h"
#include "platform/forms/web_page.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

namespace forms {
namespace {

// Shared by all views; while it is empty, engineLibrary falls back to the file beside the program.
QString& engineFile() {
    static QString file;
    return file;
}

// What the engine says when it is set up after the application object: expected, since it is loaded late on
// purpose (a graphics context made at start-up would cost the program its memory), and said to no one.
const char* const kLateSetUpNotices[] = {
    "Attribute Qt::AA_ShareOpenGLContexts must be set before QCoreApplication is created.",
    "QtWebEngineQuick::initialize() called with QCoreApplication object already created",
    "Qt WebEngine seems to be initialized from a plugin.",
    "Sandboxing disabled by user.",
};

QtMessageHandler previousHandler = nullptr;

// Matches on the start of the text, so a notice is caught even with more words behind it;
// everything else goes on to the handler that was in force before.
void withoutLateSetUpNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    for (const char* notice : kLateSetUpNotices)
        if (text.startsWith(QLatin1String(notice))) return;
    if (previousHandler) previousHandler(type, context, text);
}

// The engine's entry point, loaded once; null with `why` set when it cannot be.
CreateWebPageFunction loadEngine(QString& why) {
    static QLibrary library;
    // Set only on success, so after a failure the next view made tries again.
    static CreateWebPageFunction create = nullptr;
    const QString file = BrowserView::engineLibrary();
    // Comes before the cached entry point, so a view made once the file is gone reports it missing
    // even with the engine already loaded.
    if (!QFileInfo::exists(file)) {
        why = QStringLiteral("falta el archivo %1").arg(file);
        return nullptr;
    }
    if (create) return create;
    // The engine draws with a graphics context shared among its views, asked for here, not at start-up.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    library.setFileName(file);
    if (!library.load()) {
        why = library.errorString();
        return nullptr;
    }
    create = reinterpret_cast<CreateWebPageFunction>(library.resolve(kCreateWebPageSymbol));
    if (!create) why = QStringLiteral("%1 no es el visor de este programa").arg(file);
    return create;
}

} // namespace

BrowserView::BrowserView(QWidget* parent) : QWidget(parent), Control(this) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The filter is in force only while the engine loads and the page is made; messages after that
    // go straight to the previous handler.
    previousHandler = qInstallMessageHandler(withoutLateSetUpNotices);
    QString why;
    if (CreateWebPageFunction create = loadEngine(why))
        page_.reset(create(this, [this] { guarded([this] { fire(Evento::DownloadComplete); }); }));
    qInstallMessageHandler(previousHandler);
    if (page_) {
        page_->setNavigationFilter([this](const QUrl& url) {
            EventArgs args;
            args.url = url.toString();
            guarded([&] { fire(Evento::BeforeNavigate2, args); });
            // fire takes args by reference, so what a handler wrote in cancel is read here; true
            // lets the navigation go on.
            return !args.cancel;
        });
        page_->setNewWindowHandler([this] {
            EventArgs args;
            guarded([&] { fire(Evento::NewWindow2, args); });
        });
        layout->addWidget(page_->widget());
        return;
    }
    auto* missing =
        new QLabel(QStringLiteral("No está instalado el visor de páginas web: %1.").arg(why), this);
    missing->setWordWrap(true);
    missing->setAlignment(Qt::AlignCenter);
    layout->addWidget(missing);
}

// Defined here, where web_page.h has made WebPage a complete type, which unique_ptr needs to
// delete it.
BrowserView::~BrowserView() = default;

QString BrowserView::engineLibrary() {
    if (!engineFile().isEmpty()) return engineFile();
    // applicationDirPath needs the application object to exist already.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libforms_web.so");
}

void BrowserView::setEngineLibrary(const QString& file) {
    engineFile() = file;
}

void BrowserView::Navigate(const QString& address) {
    if (!page_) return;
    // isAbsolute judges the text alone, so an absolute path becomes a file URL whether or not the
    // file exists. Anything else goes to fromUserInput, which supplies a missing scheme.
    const QUrl url =
        QFileInfo(address).isAbsolute() ? QUrl::fromLocalFile(address) : QUrl::fromUserInput(address);
    page_->navigate(url);
}

QString BrowserView::LocationURL() const {
    return page_ ? page_->url().toString() : QString();
}

QString BrowserView::LocationName() const {
    return page_ ? page_->title() : QString();
}

bool BrowserView::Busy() const {
    return page_ && page_->busy();
}

void BrowserView::GoBack() {
    if (page_) page_->back();
}

void BrowserView::GoForward() {
    if (page_) page_->forward();
}

void BrowserView::Stop() {
    if (page_) page_->stop();
}

void BrowserView::Refresh() {
    if (page_) page_->reload();
}

} // namespace forms
