// The backup program's «Copia de Seguridad» archives a database whole or not at all: a copy that passes the
// engine's full check; else no archive, the drive's earlier one kept, the database named.
#include "utilities/copiant/backup.h"
#include "utilities/copiant/tests/carpetas_copia.h"
#include "utilities/copiant/tests/danos_copia.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/scripted_messages.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "testkit/filled_company.h"
#include "testkit/full_check.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <utility>

namespace {

using copiant::Backup;

// The box of the payroll files' group.
constexpr int Nominas = 8;

class CopiaEntera : public testing::Test {
protected:
    CopiaEntera() {
        files::Record registro(records::datos_generales::Fichero.longitud);
        records::datos_generales::aplicaValoresIniciales(registro);
        records::datos_generales::UnidadDisquete.graba(registro, "A");
        records::grabaRegistro(carpetas.datos(), records::datos_generales::Fichero, registro);
        carpetas.carpeta.writeFile("Tovel", "el programa de nóminas");
    }
    // The window opened and the groups ticked, as a user starts a run.
    void abre(std::initializer_list<int> grupos) {
        ventana = std::make_unique<Backup>();
        ventana->Show();
        for (int grupo : grupos) ventana->get<forms::CheckBox>("Check1", grupo).SetValue(1);
    }
    // The button pressed: what the window told.
    QStringList pulsa(const QString& boton) {
        const qsizetype vistos = mensajes.prompts().size();
        testkit::press(*ventana, boton);
        return mensajes.prompts().mid(vistos);
    }
    QByteArray enUnidad(const QString& archivo) const {
        return carpetas.carpeta.readFile("disquete/" + archivo);
    }

    CarpetasCopia carpetas;
    forms::ScriptedMessages mensajes;
    std::unique_ptr<Backup> ventana;
};

// A damaged copy of a database: its bytes, and what was done.
struct Danado {
    QByteArray bytes;
    QString hecho;
};

// Damages of one kind drawn over a database (its file and its pages) until `rechazados` of them are found
// that the full check refuses, within a bound, and the first one it passes: the full check run on their
// bytes in `prueba`.
std::vector<Danado> danados(const DanoCopia& dano, const QByteArray& buena, const testkit::PageMap& paginas,
                            const QString& prueba, int rechazados, quint32& caso) {
    std::vector<Danado> hallados;
    bool pasado = false;
    for (int intento = 0; intento < 300 && rechazados > 0; ++intento) {
        Danado danado{buena, {}};
        testkit::Draw draw = sorteo(++caso);
        testkit::Damage hecho;
        dano.dana(danado.bytes, paginas, draw, hecho);
        danado.hecho = QStringLiteral("%1, case %2: %3").arg(dano.que).arg(caso).arg(hecho.done.join("; "));
        CarpetasCopia::escribe(QFileInfo(prueba).path(), {{QFileInfo(prueba).fileName(), danado.bytes}});
        const bool pasa = testkit::passesFullCheck(prueba);
        if (pasa && std::exchange(pasado, true)) continue;
        rechazados -= !pasa;
        hallados.push_back(danado);
    }
    EXPECT_EQ(rechazados, 0) << dano.que << ": too few drawn cases the full check refuses";
    return hallados;
}

// A filled company database damaged as drawn, with each kind of damage in turn: every damaged file that
// SQLite's full check refuses makes no archive, the window names it and the drive keeps the earlier archive;
// one that the full check passes is archived.
TEST_F(CopiaEntera, NoDamageTheFullCheckFindsGoesOverTheEarlierArchive) {
    const QString nomina = carpetas.datos() + "NOM00007.MDB";
    testkit::buildFilledCompany(carpetas.datos(), "NOM00007.MDB", 24);
    const QByteArray buena = carpetas.carpeta.readFile("DATOS/NOM00007.MDB");
    const testkit::PageMap paginas = testkit::PageMap::of(nomina);
    abre({Nominas});
    ASSERT_EQ(pulsa("Back"),
              (QStringList{"Copias de seguridad hechas:\n  " + carpetas.unidad() + "NOMINBAK.ARJ",
                           Backup::EsperaDisquetera}));
    const QString danada = "No se ha hecho la copia NOMINBAK.ARJ: la base de datos NOM00007.MDB de " +
                           carpetas.datos() + " está dañada";
    const QString prueba = carpetas.programa() + "prueba/NOM00007.MDB";
    quint32 caso = 1000;
    for (const DanoCopia& dano : DanosCopia)
        for (const Danado& danado : danados(dano, buena, paginas, prueba, 5, caso)) {
            SCOPED_TRACE(danado.hecho.toStdString());
            CarpetasCopia::escribe(carpetas.datos(), {{"NOM00007.MDB", danado.bytes}});
            const bool pasa = testkit::passesFullCheck(nomina);
            const QByteArray anterior = enUnidad("NOMINBAK.ARJ");
            const QStringList dichos = pulsa("Back");
            ASSERT_FALSE(dichos.isEmpty());
            if (pasa) {
                EXPECT_TRUE(dichos[0].startsWith("Copias de seguridad hechas:")) << dichos[0].toStdString();
                continue;
            }
            EXPECT_TRUE(dichos[0].contains(danada)) << dichos[0].toStdString();
            EXPECT_EQ(enUnidad("NOMINBAK.ARJ"), anterior);
        }
}

} // namespace
