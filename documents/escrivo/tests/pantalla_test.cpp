#include "documents/escrivo/modelos_escrivo.h"

#include "entorno_escrivo.h"

#include "testkit/window_actions.h"

#include "platform/forms/layout_check.h"
#include "platform/forms/scroll_bar.h"

namespace escrivo::prueba {
namespace {

class PantallaTest : public EntornoEscrivo {};

// Each document, proposed for a worker, shows whole at every scroll position: every text fits and every
// control lies in its container. With TOVEL_SMOKE_SHOTS naming a folder, each position is saved there as a
// picture to look at.
TEST_F(PantallaTest, EveryDocumentShowsWhole) {
    nominas("01", {nomina("02", "154321", "P")});
    const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
    for (const mudral::ModelSpec* modelo : modelosEscrivo()) {
        auto v = abre(*modelo);
        testkit::setBox(*v, 1, "12");
        v->control("Cancela").SetFocus();
        auto& barra = v->get<forms::ScrollBar>("VScroll1");
        for (int vista = 0;; ++vista) {
            EXPECT_EQ(forms::layoutFaults(*v), QStringList()) << modelo->nombre << vista;
            if (!carpeta.isEmpty())
                v->grab().save(QStringLiteral("%1/%2_%3.png").arg(carpeta).arg(modelo->nombre).arg(vista));
            // The document's last steps lift its foot behind the button bar, where nothing of it shows.
            const int pie = barra.Max() + 1000;
            if (barra.Value() == pie) break;
            barra.SetValue(std::max(pie, barra.Value() - 6500));
        }
    }
}

} // namespace
} // namespace escrivo::prueba
