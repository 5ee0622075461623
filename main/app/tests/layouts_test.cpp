#include "general/ui/ventana_estandar.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/layout_file.h"
#include "platform/forms/ventana.h"
#include "testkit/printers.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Builds a layout on a window that first holds the layouts it extends, as the window classes do.
void buildWithBases(forms::Ventana& window, const QString& name) {
    const forms::Layout layout = forms::loadLayout(name);
    if (!layout.base.isEmpty()) buildWithBases(window, layout.base);
    window.build(layout.controls);
}

// The layouts the libraries ship, as the build lists them.
QStringList shippedLayouts() {
    QFile list(QStringLiteral(TOVEL_SHIPPED_LAYOUTS));
    EXPECT_TRUE(list.open(QIODevice::ReadOnly)) << TOVEL_SHIPPED_LAYOUTS;
    return QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Every window layout the program and its libraries ship is there, parses and builds.
TEST(Layouts, EveryShippedLayoutBuilds) {
    QStringList names = QDir(QStringLiteral(":/layouts")).entryList(QDir::Files);
    for (QString& name : names) name.chop(QStringLiteral(".layout").size());
    const QStringList shipped = shippedLayouts();
    EXPECT_FALSE(shipped.isEmpty());
    for (const QString& expected : shipped) EXPECT_TRUE(names.contains(expected)) << expected.toStdString();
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

// The frames that windows are built on, with every button they may hold; a model's own frame is named after
// the one it varies ("ventana_contrato_03") and holds those of the buttons it shows.
const struct {
    const char* layout;
    std::vector<const char*> botones;
} marcos[] = {
    {"ventana_estandar",
     {"Grabar", "Cancela", "Borrar", "Pendientes", "Calculadora", "Inicio", "Anterior", "Siguiente", "Fin",
      "Impresora", "Salir"}},
    {"ventana_contrato", {"Grabar", "Cancela", "Borrar", "Impresora", "cmdClausulas", "Salir"}},
    {"ventana_documento", {"Grabar", "Cancela", "Borrar", "Impresora", "Salir"}},
    {"ventana_ta2", {"Grabar", "Cancela", "Borrar", "Impresora", "SistemaRed", "Salir"}},
    {"imprimir_tipral", {"Impresora", "Salir"}},
    {"imprimir_impresion", {"Impresora", "Salir"}},
    {"m190_ma01",
     {"Grabar", "Cancela", "Borrar", "Pendientes", "Impresora", "Calculadora", "Caratula", "Inicio", "Anterior",
      "Siguiente", "Fin", "Salir"}},
    {"m190_pa01",
     {"Grabar", "Cancela", "Borrar", "Pendientes", "Impresora", "Calculadora", "Disco", "Mantenimiento",
      "Importa", "Laser", "ValidacionDisco", "VerErrorDisco", "VerErrorLaser", "Automatico", "Salir"}},
    {"m110pa01",
     {"Grabar", "Cancela", "Borrar", "Pendientes", "Impresora", "Calculadora", "Mantenimiento", "Laser",
      "VerErrorLaser", "Automatico", "Salir"}},
    {"m111pa01",
     {"Grabar", "Cancela", "Borrar", "Pendientes", "Impresora", "Calculadora", "Mantenimiento", "Automatico",
      "Salir"}},
};

// Every shipped layout on the window its class gives it (the frame for the layouts built on one): each text
// fits its control and each control lies inside its container. A window's own size is its class's business,
// checked on the screen by the smoke test; here the window takes the room of its controls.
TEST(Layouts, EveryShippedLayoutFitsItsText) {
    QStringList names = QDir(QStringLiteral(":/layouts")).entryList(QDir::Files);
    for (QString& name : names) name.chop(QStringLiteral(".layout").size());
    for (const QString& name : names) {
        const forms::Layout layout = forms::loadLayout(name);
        std::unique_ptr<forms::Ventana> window;
        const auto marco = std::find_if(std::begin(marcos), std::end(marcos), [&](const auto& m) {
            const auto esMarco = [&](const QString& n) {
                return n == QLatin1String(m.layout) || n.startsWith(QLatin1String(m.layout) + u'_');
            };
            return esMarco(name) || esMarco(layout.base);
        });
        if (marco != std::end(marcos)) {
            general::MarcoEstandar frame{name, {}, layout.base.isEmpty() ? name : layout.base};
            for (const char* boton : marco->botones) frame.botones.push_back({boton});
            window = std::make_unique<general::VentanaEstandar>(name, frame);
            if (!layout.base.isEmpty()) window->build(layout.controls);
        } else {
            window = std::make_unique<forms::Ventana>(name);
            buildWithBases(*window, name);
        }
        window->SetBorderStyle(2); // a frame's fixed size is no matter here
        window->resize(window->childrenRect().united(window->rect()).size());
        EXPECT_EQ(forms::layoutFaults(*window), QStringList()) << name.toStdString();
    }
}

} // namespace
