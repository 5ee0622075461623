// The check a backup gives each copy of a database, against SQLite's own full check of the same damaged
// copies: it refuses every one that the full check refuses, and passes every one that it passes.
#include "utilities/copiant/tests/carpetas_copia.h"
#include "utilities/copiant/tests/danos_copia.h"

#include "platform/dao/dao.h"
#include "testkit/filled_company.h"
#include "testkit/full_check.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace {

TEST(ComprobacionCopia, RefusesEveryDrawnDamageTheFullCheckRefuses) {
    CarpetasCopia carpetas;
    testkit::buildFilledCompany(carpetas.datos(), QStringLiteral("NOM00001.MDB"), 24);
    const QString buena = carpetas.datos() + "NOM00001.MDB";
    const testkit::PageMap paginas = testkit::PageMap::of(buena);
    QFile leida(buena);
    ASSERT_TRUE(leida.open(QIODevice::ReadOnly));
    const QByteArray bytes = leida.readAll();
    const QString copia = carpetas.programa() + "copia.mdb";
    std::map<QString, int> rechazadas;
    quint32 caso = 0;
    for (const DanoCopia& dano : DanosCopia) {
        for (int n = 0; n < 40; ++n) {
            QByteArray danada = bytes;
            testkit::Draw draw = sorteo(++caso);
            testkit::Damage hecho;
            dano.dana(danada, paginas, draw, hecho);
            CarpetasCopia::escribe(carpetas.programa(), {{"copia.mdb", danada}});
            const bool pasa = testkit::passesFullCheck(copia);
            int error = 0;
            try {
                dao::DBEngine::CheckDatabase(copia);
            } catch (const rt::Error& e) {
                error = e.number();
            }
            EXPECT_EQ(error, pasa ? 0 : dao::kDamagedDatabase)
                << dano.que << ", case " << caso << ": " << hecho.done.join("; ").toStdString();
            rechazadas[dano.que] += !pasa;
        }
        EXPECT_GT(rechazadas[dano.que], 0) << dano.que << ": no drawn case the full check refuses";
    }
}

} // namespace
