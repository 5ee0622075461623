#include "testkit/desktop_recorder.h"

#include "platform/forms/figure_entry.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

QtMessageHandler nextHandler = nullptr;

// A box a window's handler reads as a number and its field table gives no figure fails the test that
// drove the handler.
void failUnboundNumber(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String(forms::kUnboundNumber)))
        ADD_FAILURE() << text.toStdString();
    if (nextHandler) nextHandler(type, context, text);
}

} // namespace

// The main of every test program that opens windows, measures fonts or paints: those need an application
// object. CTest runs the programs on Qt's offscreen platform.
int main(int argc, char** argv) {
    // No test reaches the network: every host name a web page asks for fails as one that does not exist,
    // before any lookup; the tests' own servers answer at their address. The engine splits its flags at
    // spaces outside quotes.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", R"(--host-resolver-rules="MAP * ~NOTFOUND, EXCLUDE 127.0.0.1")");
    QApplication app(argc, argv);
    testkit::recordDesktop();
    nextHandler = qInstallMessageHandler(failUnboundNumber);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
