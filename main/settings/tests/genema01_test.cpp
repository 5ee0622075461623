#include "main/settings/genema01.h"

#include "sesion_prueba.h"

#include "general/core/eleccion_impresora.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/ranuras.h"

#include "platform/files/drive_settings.h"
#include "platform/files/ini_file.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/printer/printer_list.h"
#include "testkit/names_seen.h"
#include "testkit/read_only_folder.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <tuple>
#include <vector>

namespace settings {
namespace {

namespace generales = records::datos_generales;

// A printer with its own fonts.
class Impresora : public printer::Device {
public:
    Impresora(QString nombre, QStringList fuentes)
        : nombre_(std::move(nombre)), fuentes_(std::move(fuentes)) {}
    QString deviceName() const override { return nombre_; }
    QStringList fonts() const override { return fuentes_; }
    std::unique_ptr<printer::Job> startJob() override { return nullptr; }

private:
    QString nombre_;
    QStringList fuentes_;
};

TEST(EligeEntrada, StoredThenInUseThenFirst) {
    const QStringList lista{"Oficina", "Laser", "Predeterminada"};
    const struct {
        const char* guardada;
        const char* enUso;
        int elegida;
    } cases[] = {
        {"Laser      ", "Oficina", 1},                           // stored, trailing blanks ignored
        {"Desaparecida", "Laser", 1},                            // no longer installed: the one in use
        {"Oficina", "Laser", 0},                                 // the first entry, stored and not in use
        {"Predeterminada", "Oficina", 2}, {"Laser", "Laser", 1}, // the one in use is never taken as stored
        {"Desaparecida", "Ninguna", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(general::eligeEntrada(lista, c.enUso, c.guardada), c.elegida) << c.guardada;
    EXPECT_EQ(general::eligeEntrada({}, "Laser", "Laser"), -1);
}

class Genema01Test : public ::testing::Test {
protected:
    forms::ApplicationTitleScope titulo{"Pellindo Orvik"};
    forms::ScriptedMessages mensajes;
    SesionPrueba sesion;
    printer::PrintersOverride impresoras{
        {std::make_shared<Impresora>("Oficina", QStringList{"Arial", "Courier New"}),
         std::make_shared<Impresora>("Laser", QStringList{"Times New Roman", "Arial", "Univers"})},
        1};

    void SetUp() override {
        sesion.estado().RegDatosGenerales = files::Record(300);
        sesion.putTable(ranuras::Delegaciones,
                        {{"01600", "ALAVA"},
                         {"08600", "BARCELONA"},
                         {"27999", "LUGO ULTIMA"},
                         {"28000", "MADRID CENTRO"},
                         {"28012", "ARGANZUELA-CHAMBERI-CENTR"}, // the field's 25 characters
                         {"28600", "MADRID"},
                         {"28998", "TORREJON"},
                         {"28999", "FUERA DE LA LISTA"},
                         {"29600", "MALAGA"}});
    }
    void guarda(const records::Campo& campo, const QString& valor) {
        campo.graba(sesion.estado().RegDatosGenerales, valor);
    }
    std::unique_ptr<Genema01> abre() {
        auto ventana = std::make_unique<Genema01>(sesion);
        ventana->Show();
        return ventana;
    }
    static forms::ListBox& lista(const Genema01& v, int i) { return v.get<forms::ListBox>("List1", i); }
};

TEST_F(Genema01Test, ARecordNeverSetUpOpensWithTheStandardSettings) {
    auto ventana = abre();
    // The reduction, kept with a decimal point, shows with the decimal comma of every figure.
    const QStringList esperado{"15,00", "", "", "", "72", "A", "N", "N", "S", "P1"};
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(testkit::boxText(*ventana, i).trimmed(), esperado[i]) << i;
    // No printer stored: the default printer and its font in use.
    EXPECT_EQ(lista(*ventana, 0).Text(), "Laser");
    EXPECT_EQ(lista(*ventana, 1).Text(), "Arial");
}

// Beside each drive letter the program uses stands its folder: the diskettes' in the user's documents until
// one is chosen with the folder dialog, which keeps it at once in the drive settings, and C, the DOS
// programs' drive, none until one is chosen; each letter keeps its own.
TEST_F(Genema01Test, EachDriveLettersFolderIsChosenBesideIt) {
    auto ventana = abre();
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const auto carpetas = [&] {
        QStringList textos;
        for (int i = 0; i < 3; ++i) textos << ventana->control("CarpetaUnidad", i).prop("Text").toString();
        return textos;
    };
    EXPECT_EQ(carpetas(), QStringList({documentos + "/Tovel/Disquete A/", documentos + "/Tovel/Disquete B/",
                                       "Sin carpeta"}));
    const QString disquete = sesion.folder.programFolder() + "disquete";
    const QString dos = sesion.folder.programFolder() + "dos";
    mensajes.chooseFolder(disquete);
    testkit::press(*ventana, "ElegirCarpeta", 0);
    mensajes.chooseFolder(dos);
    testkit::press(*ventana, "ElegirCarpeta", 2);
    mensajes.chooseFolder(std::nullopt);
    testkit::press(*ventana, "ElegirCarpeta", 1);
    ASSERT_EQ(mensajes.folderBoxes().size(), 3);
    EXPECT_EQ(mensajes.folderBoxes()[0].title, "Carpeta de la unidad A:");
    EXPECT_EQ(mensajes.folderBoxes()[0].proposed, documentos + "/Tovel/Disquete A/");
    EXPECT_EQ(mensajes.folderBoxes()[1].title, "Carpeta de la unidad C:");
    EXPECT_EQ(mensajes.folderBoxes()[1].proposed, "");
    EXPECT_EQ(carpetas(), QStringList({disquete + "/", documentos + "/Tovel/Disquete B/", dos + "/"}));
    const files::DriveMap unidades = files::configuredDrives();
    EXPECT_EQ(unidades.folder('A'), disquete + "/");
    EXPECT_EQ(unidades.folder('B'), documentos + "/Tovel/Disquete B/") << "cancelled";
    EXPECT_EQ(unidades.folder('C'), dos + "/");
    EXPECT_EQ(ventana->control("CarpetaUnidad", 2).ToolTipText(), dos + "/");
    EXPECT_EQ(forms::layoutFaults(*ventana), QStringList());
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A program folder installed read-only cannot keep a folder chosen: the choice holds until the program
// closes, and the user is told so, with the settings file and the folder by their full paths.
TEST_F(Genema01Test, AFolderChosenThatTheSettingsFileCannotKeepHoldsForTheRunAndIsTold) {
    auto ventana = abre();
    const QString disquete = sesion.folder.programFolder() + "disquete";
    {
        const testkit::ReadOnlyFolder soloLectura(sesion.folder, "");
        mensajes.chooseFolder(disquete);
        testkit::press(*ventana, "ElegirCarpeta", 0);
    }
    EXPECT_EQ(mensajes.prompts(),
              QStringList({"No se puede escribir el archivo de ajustes " + sesion.folder.programFolder() +
                           "Unidades.ini, donde el programa guarda la carpeta de cada unidad. La carpeta " +
                           disquete +
                           " elegida para la unidad A: se usará solo hasta que se cierre el "
                           "programa."}));
    EXPECT_EQ(mensajes.messages().at(0).style, forms::vbExclamation);
    EXPECT_FALSE(QFileInfo::exists(sesion.folder.path("Unidades.ini")));
    EXPECT_EQ(ventana->control("CarpetaUnidad", 0).prop("Text").toString(), disquete + "/");
    EXPECT_EQ(files::configuredDrives().folder('A'), disquete + "/") << "kept for the run";
    ventana->Unload();
    EXPECT_EQ(abre()->control("CarpetaUnidad", 0).prop("Text").toString(), disquete + "/");
}

// What stands at the drive settings' name and is no settings file this program may read or write, chosen
// into from the folder buttons: a link of any kind is read where it leads but never written through, the
// choice holding for the run and the refusal naming it; a file larger than the program writes, up to
// gigabytes, is never read, and one of drawn garbage that the settings cannot read is not taken: each is set
// aside, said, and the choice kept in a new file, and every choice after it is kept without a word (the
// mend: each choice read a large file whole, and a garbage one made every choice fail until it was removed
// by hand).
TEST_F(Genema01Test, ADrivesFileThatIsNoneOfTheProgramsIsSetAsideOrRefusedAndEveryChoiceGoesOn) {
    const QString ajustes = sesion.folder.path("Unidades.ini");
    const QString fuera = sesion.folder.path("fuera/");
    const QString otra = sesion.folder.programFolder() + "otra";
    const QByteArray suyos = "[Unidades]\nB=" + otra.toUtf8() + "\nC=" + otra.toUtf8() + "\n";
    std::mt19937 azar(20260112);
    const auto tamano = [&](qint64 desde, qint64 hasta) {
        return std::uniform_int_distribution<qint64>(desde, hasta)(azar);
    };
    // Drawn bytes with a section that never closes somewhere among them, which the settings cannot read.
    const auto basura = [&] {
        QByteArray bytes(tamano(1, 64 << 10), Qt::Uninitialized);
        for (char& b : bytes) b = char(azar());
        return bytes.insert(tamano(0, bytes.size()), "\n[Unidades\n");
    };
    enum class Queda { Refusado, Apartado };
    struct Caso {
        QString que;
        std::function<void()> pon;
        Queda queda;
        QString carpetaB; // the folder the window shows for B, which no choice of the run sets
    };
    const QString porDefecto =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Tovel/Disquete B/";
    std::vector<Caso> casos = {
        {"a link to settings elsewhere",
         [&] {
             sesion.folder.writeFile("fuera/Unidades.ini", suyos);
             ASSERT_TRUE(QFile::link(fuera + "Unidades.ini", ajustes));
         },
         Queda::Refusado, otra + "/"},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(fuera + "nada.ini", ajustes)); }, Queda::Refusado,
         porDefecto},
        {"a link to a folder", [&] { ASSERT_TRUE(QFile::link(fuera.chopped(1), ajustes)); }, Queda::Refusado,
         porDefecto},
        {"a chain of links",
         [&] {
             sesion.folder.writeFile("fuera/Unidades.ini", suyos);
             ASSERT_TRUE(QFile::link(fuera + "Unidades.ini", fuera + "eslabon"));
             ASSERT_TRUE(QFile::link(fuera + "eslabon", ajustes));
         },
         Queda::Refusado, otra + "/"},
    };
    // Larger than the program writes, by a byte or by as much as the 219 MB and 1.2 GB files, the
    // settings first and the rest left empty.
    for (const qint64 largo : {files::kLongestSettingsFile + 1, tamano(200 << 20, qint64(3) << 30)})
        casos.push_back({QStringLiteral("%1 bytes").arg(largo),
                         [&, largo] {
                             sesion.folder.writeFile("Unidades.ini", suyos);
                             ASSERT_TRUE(QFile(ajustes).resize(largo));
                         },
                         Queda::Apartado, porDefecto});
    for (int i = 0; i < 3; ++i)
        casos.push_back({QStringLiteral("garbage %1").arg(i),
                         [&] { sesion.folder.writeFile("Unidades.ini", basura()); }, Queda::Apartado,
                         porDefecto});

    const QString disquete = sesion.folder.programFolder() + "disquete";
    const QString dos = sesion.folder.programFolder() + "dos";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que.toStdString());
        for (const QString& resto : {ajustes, ajustes + ".apartada"})
            if (!QFile::remove(resto)) QDir(resto).removeRecursively();
        QDir(fuera).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(fuera));
        c.pon();
        const testkit::NamesSeen antes = testkit::namesSeen({ajustes, fuera});
        const qsizetype dichos = mensajes.prompts().size();
        auto ventana = abre();
        EXPECT_EQ(ventana->control("CarpetaUnidad", 1).prop("Text").toString(), c.carpetaB);
        mensajes.chooseFolder(disquete);
        testkit::press(*ventana, "ElegirCarpeta", 0);
        mensajes.chooseFolder(dos);
        testkit::press(*ventana, "ElegirCarpeta", 2);
        const QStringList dicho = mensajes.prompts().mid(dichos);
        EXPECT_EQ(ventana->control("CarpetaUnidad", 0).prop("Text").toString(), disquete + "/");
        EXPECT_EQ(files::configuredDrives().folder('A'), disquete + "/");
        EXPECT_EQ(files::configuredDrives().folder('C'), dos + "/");
        if (c.queda == Queda::Refusado) {
            ASSERT_EQ(dicho.size(), 2) << dicho.join('\n').toStdString();
            for (const auto& [i, carpeta, letra] : {std::tuple{0, disquete, "A"}, std::tuple{1, dos, "C"}})
                EXPECT_EQ(dicho[i],
                          "No se puede escribir el archivo de ajustes " + ajustes +
                              ", donde el programa guarda la carpeta de cada unidad. Error de acceso a "
                              "ruta o archivo: " +
                              ajustes + " es un enlace simbólico y no se abre a través de él. La carpeta " +
                              carpeta + " elegida para la unidad " + letra +
                              ": se usará solo hasta que se cierre el programa.");
            EXPECT_EQ(testkit::namesSeen({ajustes, fuera}), antes) << "written through or replaced";
        } else {
            const QString porque = c.que.endsWith("bytes")
                                       ? " es mayor que ninguno que escriba este programa: no se ha leído y"
                                       : " no se puede leer como tal (está dañado, o no lo ha escrito este "
                                         "programa):";
            EXPECT_EQ(dicho, QStringList{"El archivo de ajustes " + ajustes + porque +
                                         " se ha apartado como Unidades.ini.apartada."});
            testkit::NamesSeen apartado;
            for (auto it = antes.cbegin(); it != antes.cend(); ++it)
                apartado[it.key() == ajustes ? ajustes + ".apartada" : it.key()] = it.value();
            EXPECT_EQ(testkit::namesSeen({ajustes + ".apartada", fuera}), apartado) << "kept whole";
            EXPECT_EQ(files::iniValues(ajustes),
                      (QVariantMap{{"Unidades/A", disquete}, {"Unidades/C", dos}}));
        }
        ventana->Unload();
    }
}

TEST_F(Genema01Test, PrinterAndFontListsSelectTheStoredEntries) {
    guarda(generales::LineasPapel, "66");
    const struct {
        const char* impresora;
        const char* fuente;
        const char* elegida;
        QStringList fuentes;
        const char* fuenteElegida;
    } cases[] = {
        {"Oficina", "Courier New", "Oficina", {"Arial", "Courier New"}, "Courier New"},
        {"Desaparecida", "Univers", "Laser", {"Times New Roman", "Arial", "Univers"}, "Univers"},
        {"Predeterminada", "", "Predeterminada", {"Times New Roman", "Arial", "Univers"}, "Arial"},
    };
    for (const auto& c : cases) {
        guarda(generales::NombreImpresora, c.impresora);
        guarda(generales::NombreFuente, c.fuente);
        auto ventana = abre();
        EXPECT_EQ(lista(*ventana, 0).ListCount(), 3) << c.impresora;
        EXPECT_EQ(lista(*ventana, 0).List(2), "Predeterminada");
        EXPECT_EQ(lista(*ventana, 0).Text(), c.elegida) << c.impresora;
        QStringList fuentes;
        for (int i = 0; i < lista(*ventana, 1).ListCount(); ++i) fuentes << lista(*ventana, 1).List(i);
        EXPECT_EQ(fuentes, c.fuentes) << c.impresora;
        EXPECT_EQ(lista(*ventana, 1).Text(), c.fuenteElegida) << c.impresora;
    }
}

TEST_F(Genema01Test, SavingWritesTheBoxesAndTheChosenPrinter) {
    guarda(generales::NombreImpresora, "Desaparecida");
    guarda(generales::ModoImpresora, "3.11");
    auto ventana = abre();
    lista(*ventana, 0).SetListIndex(0); // Oficina: its fonts, none of them stored
    EXPECT_EQ(lista(*ventana, 1).Text(), "Arial");
    ventana->control("Text1", 4).setProp("Text", "72");
    ventana->control("Grabar").fire(forms::Evento::Click);

    const QByteArray fichero = sesion.folder.readFile("DATOS/IMPM0999.DAT");
    ASSERT_EQ(fichero.size(), 254);
    EXPECT_EQ(fichero.mid(50, 4), "72AN");
    EXPECT_EQ(fichero.mid(54, 80),
              QByteArray("Oficina").leftJustified(40) + QByteArray("Arial").leftJustified(40));
    EXPECT_EQ(fichero.mid(171, 9), "3.1115.00");
    EXPECT_EQ(fichero.mid(202, 4), "NSP1");
    EXPECT_TRUE(mensajes.messages().isEmpty());
}

TEST_F(Genema01Test, AFailedWriteIsToldAndTheRecordInMemoryKeepsTheNewValues) {
    auto ventana = abre();
    QDir(sesion.folder.dataFolder()).mkdir("IMPM0999.DAT"); // a folder where the file should be
    ventana->control("Text1", 5).setProp("Text", "B");
    EXPECT_FALSE(ventana->Grabar());
    const QStringList avisos = mensajes.prompts();
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_TRUE(avisos[0].startsWith("75  ")) << avisos[0].toStdString();
    EXPECT_EQ(avisos[1], "Error Grabación");
    EXPECT_EQ(generales::UnidadDisquete.lee(sesion.estado().RegDatosGenerales), "B");
    EXPECT_TRUE(ventana->isVisible());
}

TEST_F(Genema01Test, LeavingABoxEmptyGivesItsStandardValue) {
    auto ventana = abre();
    const struct {
        int caja;
        const char* tecleado;
        const char* despues;
    } cases[] = {{4, "", "72"}, {5, "", "A"},  {6, "", "N"},    {7, "", "N"},
                 {8, "", "S"},  {9, "", "P1"}, {9, "p7", "P7"}, {1, "madrid", "MADRID"},
                 {2, "", ""}};
    for (const auto& c : cases) {
        ventana->control("Text1", c.caja).SetFocus();
        ventana->control("Text1", c.caja).setProp("Text", c.tecleado);
        ventana->control("Text1", c.caja == 1 ? 2 : 1).SetFocus();
        EXPECT_EQ(testkit::boxText(*ventana, c.caja), c.despues) << c.caja << " " << c.tecleado;
    }
}

TEST_F(Genema01Test, CtrlF9ShowsTheReductionUntilItIsLeft) {
    auto ventana = abre();
    EXPECT_FALSE(ventana->control("Frame1", 5).Visible());
    ventana->control("Text1", 4).SetFocus();
    testkit::pressKey(*ventana, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_TRUE(ventana->control("Frame1", 5).Visible());
    EXPECT_EQ(ventana->ActiveControl(), &ventana->control("Text1", 0));
    ventana->control("Text1", 5).SetFocus();
    EXPECT_FALSE(ventana->control("Frame1", 5).Visible());
}

// The reduction shown by Ctrl+F9 takes a percentage typed with the decimal comma or point, as every figure's
// box does, and the record keeps it with its decimal point; a sign is refused and asked about.
TEST_F(Genema01Test, TheReductionIsAPercentageKeptWithItsDecimalPoint) {
    const struct {
        const char* tecleado;
        const char* guardado;
        bool pregunta;
    } casos[] = {
        {"12,5", "12.5 ", false}, {"7.25", "7.25 ", false}, {"-8", "8    ", true}, {"150", "15   ", true}};
    for (const auto& c : casos) {
        forms::ScriptedMessages dichos;
        auto ventana = abre();
        ventana->control("Text1", 4).SetFocus();
        testkit::pressKey(*ventana, Qt::Key_F9, Qt::ControlModifier);
        ASSERT_EQ(ventana->ActiveControl(), &ventana->control("Text1", 0));
        testkit::typeKeys(*ventana, c.tecleado);
        if (c.pregunta) dichos.answer(forms::vbYes);
        testkit::press(*ventana, "Grabar");
        EXPECT_EQ(dichos.prompts().size(), c.pregunta ? 1 : 0) << c.tecleado;
        EXPECT_EQ(sesion.folder.readFile("DATOS/IMPM0999.DAT").mid(175, 5), c.guardado) << c.tecleado;
    }
}

TEST_F(Genema01Test, TaxOfficeAndAdministrationLookups) {
    auto ventana = abre();
    QList<QStringList> listas;
    QStringList titulos;
    // Shows each list, then picks the line starting with `elige` (none: Escape).
    const auto usuario = [&](const QStringList& eleccion) {
        auto vistas = std::make_shared<int>(0);
        return std::make_unique<forms::InterceptModal>([&, eleccion, vistas](forms::Ventana& v) {
            auto& l = v.get<forms::ListBox>("List1", 0);
            QStringList lineas;
            for (int i = 0; i < l.ListCount(); ++i) lineas << l.List(i);
            listas << lineas;
            titulos << v.Caption();
            const QString buscada = eleccion.value((*vistas)++);
            for (int i = 0; i < lineas.size(); ++i)
                if (!buscada.isEmpty() && lineas[i].startsWith(buscada)) l.SetListIndex(i);
            QTest::keyClick(&l, buscada.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
        });
    };
    {
        // The administration lookup with an empty code asks for the tax office first; nothing chosen there
        // shows no administration list.
        auto nada = usuario({});
        QTest::mouseClick(ventana->control("Image1", 2).widget(),
                          Qt::RightButton); // right button: table order
    }
    EXPECT_EQ(titulos, QStringList{"Consulta de Delegaciones"});
    EXPECT_EQ(listas[0],
              (QStringList{"ALAVA                      01600", "BARCELONA                  08600",
                           "MADRID                     28600", "MALAGA                     29600"}));
    EXPECT_EQ(testkit::boxText(*ventana, 3).trimmed(), "");

    {
        auto eleccion = usuario({"MADRID   ", "ARGANZUELA"});
        QTest::mouseClick(ventana->control("Image1", 2).widget(), Qt::RightButton);
    }
    EXPECT_EQ(titulos.mid(1), (QStringList{"Consulta de Delegaciones", "Consulta de Administraciones"}));
    EXPECT_EQ(listas[2],
              (QStringList{"MADRID CENTRO              28000", "ARGANZUELA-CHAMBERI-CENTR  28012",
                           "MADRID                     28600", "TORREJON                   28998"}));
    EXPECT_EQ(testkit::boxText(*ventana, 1), "MADRID");
    EXPECT_EQ(testkit::boxText(*ventana, 2), "ARGANZUELA-CHAMBERI-"); // the box holds 20 of the 25 characters
    EXPECT_EQ(testkit::boxText(*ventana, 3), "28012");

    ventana->control("Grabar").fire(forms::Evento::Click);
    EXPECT_EQ(sesion.folder.readFile("DATOS/IMPM0999.DAT").left(50),
              QByteArray("MADRID").leftJustified(25) + "ARGANZUELA-CHAMBERI-" + "28012");
}

// Over an empty table of tax offices both lookups say that there is nothing to show and open no list.
TEST_F(Genema01Test, LookupsOverAnEmptyTableSaySo) {
    sesion.putTable(ranuras::Delegaciones);
    auto ventana = abre();
    forms::InterceptModal listas([](forms::Ventana& v) { v.Unload(); });
    ventana->control("Text1", 3).setProp("Text", "28600");
    for (int imagen : {1, 2}) QTest::mouseClick(ventana->control("Image1", imagen).widget(), Qt::LeftButton);
    EXPECT_EQ(listas.count(), 0);
    EXPECT_EQ(mensajes.prompts(), (QStringList{"No hay datos para la consulta de Delegaciones.",
                                               "No hay datos para la consulta de Administraciones."}));
    EXPECT_EQ(ventana->MousePointer(), 0);
}

} // namespace
} // namespace settings
