// The backup program's «Reparar Base de Datos» over damages drawn on a company database as the payroll
// program fills it, with some of its commits left in its -wal or without: what the window tells after each
// repair, and the file it leaves, are what a repair must leave.
#include "utilities/copiant/backup.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/dao/dao.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "testkit/filled_company.h"
#include "testkit/repair_oracle.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What the window told of one repair: the lines of what could not be read, or the error it showed.
struct Told {
    std::optional<rt::Error> error;
    QStringList lost;
};

Told toldBy(const QString& message) {
    const QString done = QStringLiteral("Reparación finalizada.");
    if (!message.startsWith(done)) {
        // The standard error box: the number, two blanks and the text.
        const qsizetype blanks = message.indexOf(QStringLiteral("  "));
        return {rt::Error(message.left(blanks).toInt(), message.mid(blanks + 2)), {}};
    }
    QStringList lines = message.mid(done.size()).split(u'\n', Qt::SkipEmptyParts);
    // After the line that says the database was made again from what could be read of it.
    if (!lines.isEmpty()) lines.removeFirst();
    return {std::nullopt, lines};
}

// The backup window over a data folder with its general data, a folder "empresa" for the files repaired.
class ReparacionVentana : public testing::Test {
protected:
    ReparacionVentana() {
        files::Record registro(records::datos_generales::Fichero.longitud);
        records::datos_generales::aplicaValoresIniciales(registro);
        records::grabaRegistro(carpetas.datos(), records::datos_generales::Fichero, registro);
        ventana.Show();
    }

    // The user's road: the warning answered, the file picked in the picker's lists, repaired, the picker
    // left; what the window told.
    Told reparada(const QString& fichero) {
        forms::InterceptModal picker([&](forms::Ventana& mdir) {
            mdir.get<forms::DirListBox>("Dir1").SetPath(QFileInfo(fichero).path());
            mdir.get<forms::FileListBox>("File1").SetFileName(QFileInfo(fichero).fileName());
            testkit::press(mdir, "ProcesarReparar");
            testkit::press(mdir, "Salir");
        });
        mensajes.answer(forms::vbOK);
        const qsizetype before = mensajes.prompts().size();
        testkit::press(ventana, "Reparar");
        const QStringList dichos = mensajes.prompts().mid(before + 1);
        dao::DBEngine::Workspaces(0).CloseFile(fichero);
        EXPECT_EQ(dichos.size(), 1) << dichos.join(" | ").toStdString();
        return dichos.isEmpty() ? Told{rt::Error(0, QStringLiteral("nada dicho")), {}}
                                : toldBy(dichos.front());
    }

    // The undamaged database in a folder of its own, as `build` makes it, with commits left in its -wal or
    // not.
    testkit::Pristine pristine(const QString& nombre, const std::function<void(const QString&)>& build,
                               bool wal = false) {
        const QString folder = carpetas.programa() + nombre + u'/';
        QDir().mkpath(folder);
        build(folder);
        if (wal) testkit::leaveCommitsInWal(folder + QStringLiteral("NOM00001.MDB"), 20);
        return testkit::Pristine::of(folder + QStringLiteral("NOM00001.MDB"));
    }

    // A damaged copy of the database, drawn from `bytes`, in the folder "empresa" made anew.
    testkit::DamagedCopy danada(const testkit::Pristine& undamaged, const QByteArray& bytes) {
        QDir(empresa).removeRecursively();
        QDir().mkpath(empresa);
        testkit::Draw draw(bytes);
        return testkit::damagedCopy(undamaged, empresa + QStringLiteral("NOM00001.MDB"), draw);
    }

    CarpetasCopia carpetas{{"Vistor"}};
    const QString empresa = carpetas.programa() + QStringLiteral("empresa/");
    forms::ScriptedMessages mensajes;
    copiant::Backup ventana;
};

QByteArray drawn(quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(48, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return bytes;
}

TEST_F(ReparacionVentana, EachRepairOfTheBackupWindowLeavesNoLessThanItFound) {
    const auto company = [](const QString& folder) {
        testkit::buildFilledCompany(folder, QStringLiteral("NOM00001.MDB"), 24);
    };
    const testkit::Pristine plain = pristine(QStringLiteral("limpia"), company);
    const testkit::Pristine withWal = pristine(QStringLiteral("con-wal"), company, true);
    int kept = 0;
    for (quint32 caso = 1; caso <= 10; ++caso) {
        const testkit::Pristine& undamaged = caso % 2 ? plain : withWal;
        const testkit::DamagedCopy copy = danada(undamaged, drawn(caso));
        const Told told = reparada(copy.path);
        const QStringList broken = testkit::brokenPromises(undamaged, copy, told.error, told.lost);
        kept += !told.lost.isEmpty();
        EXPECT_TRUE(broken.isEmpty())
            << "case " << caso << ": " << copy.damage.done.join("; ").toStdString()
            << "\n  broken: " << broken.join("\n  ").toStdString()
            << "\n  told: " << (told.error ? told.error->description() : told.lost.join(" | ")).toStdString();
    }
    EXPECT_GT(kept, 0) << "a repair that could not read all kept the damaged file, as the window told";
}

// The pages of `owner` of that kind, in the order of the file.
std::vector<int> pagesOf(const testkit::PageMap& map, const QString& owner, const QString& kind) {
    std::vector<int> pages;
    for (const auto& [page, name] : map.owner)
        if (name == owner && map.kind.at(page) == kind) pages.push_back(page);
    return pages;
}

// A company database grown to some 11,700 rows, repaired through the window after the damages of the shapes
// a repair met (each drawn on its page, and what the repair must tell of it), then after damages drawn: the
// repair places a row only in the one table that can hold it, tells every row it could not place or read,
// and refuses no file whose definitions read.
TEST_F(ReparacionVentana, ARepairPlacesOnlyWhatItCanTellAndRefusesNoFileItCanRead) {
    const testkit::Pristine grown = pristine(QStringLiteral("crecida"), [](const QString& folder) {
        testkit::buildGrownCompany(folder, QStringLiteral("NOM00001.MDB"));
    });
    const testkit::PageMap& map = grown.pages;
    const auto page = [&](int number) {
        return grown.bytes.mid(qsizetype(number - 1) * map.pageSize, map.pageSize);
    };
    int twins = 0, chained = 0;
    for (const int number : pagesOf(map, QStringLiteral("sqlite_schema"), QStringLiteral("leaf")))
        if (!twins && page(number).contains("CREATE TABLE \"TincidenciasESP\"")) twins = number;
    for (const int number : pagesOf(map, QStringLiteral("Anotaciones"), QStringLiteral("overflow")))
        if (!chained && page(number).left(4) != QByteArray(4, '\0')) chained = number;
    using K = testkit::DamageKind;
    const struct {
        const char* shape;
        QByteArray bytes;
        const char* told;
    } seeds[] = {
        {"31 random bytes on a leaf of FPago leave a key not UTF-8 and another that repeats a unique one",
         testkit::drawnOn(
             map, K::Leaf, pagesOf(map, QStringLiteral("FPago"), QStringLiteral("leaf")).at(1),
             QByteArray::fromHex("1e328839554ed2619c3d8b1bb4e62e4fa12f70bf0e26125f8bf8cbcfd7b282a5"
                                 "ba94594790023d87e43fdedb96481a185022bd11d518497eebfd7992815c48")),
         "repetía la clave de otra fila en el índice ICampo0"},
        {"two rows of Secciones given one key",
         testkit::drawnOn(map, K::RepeatedKey,
                          pagesOf(map, QStringLiteral("Secciones"), QStringLiteral("leaf")).front(),
                          QByteArray::fromHex("0102")),
         "repetía la clave de otra fila en el índice ICampo0"},
        {"the definitions of two tables of one shape lost", testkit::drawnOn(map, K::LostDefinitions, twins),
         "No se sabe de cuál de las tablas TincidenciasIT o TincidenciasESP"},
        {"a memo's further page lost in a table without an index",
         testkit::drawnOn(map, K::LostOverflow, chained), "De la tabla Anotaciones se han recuperado"},
        {"44 random bytes on a leaf of the fields' catalog",
         testkit::drawnOn(
             map, K::Leaf, pagesOf(map, QStringLiteral("dao_fields"), QStringLiteral("leaf")).front(),
             QByteArray::fromHex("2b2341ad4c278faee52a251da55339126b213a88ab4533fa88160dabef48a70b"
                                 "05aec55e69782ec1f6d462fabd07ca15d3d0d767e2de6ea749d1baccc9c6a822")),
         "no se ha podido leer la descripción"},
    };
    constexpr quint32 kDrawn = 3;
    for (quint32 caso = 0; caso < std::size(seeds) + kDrawn; ++caso) {
        const bool seeded = caso < std::size(seeds);
        ASSERT_TRUE(!seeded || !seeds[caso].bytes.isEmpty()) << seeds[caso].shape;
        // One damage for a seed, as the first byte draws the number of damages.
        const testkit::DamagedCopy copy =
            danada(grown, seeded ? QByteArray(1, '\0') + seeds[caso].bytes : drawn(1000 + caso));
        const Told told = reparada(copy.path);
        const QStringList broken = testkit::brokenPromises(grown, copy, told.error, told.lost);
        const QString dicho = told.error ? told.error->description() : told.lost.join(" | ");
        EXPECT_TRUE(broken.isEmpty())
            << (seeded ? seeds[caso].shape : "drawn") << ": " << copy.damage.done.join("; ").toStdString()
            << "\n  broken: " << broken.join("\n  ").toStdString() << "\n  told: " << dicho.toStdString();
        if (seeded) {
            EXPECT_TRUE(dicho.contains(QString::fromUtf8(seeds[caso].told)))
                << seeds[caso].shape << ": " << copy.damage.done.join("; ").toStdString()
                << "\n  told: " << dicho.toStdString();
        }
    }
}

} // namespace
