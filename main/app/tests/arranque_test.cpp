#include "main/app/arranque.h"
#include "main/app/tests/libreria_doble.h"
#include "platform/dao/dao.h"
#include "platform/files/file_steps.h"
#include "platform/files/folder_lock.h"
#include "platform/files/folder_placement.h"
#include "platform/files/lock_table.h"
#include "platform/files/posix_file.h"
#include "platform/files/run_folder.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/dates.h"
#include "platform/system/folder_use.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/slot_map.h"
#include "store/schema/template_files.h"
#include "testkit/folder_bytes.h"
#include "testkit/hot_journal.h"
#include "testkit/hung_holder.h"
#include "testkit/printers.h"
#include "testkit/read_only_folder.h"
#include "testkit/registry.h"
#include "testkit/stopped_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace app::prueba {
namespace {

// The main window as the start-up sees it, recording what it was asked in order.
class VentanaGrabada : public VentanaArranque, public store::Avisos {
public:
    int mensaje(const QString& texto, int) override {
        sucesos << "mensaje " + texto;
        return responde ? responde() : 1;
    }
    void muestraError(const rt::Error& error) override {
        sucesos << QString("error %1").arg(error.number());
        errores << error.description();
    }
    void MuestraError(const rt::Error& error) override { muestraError(error); }
    void enviaTeclas(const QString&) override {}
    void punteroReloj(bool reloj) override { sucesos << (reloj ? "reloj" : "flecha"); }
    void habilitaVentana(bool) override {}
    std::uintptr_t manejador() const override { return 1; }
    std::array<std::int32_t, 4>& rectanguloBanner() override { return rectangulo; }
    QPoint posicionBarra() const override { return {}; }
    void muestra() override { sucesos << "muestra"; }
    void cargaTerminada(const QString& caption) override { sucesos << "caption " + caption; }

    std::array<std::int32_t, 4> rectangulo{};
    std::function<int()> responde; // the button each message box is answered with; Aceptar when none
    QStringList sucesos;
    QStringList errores; // the text of each error shown
};

class ArranqueTest : public ::testing::Test {
protected:
    ArranqueTest() {
        rt::setClock([] { return QDateTime(QDate(2002, 3, 5), QTime(10, 30)); });
        sesion.avisos = &ventana;
    }
    ~ArranqueTest() override { rt::setClock({}); }

    void empresaActiva(const QString& codigo, const QString& anio) {
        files::Record r(records::empresa_activa::Fichero.longitud);
        records::empresa_activa::Codigo.graba(r, codigo);
        records::empresa_activa::Nombre.graba(r, "Talleres Prueba");
        records::empresa_activa::Anio.graba(r, anio);
        records::grabaRegistro(programa.dataFolder(), records::empresa_activa::Fichero, r);
    }

    // A company on file, in the general database that a start made.
    void anadeEmpresa(const QString& codigo) {
        dao::DBEngine::OpenDatabase(programa.dataFolder() + "EMPRESAS.MDB")
            ->Execute("INSERT INTO Empresas (campo0) VALUES ('" + codigo + "')");
    }

    testkit::TempRegistry programa{{"Estadol", "Marcoll"}};
    SesionPrograma sesion;
    VentanaGrabada ventana;
};

TEST_F(ArranqueTest, FreshProgramFolderCreatesItsDataAndGeneralDatabases) {
    ASSERT_TRUE(QDir(programa.dataFolder()).removeRecursively());

    ASSERT_TRUE(cargaPrograma(sesion, ventana)) << ventana.sucesos.join(" | ").toStdString();

    EXPECT_EQ(ventana.sucesos, QStringList({"reloj", "muestra", "caption " + kCaptionPrograma}));
    for (const char* fichero : {"DATOS/EMPRESAS.MDB", "DATOS/TRIBEL02.MDB", "DATOS/IMPM0999.DAT"})
        EXPECT_TRUE(programa.exists(fichero)) << fichero;
    // The record files the start only reads are made by their windows' first save.
    for (const char* fichero : {"DATOS/NOMM0999.DAT", "DATOS/IMPM1600.DAT"})
        EXPECT_FALSE(programa.exists(fichero)) << fichero;
    // The general settings hold their standard values from this first start, the diskette drive A among
    // them, for every library that reads the file.
    EXPECT_EQ(programa.readFile("DATOS/IMPM0999.DAT").mid(50, 4), "72AN");
    EXPECT_EQ(records::datos_generales::UnidadDisquete.lee(sesion.RegDatosGenerales), "A");
    EXPECT_EQ(sesion.AnioTrabajo, "02");
    EXPECT_EQ(sesion.empresa().anio, "02");
    EXPECT_EQ(sesion.FechaTrabajo, rt::DateSerial(2002, 3, 5));
    EXPECT_EQ(sesion.ObjEstadol->Fecha().toDate(), rt::DateSerial(2002, 3, 5));
    EXPECT_EQ(sesion.CodigoPrograma, "05");
    EXPECT_TRUE(sesion.IndicadorEuros.isEmpty());
    EXPECT_NE(sesion.tabla(ranuras::Empresas), nullptr);
    EXPECT_NE(sesion.tabla(ranuras::EmpresasNom), nullptr);
    EXPECT_EQ(sesion.tabla(ranuras::Centros), nullptr); // no company: its databases stay closed
    EXPECT_EQ(sesion.ObjPublicidad.objeto(), nullptr);
}

// While the program runs, the backup program's restore and compaction, from whatever terminal, find the data
// folder in use; payroll programs use it together.
TEST_F(ArranqueTest, TheProgramUsesItsDataFolderWhileItRuns) {
    ASSERT_TRUE(cargaPrograma(sesion, ventana));
    const QString uso = QString::fromLatin1(sys::kPayrollDataUse);
    EXPECT_FALSE(sys::FolderUse(programa.dataFolder(), uso, sys::FolderUse::Mode::Exclusive).held());
    EXPECT_TRUE(sys::FolderUse(programa.dataFolder(), uso, sys::FolderUse::Mode::Shared).held());
    sesion.usoDatos.reset();
    EXPECT_TRUE(sys::FolderUse(programa.dataFolder(), uso, sys::FolderUse::Mode::Exclusive).held());
}

// While the backup program has the data folder alone, the start says so and waits for the user, never for
// the backup: Cancelar ends the start having opened nothing, Reintentar once the backup is done goes on.
TEST_F(ArranqueTest, AStartWhileTheBackupProgramHasTheDataFolderAloneAsksTheUser) {
    const QString uso = QString::fromLatin1(sys::kPayrollDataUse);
    const QString aviso = "mensaje La carpeta de datos " + QDir::toNativeSeparators(programa.dataFolder()) +
                          " está en uso por el programa de copias de seguridad, que restaura, repara o "
                          "compacta sus ficheros.\nEspere a que termine y pulse Reintentar, o pulse Cancelar "
                          "para no abrir el programa.";
    for (const bool reintenta : {false, true}) {
        SCOPED_TRACE(reintenta);
        ventana.sucesos.clear();
        QFile::remove(programa.dataFolder() + "EMPRESAS.MDB");
        std::optional<sys::FolderUse> copias;
        copias.emplace(programa.dataFolder(), uso, sys::FolderUse::Mode::Exclusive);
        ASSERT_TRUE(copias->held());
        ventana.responde = [&] {
            if (!reintenta) return int(forms::vbCancel);
            copias.reset();
            return int(forms::vbRetry);
        };
        EXPECT_EQ(cargaPrograma(sesion, ventana), reintenta);
        EXPECT_EQ(ventana.sucesos.count(aviso), 1) << ventana.sucesos.join(" | ").toStdString();
        EXPECT_EQ(QFile::exists(programa.dataFolder() + "EMPRESAS.MDB"), reintenta);
        sesion = SesionPrograma();
        sesion.avisos = &ventana;
    }
}

// A use of the data folder that cannot be taken (its file a folder or a link, one the user may not open) is
// said at the start, naming the file; the program opens.
TEST_F(ArranqueTest, AUseOfTheDataFolderThatCannotBeTakenIsSaidAtTheStart) {
    const QString uso = programa.dataFolder() + sys::kPayrollDataUse;
    const struct {
        const char* caso;
        std::function<bool()> pon;
    } casos[] = {
        {"folder", [&] { return QDir().mkdir(uso); }},
        {"link", [&] { return QFile::link(programa.writeFile("otro.uso", ""), uso); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QDir(uso).removeRecursively();
        QFile::remove(uso);
        ASSERT_TRUE(c.pon());
        ventana.sucesos.clear();
        sesion = SesionPrograma();
        sesion.avisos = &ventana;
        ASSERT_TRUE(cargaPrograma(sesion, ventana)) << ventana.sucesos.join(" | ").toStdString();
        const QStringList dichos =
            ventana.sucesos.filter("mensaje No se puede tomar el uso de la carpeta de datos " +
                                   QDir::toNativeSeparators(programa.dataFolder().chopped(1)) + ": ");
        ASSERT_EQ(dichos.size(), 1) << ventana.sucesos.join(" | ").toStdString();
        EXPECT_TRUE(dichos[0].contains(uso)) << dichos[0].toStdString();
        EXPECT_TRUE(ventana.errores.isEmpty()) << ventana.errores.join(" | ").toStdString();
    }
}

// A program hung holding the data folder's lock, whatever the start has to do in the folder: the start waits
// for it once, no longer than its limit, and its one message names the lock file, the program that holds it
// and its account; nothing that needs the folder is done after it (the mend: one step after another waited
// its two minutes for the same holder before the one message).
TEST_F(ArranqueTest, AStartUnderAHungHolderOfTheDataFoldersLockWaitsOnceAndSaysWhoHoldsIt) {
    const QString datos = programa.dataFolder();
    const struct {
        const char* caso;
        std::function<void()> prepara;
    } casos[] = {
        {"a new data folder", [] {}},
        {"a data folder a start made", [&] { ASSERT_TRUE(cargaPrograma(sesion, ventana)); }},
        {"an active company without its databases",
         [&] {
             ASSERT_TRUE(cargaPrograma(sesion, ventana));
             anadeEmpresa("00001");
             empresaActiva("00001", "02");
         }},
        {"a restore noted and stopped",
         [&] {
             ASSERT_TRUE(cargaPrograma(sesion, ventana));
             // Stopped at the first step after its note.
             for (int parada = 1; !QFileInfo::exists(datos + ".NUEVOS.COLOCA"); ++parada) {
                 files::freshWorkFolder(datos);
                 programa.writeFile("DATOS/.NUEVOS/PAR00001.DAT", "restaurada");
                 const files::MadeFile hecho = files::madeFile(datos + ".NUEVOS", "PAR00001.DAT");
                 ASSERT_TRUE(testkit::runStoppedAt(programa.programFolder(), parada, [&] {
                                 files::placeWorkFolder(datos, {hecho});
                             }).killed);
             }
         }},
    };
    constexpr auto limite = std::chrono::milliseconds(1500);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(QDir(datos).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(datos));
        c.prepara();
        const testkit::HungHolder colgado(datos + files::FolderLock::FileName);
        // What the folder holds, but for the use of it that the start takes before anything else.
        const auto contenido = [&] {
            QStringList nombres =
                QDir(datos).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            nombres.removeAll(QString::fromLatin1(sys::kPayrollDataUse));
            return nombres;
        };
        const QStringList antes = contenido();
        sesion = SesionPrograma();
        sesion.avisos = &ventana;
        ventana.sucesos.clear();
        ventana.errores.clear();
        files::setLockWaitLimits(std::pair{limite, limite});
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_FALSE(cargaPrograma(sesion, ventana));
        const qint64 esperado = reloj.elapsed();
        files::setLockWaitLimits(std::nullopt);
        EXPECT_LT(esperado, 2 * limite.count()) << "waited more than once";
        EXPECT_EQ(ventana.sucesos.filter("error"), QStringList{"error 70"})
            << ventana.sucesos.join(" | ").toStdString();
        EXPECT_EQ(ventana.errores.size(), 1);
        EXPECT_TRUE(!ventana.errores.isEmpty() &&
                    ventana.errores[0].contains(
                        datos + files::FolderLock::FileName + " lo tiene tomado el programa flock (proceso " +
                        QString::number(colgado.pid()) + ") del usuario " + files::accountName(::getuid())))
            << ventana.errores.join(" | ").toStdString();
        EXPECT_EQ(contenido(), antes);
    }
}

TEST_F(ArranqueTest, ActiveCompanyOpensEverySlotAndReadsItsCurrency) {
    ASSERT_TRUE(cargaPrograma(sesion, ventana));
    anadeEmpresa("00001");
    empresaActiva("00001", "02");
    sesion = SesionPrograma();
    sesion.avisos = &ventana;
    ASSERT_TRUE(cargaPrograma(sesion, ventana)) << ventana.sucesos.join(" | ").toStdString();
    for (const schema::SlotMapEntry& e : schema::slotMap()) {
        if (e.slot == ranuras::EmpresasModelos) continue; // borrowed by the tax-forms calls only
        EXPECT_NE(sesion.MiT.at(e.slot), nullptr) << e.slot << " " << e.table.toStdString();
    }
    EXPECT_TRUE(sesion.IndicadorEuros.isEmpty()); // the company is not in EmpresasNom

    sesion.MiBE = dao::DBEngine::OpenDatabase(programa.dataFolder() + "EMPRESAS.MDB");
    sesion.MiBE->Execute("INSERT INTO EmpresasNom (campo0, campo14) VALUES ('00001', 'E')");
    SesionPrograma otra;
    otra.avisos = &ventana;
    ASSERT_TRUE(cargaPrograma(otra, ventana));
    EXPECT_EQ(otra.IndicadorEuros, "E");
    EXPECT_EQ(otra.AnioTrabajo, "02");
}

TEST_F(ArranqueTest, ShutdownWritesTheGeneralDataRecordUnlessAnotherWindowSavedIt) {
    // A record set up: its paper lines and its reduction read as numbers.
    const QByteArray guardado = QByteArray(255, ' ')
                                    .replace(0, 17, "DELEGACION PRUEBA")
                                    .replace(50, 3, "66B")
                                    .replace(175, 5, "15.00");
    programa.writeFile("DATOS/IMPM0999.DAT", guardado);
    ASSERT_TRUE(cargaPrograma(sesion, ventana));

    sesion.RegDatosGenerales.setField(0, 3, "XYZ");
    cierraPrograma(sesion, ventana.manejador());
    EXPECT_EQ(programa.readFile("DATOS/IMPM0999.DAT"), "XYZ" + guardado.mid(3));

    // Saved meanwhile by the general-data window: the shutdown leaves it.
    SesionPrograma otra;
    otra.avisos = &ventana;
    ASSERT_TRUE(cargaPrograma(otra, ventana));
    const QByteArray nuevo = QByteArray("OTRA DELEGACION").leftJustified(255, ' ');
    programa.writeFile("DATOS/IMPM0999.DAT", nuevo);
    cierraPrograma(otra, ventana.manejador());
    EXPECT_EQ(programa.readFile("DATOS/IMPM0999.DAT"), nuevo);
}

TEST(ArranquePublicidad, AdvertisingComponentStartsOverTheBannerAndStopsAtShutdown) {
    testkit::TempRegistry programa({"Estadol", "Marcoll", "AppLibreriaDoble"});
    doble().limpia();
    VentanaGrabada ventana;
    ventana.rectangulo = {3072, 5112, 5616, 732};
    SesionPrograma sesion;
    sesion.avisos = &ventana;
    ASSERT_TRUE(cargaPrograma(sesion, ventana));
    cierraPrograma(sesion, ventana.manejador());
    EXPECT_EQ(doble().publicidad,
              QStringList({"IniciaPublicidad 05 " + programa.programFolder() + " 300",
                           "PosicionBanner 3072 5112 5616 732", "MostrarBarra", "BarraBorderStyle 0",
                           "Gradiente ff8080 c0c0ff", "FinalizaPublicidad", "AvisoCierre"}));
    EXPECT_EQ(sesion.VersionPublicidad, "2.0.7");
    doble().limpia();
}

TEST_F(ArranqueTest, FailedLoadShowsItsErrorAndShutdownKeepsTheGeneralData) {
    ASSERT_TRUE(QDir(programa.dataFolder()).removeRecursively());
    programa.writeFile("DATOS", "not a folder");

    EXPECT_FALSE(cargaPrograma(sesion, ventana));
    ASSERT_EQ(ventana.sucesos.size(), 2);
    EXPECT_TRUE(ventana.sucesos[1].startsWith("error ")) << ventana.sucesos[1].toStdString();
    EXPECT_FALSE(sesion.datosGeneralesLeidos.has_value());
    cierraPrograma(sesion, ventana.manejador());
    EXPECT_EQ(programa.readFile("DATOS"), "not a folder");
}

TEST_F(ArranqueTest, ReopeningWithoutCompanyNeverOpensCompanyFiles) {
    ASSERT_TRUE(cargaPrograma(sesion, ventana));
    records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, "     ");
    EXPECT_TRUE(abreDatos(sesion, ventana));
    const QStringList ficheros = QDir(programa.dataFolder()).entryList({"*.MDB"}, QDir::Files);
    EXPECT_EQ(ficheros, QStringList({"EMPRESAS.MDB", "TRIBEL02.MDB"})) << ficheros.join(",").toStdString();
}

// A company code or year that can name no file is said once; the program opens without a company and no
// file is named after what the record holds.
TEST_F(ArranqueTest, ADamagedActiveCompanyIsSaidOnceAndNoFileIsNamedAfterIt) {
    const std::pair<QString, QString> damaged[] = {
        {QString("1") + QChar(0) + QChar(0) + QChar(0) + QChar(0), "02"}, {"-0001", "02"}, {"00001", "ZZ"}};
    for (const auto& [codigo, anio] : damaged) {
        ASSERT_TRUE(QDir(programa.dataFolder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(programa.dataFolder()));
        empresaActiva(codigo, anio);
        SesionPrograma otra;
        otra.avisos = &ventana;
        ventana.sucesos.clear();
        ASSERT_TRUE(cargaPrograma(otra, ventana)) << ventana.sucesos.join(" | ").toStdString();
        EXPECT_EQ(ventana.sucesos.filter("mensaje").size(), 1) << ventana.sucesos.join(" | ").toStdString();
        EXPECT_TRUE(ventana.sucesos.filter("error").isEmpty()) << ventana.sucesos.join(" | ").toStdString();
        EXPECT_EQ(otra.AnioTrabajo, "02");
        EXPECT_FALSE(otra.empresaActiva());
        const QStringList ficheros = QDir(programa.dataFolder()).entryList({"N*", "*.MDB"}, QDir::Files);
        EXPECT_EQ(ficheros, QStringList({"EMPRESAS.MDB", "NOMM0999.DAT", "TRIBEL02.MDB"}))
            << ficheros.join(",").toStdString();
    }
}

// What writers and builds that a stop cut short left in the data folder goes at the next start, and nothing
// else: a user's files of like names stay.
TEST_F(ArranqueTest, TheStartRemovesWhatStoppedWritersLeftAndNothingElse) {
    const QStringList restos = {
        ".IMPM0999.DAT.0123456789abc", ".TNOMINA02.MDB.00000000000zz", ".TNOMINA02.MDB.00000000000zz-journal",
        ".NOM00001.MDB.nueva",         ".NOM00001.MDB.nueva-journal",  "..NOM00001.MDB.nueva.abcdefghijklm",
        ".nom00002.mdb.NUEVA-WAL"};
    const QStringList ajenos = {
        ".IMPM0999.DAT.copia",        "NOM00001.MDB.nueva", ".notas",
        "IMPM0999.DAT.0123456789abc", "..MDB.nueva-wal",    ".NOM00001.MDB.nueva.old"};
    for (const QString& nombre : restos + ajenos) programa.writeFile("DATOS/" + nombre, "x");
    ASSERT_TRUE(cargaPrograma(sesion, ventana)) << ventana.sucesos.join(" | ").toStdString();
    EXPECT_TRUE(ventana.sucesos.filter("error").isEmpty()) << ventana.sucesos.join(" | ").toStdString();
    for (const QString& nombre : restos)
        EXPECT_FALSE(programa.exists("DATOS/" + nombre)) << nombre.toStdString();
    for (const QString& nombre : ajenos)
        EXPECT_TRUE(programa.exists("DATOS/" + nombre)) << nombre.toStdString();
}

// A file in the data folder named like the super-journal of a commit that no commit wrote (larger than any,
// or no list of journals) is set aside and told, each by its name, and the start goes on (the mend: a large
// one was read whole and split at every start, which ended it for want of memory, and any other stayed and
// was read again at every start).
TEST_F(ArranqueTest, AFileNamedLikeASuperJournalThatNoCommitWroteIsSetAsideAndTold) {
    const QString datos = programa.dataFolder();
    const struct {
        const char* nombre;
        qint64 tamano; // the rest of the file, past its first bytes, left empty
        const char* porque;
    } casos[] = {
        {"EMPRESAS.MDB-mj0123456AB", 256 << 20,
         "es mayor que las que deja ningún paso de este programa: no se ha leído,"},
        {"TRIBEL02.MDB-mj0123456CD", 0,
         "no la ha dejado un paso de este programa sobre sus propios ficheros:"},
    };
    for (const auto& c : casos) {
        programa.writeFile(QStringLiteral("DATOS/") + c.nombre, "nombres de diarios que no son\n");
        if (c.tamano > 0) QFile(datos + c.nombre).resize(c.tamano);
    }
    ASSERT_TRUE(cargaPrograma(sesion, ventana)) << ventana.sucesos.join(" | ").toStdString();
    EXPECT_TRUE(ventana.sucesos.filter("error").isEmpty()) << ventana.sucesos.join(" | ").toStdString();
    QStringList dichas;
    for (const auto& c : casos) {
        EXPECT_FALSE(programa.exists(QStringLiteral("DATOS/") + c.nombre));
        EXPECT_TRUE(programa.exists(QStringLiteral("DATOS/") + c.nombre + ".apartada"));
        dichas << QStringLiteral(
                      "La nota %1 %2 no se ha hecho nada de lo que indica y se ha apartado como %3.")
                      .arg(QDir::toNativeSeparators(datos + c.nombre), c.porque,
                           c.nombre + QStringLiteral(".apartada"));
    }
    EXPECT_EQ(ventana.sucesos.filter("mensaje"), QStringList{"mensaje " + dichas.join(u'\n')});
}

// Files named like super-journals put in the data folder by any account of its group, each naming files
// outside it, directly, through a link to that folder or one inside the data folder, with or without a
// database of its own (drawn): the start sets each aside and tells it, removes one naming its own databases
// alone without a word, and nothing outside the data folder changes (the mend: each start played the journal
// beside each file named over that file, so that a file of the user's became 8,192 bytes of pages and a
// database outside was rolled back, and removed the journal of another, empty, file).
TEST_F(ArranqueTest, ASuperJournalNamingFilesOutsideTheDataFolderIsSetAsideAndNothingOutsideChanges) {
    ASSERT_TRUE(cargaPrograma(sesion, ventana)) << ventana.sucesos.join(" | ").toStdString();
    sesion = SesionPrograma();
    sesion.avisos = &ventana;
    ventana.sucesos.clear();
    const QString datos = programa.dataFolder();
    const QTemporaryDir otra;
    const QString fuera = otra.filePath("fuera/"), enlace = otra.filePath("enlace/");
    ASSERT_TRUE(QDir().mkpath(fuera));
    ASSERT_TRUE(QFile::link(fuera.chopped(1), enlace.chopped(1)));
    ASSERT_TRUE(QFile::link(fuera.chopped(1), datos + "sub"));
    const testkit::HotJournal& caliente = testkit::hotJournal();
    const auto escribe = [](const QString& ruta, const QByteArray& bytes) {
        QFile fichero(ruta);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly) && fichero.write(bytes) == bytes.size());
    };
    escribe(fuera + "propio.txt", "lo que el usuario escribió\n");
    escribe(fuera + "OTRA.MDB", caliente.database);
    escribe(fuera + "vacio", "");
    for (const char* nombre : {"propio.txt", "OTRA.MDB", "vacio"})
        escribe(fuera + nombre + "-journal", caliente.journal);
    const QStringList ajenos = {fuera + "propio.txt-journal",   fuera + "OTRA.MDB-journal",
                                fuera + "vacio-journal",        enlace + "propio.txt-journal",
                                datos + "sub/OTRA.MDB-journal", enlace + "../fuera/vacio-journal"};
    const QStringList propios = {datos + "EMPRESAS.MDB-journal", datos + "TRIBEL02.MDB-journal"};
    const QStringList antes = testkit::bytesUnder(fuera);

    QRandomGenerator azar(107);
    QStringList apartadas, quitadas;
    for (int caso = 0; caso < 12; ++caso) {
        const bool conAjenos = caso % 4 != 3;
        QByteArray texto;
        for (int n = int(azar.bounded(1, 4)); n > 0; --n) {
            const QStringList& de = conAjenos && (n == 1 || azar.bounded(2)) ? ajenos : propios;
            texto += QFile::encodeName(de[azar.bounded(int(de.size()))]) + '\0';
        }
        const QString nombre = QStringLiteral("EMPRESAS.MDB-mj%1").arg(caso, 9, 10, QChar(u'0'));
        escribe(datos + nombre, texto);
        (conAjenos ? apartadas : quitadas) << nombre;
    }
    ASSERT_TRUE(cargaPrograma(sesion, ventana)) << ventana.sucesos.join(" | ").toStdString();
    EXPECT_TRUE(ventana.sucesos.filter("error").isEmpty()) << ventana.sucesos.join(" | ").toStdString();
    EXPECT_EQ(testkit::bytesUnder(fuera), antes) << "a file outside the data folder changed";
    const QStringList dichas = ventana.sucesos.filter("mensaje");
    ASSERT_EQ(dichas.size(), 1) << ventana.sucesos.join(" | ").toStdString();
    for (const QString& nombre : apartadas) {
        EXPECT_TRUE(programa.exists("DATOS/" + nombre + ".apartada")) << nombre.toStdString();
        EXPECT_TRUE(dichas[0].contains(
            QStringLiteral(
                "La nota %1 no la ha dejado un paso de este programa sobre sus propios ficheros: no se "
                "ha hecho nada de lo que indica y se ha apartado como %2.")
                .arg(QDir::toNativeSeparators(datos + nombre), nombre + ".apartada")))
            << dichas[0].toStdString();
    }
    for (const QString& nombre : quitadas) {
        EXPECT_FALSE(dichas[0].contains(nombre)) << nombre.toStdString();
        EXPECT_FALSE(programa.exists("DATOS/" + nombre + ".apartada")) << nombre.toStdString();
    }
    for (const QString& nombre : apartadas + quitadas)
        EXPECT_FALSE(programa.exists("DATOS/" + nombre)) << nombre.toStdString();
}

// A restore of the backup program stopped once its files were noted is finished before anything opens them,
// and the start says so.
TEST_F(ArranqueTest, ARestoreTheBackupProgramNotedIsFinishedByTheStart) {
    const QString datos = programa.dataFolder();
    const auto restauraHasta = [&](int parada) {
        // What the last stop left goes first: its note was written for the file it had placed.
        QFile::remove(datos + ".NUEVOS.COLOCA");
        programa.writeFile("DATOS/PAR00001.DAT", "vieja");
        files::freshWorkFolder(datos);
        programa.writeFile("DATOS/.NUEVOS/PAR00001.DAT", "restaurada");
        const files::MadeFile hecho = files::madeFile(datos + ".NUEVOS", "PAR00001.DAT");
        return testkit::runStoppedAt(programa.programFolder(), parada,
                                     [&] { files::placeWorkFolder(datos, {hecho}); });
    };
    const int pasos = restauraHasta(0).steps;
    // The last stop that leaves the old file is the one at its rename, the restore noted by then.
    int parada = pasos;
    while (parada > 0 && (restauraHasta(parada), programa.readFile("DATOS/PAR00001.DAT") != "vieja"))
        --parada;
    ASSERT_GT(parada, 0);
    ASSERT_EQ(programa.readFile("DATOS/.NUEVOS/PAR00001.DAT"), "restaurada");

    ASSERT_TRUE(cargaPrograma(sesion, ventana)) << ventana.sucesos.join(" | ").toStdString();
    EXPECT_EQ(programa.readFile("DATOS/PAR00001.DAT"), "restaurada");
    EXPECT_FALSE(QDir(datos + ".NUEVOS").exists());
    EXPECT_EQ(ventana.sucesos.filter("mensaje"),
              QStringList{"mensaje Una restauración de copias de seguridad que se detuvo a medias se ha "
                          "terminado ahora: ya están en " +
                          datos + " los ficheros que restauraba:\n  PAR00001.DAT"});
}

// The folder of archives extracted by a restore of the backup program that was killed goes at the start, with
// what it holds, and the start says the restore undone; that of a restore still running, which waits on its
// archiver holding no lock, stays.
TEST_F(ArranqueTest, TheStartRemovesTheFoldersOfAKilledRestoreAndLeavesARunningOnesAlone) {
    const QString datos = programa.dataFolder();
    QString muerta;
    const testkit::StoppedRun restauracion = testkit::runStoppedAt(programa.programFolder(), 1, [&] {
        const files::RunFolder zona(datos, files::kRestoreExtraction);
        programa.writeFile(zona.path().mid(programa.programFolder().size()) + "0/NOM00001.MDB", "extraída");
        files::syncFolderOf(zona.path() + "0/NOM00001.MDB");
    });
    ASSERT_TRUE(restauracion.killed) << restauracion.error.toStdString();
    const QStringList dejadas = QDir(datos).entryList({".RESTAURA-*"}, QDir::Dirs | QDir::Hidden);
    ASSERT_EQ(dejadas.size(), 1);
    const files::RunFolder enMarcha(datos, files::kRestoreExtraction);
    programa.writeFile(enMarcha.path().mid(programa.programFolder().size()) + "0/NOM00001.MDB", "extraída");

    ASSERT_TRUE(cargaPrograma(sesion, ventana)) << ventana.sucesos.join(" | ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(datos + dejadas[0]));
    EXPECT_TRUE(QFileInfo::exists(enMarcha.path() + "0/NOM00001.MDB"));
    EXPECT_EQ(ventana.sucesos.filter("mensaje"),
              QStringList{"mensaje Una restauración de copias de seguridad que se detuvo a medias se ha "
                          "deshecho ahora: no había puesto ningún fichero en " +
                          datos + ", que sigue como estaba antes de ella. Repítala si la necesita."});
}

// An active company that is not on file (deleted, or given another code, by another program) is said once,
// and no database is made for it.
TEST_F(ArranqueTest, AnActiveCompanyNotOnFileIsSaidOnceAndGetsNoDatabases) {
    ASSERT_TRUE(cargaPrograma(sesion, ventana));
    anadeEmpresa("00001");
    empresaActiva("00007", "02");
    SesionPrograma otra;
    otra.avisos = &ventana;
    ventana.sucesos.clear();
    ASSERT_TRUE(cargaPrograma(otra, ventana)) << ventana.sucesos.join(" | ").toStdString();
    ASSERT_TRUE(abreDatos(otra, ventana)); // the session's later openings say nothing more
    EXPECT_EQ(
        ventana.sucesos.filter("mensaje"),
        QStringList{"mensaje La empresa activa 00007 no está dada de alta. El programa sigue sin empresa "
                    "activa: elija una empresa."});
    EXPECT_TRUE(ventana.sucesos.filter("error").isEmpty()) << ventana.sucesos.join(" | ").toStdString();
    EXPECT_FALSE(otra.empresaActiva());
    EXPECT_EQ(otra.tabla(ranuras::Centros), nullptr);
    const QStringList ficheros = QDir(programa.dataFolder()).entryList({"*.MDB"}, QDir::Files);
    EXPECT_EQ(ficheros, QStringList({"EMPRESAS.MDB", "TRIBEL02.MDB"})) << ficheros.join(",").toStdString();
}

TEST_F(ArranqueTest, ADamagedDatabaseIsReportedOnce) {
    ASSERT_TRUE(cargaPrograma(sesion, ventana));
    sesion.MiT.assign(session::kRecordsetSlots, nullptr);
    sesion.MiBE.reset();
    sesion.MiBD.reset();
    sesion.BDAuxiliar.reset();
    programa.writeFile("DATOS/EMPRESAS.MDB", QByteArray(8192, 'x'));
    ventana.sucesos.clear();
    SesionPrograma otra;
    otra.avisos = &ventana;
    cargaPrograma(otra, ventana);
    EXPECT_EQ(ventana.sucesos.filter("error 3343").size(), 1) << ventana.sucesos.join(" | ").toStdString();
    EXPECT_EQ(otra.avisos, &ventana); // the window has its notices back
}

// A data folder the user may read and not write, the shipped templates in it: the start reads the record
// files and opens the databases of the active company without writing, says once that nothing can be saved
// there, and the one box of the steps that must write (they take the folder's lock) names the folder and what
// was refused; so does the reopening after a migration or an import, and the shutdown, which has nothing new
// to save, writes nothing.
TEST_F(ArranqueTest, AReadOnlyDataFolderOpensAndNamesWhatWasRefused) {
    const QString plantillas = programa.programFolder() + schema::kTemplateFolder + "/";
    ASSERT_TRUE(QDir().mkpath(plantillas));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/plantillas/TNOMINA02.MDB",
                            plantillas + "TNOMINA02.MDB"));
    ASSERT_TRUE(cargaPrograma(sesion, ventana));
    anadeEmpresa("00001");
    empresaActiva("00001", "02");
    cierraPrograma(sesion, ventana.manejador());
    {
        SesionPrograma conEmpresa; // makes the company's databases
        conEmpresa.avisos = &ventana;
        ASSERT_TRUE(cargaPrograma(conEmpresa, ventana));
        cierraPrograma(conEmpresa, ventana.manejador());
    }
    sesion = SesionPrograma();
    dao::DBEngine::Idle();
    const testkit::ReadOnlyFolder soloLectura(programa);
    const QString refusal =
        QString::fromUtf8("Permiso denegado: no se puede grabar en la carpeta de datos %1 (no "
                          "se puede crear ni abrir para grabar su fichero de bloqueo "
                          "DATOS.LCK)")
            .arg(QDir::cleanPath(programa.dataFolder()));

    SesionPrograma otra;
    otra.avisos = &ventana;
    ventana.sucesos.clear();
    ventana.errores.clear();
    EXPECT_TRUE(cargaPrograma(otra, ventana)) << ventana.sucesos.join(" | ").toStdString();
    EXPECT_EQ(ventana.sucesos.filter("no podrá grabar nada").size(), 1)
        << "the start says that nothing can be saved: " << ventana.sucesos.join(" | ").toStdString();
    EXPECT_EQ(ventana.errores, QStringList{refusal});
    EXPECT_EQ(otra.empresa().codigo, "00001");
    EXPECT_NE(otra.tabla(ranuras::Centros), nullptr);
    EXPECT_EQ(records::datos_generales::UnidadDisquete.lee(otra.RegDatosGenerales), "A");
    abreDatos(otra, ventana);
    cierraPrograma(otra, ventana.manejador());
    EXPECT_EQ(ventana.errores, QStringList({refusal, refusal})) << ventana.sucesos.join(" | ").toStdString();
}

// Record writes refuse a symbolic link: an IMPM0999.DAT that is one is reported, not written through, and
// the shutdown goes on.
TEST_F(ArranqueTest, AGeneralDataRecordThatBecameALinkIsReportedAtShutdownAndLeftAlone) {
    ASSERT_TRUE(cargaPrograma(sesion, ventana));
    const QString fuera = programa.writeFile("fuera.dat", "ajeno");
    ASSERT_TRUE(QFile::remove(programa.path("DATOS/IMPM0999.DAT")));
    ASSERT_TRUE(QFile::link(fuera, programa.path("DATOS/IMPM0999.DAT")));
    sesion.datosGeneralesLeidos =
        records::leeRegistro(programa.dataFolder(), {"IMPM0999.DAT", LongitudDatosGeneralesVentana}).bytes();
    sesion.RegDatosGenerales.setField(0, 3, "XYZ");
    ventana.sucesos.clear();
    EXPECT_NO_THROW(cierraPrograma(sesion, ventana.manejador()));
    EXPECT_EQ(ventana.sucesos, QStringList({"error 75"}));
    EXPECT_EQ(programa.readFile("fuera.dat"), "ajeno");

    // Found at the start-up, it is said there once and the shutdown leaves it.
    SesionPrograma otra;
    otra.avisos = &ventana;
    ventana.sucesos.clear();
    cargaPrograma(otra, ventana);
    cierraPrograma(otra, ventana.manejador());
    EXPECT_EQ(ventana.sucesos.filter("error").size(), 1) << ventana.sucesos.join(" | ").toStdString();
    EXPECT_EQ(programa.readFile("fuera.dat"), "ajeno");
}

// A data folder reached through a link (a disk mounted elsewhere) opens and is written where the link leads;
// a database that is itself a link is refused, named, and what it leads to stays as it was.
TEST_F(ArranqueTest, ADataFolderReachedThroughALinkOpensAndADatabaseThatIsALinkIsRefused) {
    const QString montado = programa.path("disco/DATOS");
    ASSERT_TRUE(QDir().mkpath(montado));
    ASSERT_TRUE(QDir(programa.dataFolder()).removeRecursively());
    ASSERT_TRUE(QFile::link(montado, programa.path("DATOS")));
    ASSERT_TRUE(cargaPrograma(sesion, ventana)) << ventana.sucesos.join(" | ").toStdString();
    EXPECT_TRUE(ventana.errores.isEmpty()) << ventana.errores.join(" | ").toStdString();
    EXPECT_TRUE(QFileInfo(montado + "/EMPRESAS.MDB").isFile());
    anadeEmpresa("00001");

    sesion = SesionPrograma();
    sesion.avisos = &ventana;
    dao::DBEngine::Workspaces(0).CloseFile(montado + "/EMPRESAS.MDB");
    ASSERT_TRUE(QFile::rename(montado + "/EMPRESAS.MDB", programa.path("disco/EMPRESAS.MDB")));
    ASSERT_TRUE(QFile::link(programa.path("disco/EMPRESAS.MDB"), montado + "/EMPRESAS.MDB"));
    const QByteArray guardada = programa.readFile("disco/EMPRESAS.MDB");
    ventana.errores.clear();
    cargaPrograma(sesion, ventana);
    ASSERT_FALSE(ventana.errores.isEmpty()) << ventana.sucesos.join(" | ").toStdString();
    EXPECT_TRUE(ventana.errores[0].contains(programa.path("DATOS/EMPRESAS.MDB")) &&
                ventana.errores[0].contains("enlace simbólico"))
        << ventana.errores[0].toStdString();
    EXPECT_EQ(programa.readFile("disco/EMPRESAS.MDB"), guardada);
}

// Errors 3044 (path not valid) and 3170 (driver not found) abandon the operation that raised them and the
// load goes on to the end; any other error is shown and ends the load where it stands.
TEST(ArranqueErrores, PathAndDriverErrorsArePassedOverAndOthersEndTheLoad) {
    const struct {
        int error;
        bool sigue;
    } casos[] = {{3044, true}, {3170, true}, {3051, false}, {5, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.error);
        testkit::TempRegistry programa({"Estadol", "Marcoll", "AppLibreriaDoble"});
        doble().limpia();
        doble().errorAlIniciarPublicidad = caso.error;
        VentanaGrabada ventana;
        SesionPrograma sesion;
        sesion.avisos = &ventana;

        EXPECT_EQ(cargaPrograma(sesion, ventana), caso.sigue);
        // The advertising start is abandoned at the error: banner, bar and version are left alone.
        EXPECT_EQ(doble().publicidad,
                  QStringList{"IniciaPublicidad 05 " + programa.programFolder() + " 300"});
        EXPECT_TRUE(sesion.VersionPublicidad.isEmpty());
        if (caso.sigue) {
            EXPECT_EQ(ventana.sucesos, QStringList({"reloj", "muestra", "caption " + kCaptionPrograma}));
            EXPECT_TRUE(programa.exists("DATOS/EMPRESAS.MDB"));
            EXPECT_TRUE(sesion.datosGeneralesLeidos.has_value());
        } else {
            EXPECT_EQ(ventana.sucesos, QStringList({"reloj", QString("error %1").arg(caso.error)}));
            EXPECT_FALSE(programa.exists("DATOS/EMPRESAS.MDB"));
            EXPECT_FALSE(sesion.datosGeneralesLeidos.has_value());
        }
    }
    doble().limpia();
}

} // namespace
} // namespace app::prueba
