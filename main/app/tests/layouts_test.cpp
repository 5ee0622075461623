#include "platform/forms/layout_file.h"
#include "platform/forms/ventana.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Builds a layout on a window that first holds the layouts it extends, as the window classes do.
void buildWithBases(forms::Ventana& window, const QString& name) {
    const forms::Layout layout = forms::loadLayout(name);
    if (!layout.base.isEmpty()) buildWithBases(window, layout.base);
    window.build(layout.controls);
}

// Every window layout the program and its libraries ship parses and builds.
TEST(Layouts, EveryShippedLayoutBuilds) {
    QStringList names = QDir(QStringLiteral(":/layouts")).entryList(QDir::Files);
    for (QString& name : names) name.chop(QStringLiteral(".layout").size());
    // One of each library, so a library that stopped shipping its layouts or was not loaded shows.
    for (const char* expected : {"ventana_estandar", "mclaves", "about", "form2", "db_grid_lista_pen"})
        EXPECT_TRUE(names.contains(expected)) << expected;
    for (const QString& name : names) {
        forms::Ventana window(name);
        try {
            buildWithBases(window, name);
        } catch (const rt::Error& e) {
            ADD_FAILURE() << name.toStdString() << ": " << e.what();
        }
        EXPECT_FALSE(window.controls().isEmpty()) << name.toStdString();
    }
}

} // namespace
