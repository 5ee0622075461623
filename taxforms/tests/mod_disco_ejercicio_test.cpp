// The year a diskette file or the laser input names is the year of the forms written into it, whatever the
// tax-forms database in use: each form's file of the year before, of the year in use and of a year without
// its database, generated in January of the next year while that next year's database is there too.
#include "entorno_resumen.h"
#include "registro_prueba.h"

#include "taxforms/mod_disco.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/ventanas_fiscarn.h"

#include "store/records/fichero_registro.h"
#include "store/records/reg_presentador.h"
#include "store/schema/campos.h"
#include "taxforms/modelo190/tests/disco_prueba.h"
#include "testkit/window_actions.h"

#include "platform/files/file_steps.h"
#include "platform/files/step_note.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"
#include "platform/system/program_commands.h"

#include <QDir>
#include <QFile>

namespace fiscarn::prueba {
namespace {

using testkit::rowWith;

// The payee, lessor or declared party of each year's forms of company 00001.
const QString DelUno = QStringLiteral("11111111H");
const QString DelDos = QStringLiteral("44444444A");

// Forms 180, 347 and 415 of company 00001 in TRIBEL01 (in use, with the summary window's form 190) and the
// four forms in TRIBEL02, each year's with its own party, TRIBEL02 not open; the working date 21 January
// 2002.
class DiscoDelEjercicio : public EntornoResumen {
protected:
    explicit DiscoDelEjercicio(testkit::DataFolder donde = testkit::DataFolder::InProgramFolder)
        : EntornoResumen(donde) {
        records::grabaRegistro(datos, records::presentador::Fichero, modelo190::prueba::Filer());
        const auto base = testkit::buildTables(datos, "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                                               formasDe(DelUno, false));
        for (const auto& [ranura, tabla, indice] :
             {std::tuple{ranuras::C180, "C180", "Icampo0"},
              std::tuple{ranuras::Man180, "Man180", "Icampo0_1_2_3"},
              std::tuple{ranuras::C347, "C347", "Icampo0"},
              std::tuple{ranuras::Man347Rel, "Man347Rel", "Icampo0_1_2_4"},
              std::tuple{ranuras::Man347Inm, "Man347Inm", "Icampo0_1_2"},
              std::tuple{ranuras::C415, "C415", "Icampo0"},
              std::tuple{ranuras::Man415, "Man415", "Icampo0_1_2"}}) {
            MiT[ranura] = base->OpenRecordset(tabla, dao::dbOpenTable);
            MiT[ranura]->setIndex(indice);
        }
        // Made where the folder's files lie, and let go: a generation of 2002 opens it by its path.
        const QString real = programa.realDataFolder();
        testkit::buildTables(real, "TRIBEL02.MDB", schema::DatabaseKind::TaxForms, formasDe(DelDos, true));
        dao::DBEngine::Workspaces(0).CloseFile(real + "TRIBEL02.MDB");
        sesion->setFecha(rt::DateSerial(2002, 1, 21));
        sys::setProgramCommand(sys::Programa::Modelo190, "true");
    }

    // The summaries of company 00001 and a party of each form; form 190's too when `con190`.
    static std::vector<testkit::TableRows> formasDe(const QString& nif, bool con190) {
        namespace M = campos::Man190;
        namespace A = campos::Man180;
        namespace R = campos::Man347Rel;
        namespace D = campos::Man415;
        std::vector<testkit::TableRows> tablas = {
            {"C180", {rowWith({{campos::C180::campo0, "00001"}})}},
            {"Man180",
             {rowWith({{A::campo0, "00001"},
                       {A::campo1, "1"},
                       {A::campo2, nif},
                       {A::campo3, "0"},
                       {A::campo4, "Arrendador"},
                       {A::campo11, "100"}})}},
            {"C347", {rowWith({{campos::C347::campo0, "00001"}})}},
            {"Man347Rel",
             {rowWith({{R::campo0, "00001"},
                       {R::campo1, "B"},
                       {R::campo2, nif},
                       {R::campo4, "Relacionado"},
                       {R::campo10, "5000"}})}},
            {"Man347Inm", {}},
            {"C415", {rowWith({{campos::C415::campo0, "00001"}})}},
            {"Man415",
             {rowWith({{D::campo0, "00001"},
                       {D::campo1, "C"},
                       {D::campo2, nif},
                       {D::campo3, "Declarado"},
                       {D::campo9, "100"}})}},
        };
        if (con190) {
            tablas.push_back(
                {"C190", {rowWith({{campos::C190::campo1, "00001"}, {campos::C190::campo2, "2002"}})}});
            tablas.push_back({"Man190",
                              {rowWith(101, {{M::campo0, "00001"},
                                             {M::campo1, nif},
                                             {M::campo2, "2002"},
                                             {M::campo3, "A"},
                                             {M::campo4, "00"},
                                             {M::campo5, "1"},
                                             {M::campo7, "900"}})}});
        }
        return tablas;
    }

    // The diskette window of the form's summary window `ventana` (form 190's own, the others' stand-ins,
    // which lie outside the system), used by `usuario`.
    void enDisco(const QString& ventana, const std::function<void(ModDisco&)>& usuario) {
        abre([&](M190Pa01& hoja) {
            ModuloFiscarn& modulo = moduloFiscarn();
            RegistroPrueba suplente(modulo, ventana);
            forms::InterceptModal intercepta([&](forms::Ventana& v) { usuario(dynamic_cast<ModDisco&>(v)); });
            if (ventana == u"M190PA01") return testkit::press(hoja, "Disco");
            modulo.FormularioModelo = &suplente;
            AbreVentanaModelo(modulo, QStringLiteral("ModDisco"));
        });
    }

    // The diskette window's year box as proposed, and then given `anio` for a generation.
    QString generaDisco(const QString& ventana, const QString& anio) {
        QString propuesto;
        enDisco(ventana, [&](ModDisco& v) {
            propuesto = testkit::boxText(v, 5);
            testkit::typeInto(v, 1, "1");
            testkit::enterBox(v, 5);
            testkit::typeInto(v, 5, anio);
            testkit::press(v, "Genera");
            testkit::press(v, "Salir");
        });
        return propuesto;
    }

    // What a year without a tax-forms database of its own is told, before what is left undone.
    QString sinBase(const QString& anio) const {
        const QString ruta = QDir::toNativeSeparators(datos + "TRIBEL" + anio.right(2) + ".MDB");
        const QString suyo = (anio.right(2).toInt() <= 50 ? "20" : "19") + anio.right(2);
        return QStringLiteral("El ejercicio %1 no tiene base de datos de Hacienda (%2%3)")
            .arg(anio, ruta, suyo == anio ? QString() : " es la del ejercicio " + suyo);
    }

    // The laser print of the summary sheet of company 00001 for `anio`, signed.
    void laser(const QString& anio) {
        abre([&](M190Pa01& hoja) {
            eligeEmpresa(hoja, "1");
            teclea(hoja, {{5, anio}, {36, "Ana Gil"}});
            testkit::press(hoja, "Laser");
        });
    }

    void vacia() {
        for (const char* carpeta : {"disqueteA", "IPDF2000"})
            for (const QString& f : QDir(programa.path(carpeta)).entryList(QDir::Files))
                QFile::remove(programa.path(QString(carpeta) + "/" + f));
    }
};

// Every form's diskette file and the laser input, of each year: the year box proposes the year in use; the
// file of a year with its database carries that year's forms, its payees' accrual in the file's own year
// as no year (0000); a year without one is told naming its file, and nothing is written (the mend: the
// forms of the database in use went out as any year typed, 2001's payees in RT2002 with 2001 at 148-151).
TEST_F(DiscoDelEjercicio, EachFormsFileIsOfTheYearItNames) {
    const struct {
        const char* ventana; // the summary window; empty for the laser input
        const char* prefijo;
    } casos[] = {{"M190PA01", "disqueteA/RT"},
                 {"M180PA01", "disqueteA/RTPA"},
                 {"M347PA01", "disqueteA/OP"},
                 {"M415PA01", "disqueteA/OP"},
                 {"", "IPDF2000/TP"}};
    for (const auto& c : casos) {
        for (const auto& [anio, suyo, otro] :
             {std::tuple{"2001", DelUno, DelDos}, std::tuple{"2002", DelDos, DelUno}}) {
            SCOPED_TRACE((QString(c.prefijo) + anio).toStdString());
            vacia();
            if (*c.ventana)
                EXPECT_EQ(generaDisco(c.ventana, anio), "2001") << "the year in use proposed";
            else
                laser(anio);
            const QByteArray fichero = programa.readFile(c.prefijo + QString(anio));
            EXPECT_TRUE(fichero.contains(suyo.toLatin1()));
            EXPECT_FALSE(fichero.contains(otro.toLatin1()));
            if (QString(c.prefijo).endsWith("RT") || QString(c.prefijo).endsWith("TP")) {
                ASSERT_GE(fichero.size(), 2 * 252);
                EXPECT_EQ(fichero.mid(252 + 147, 4), "0000");
            }
        }
        SCOPED_TRACE((QString(c.prefijo) + "2003").toStdString());
        vacia();
        const qsizetype antes = mensajes.prompts().size();
        if (*c.ventana)
            generaDisco(c.ventana, "2003");
        else
            laser("2003");
        ASSERT_GT(mensajes.prompts().size(), antes);
        // The laser's sheet is refused at its save, before the print, with the same words.
        EXPECT_TRUE(mensajes.prompts().last().contains(sinBase("2003") + ": no se ha grabado nada"))
            << mensajes.prompts().last().toStdString();
        EXPECT_FALSE(programa.exists(c.prefijo + QString("2003")));
    }
}

// Every year of two centuries typed in each form's diskette window: a year's file is written only from the
// database whose two digits give that year back (2001's and 2002's here); any other year is refused, naming
// the year and the file, and nothing of it reaches the drive (the mend: 2101 wrote RT2101 from 2001's payees,
// 1902 RT1902 from 2002's, each said as written).
TEST_F(DiscoDelEjercicio, EveryYearOfTwoCenturiesIsWrittenOnlyFromItsOwnDatabase) {
    const struct {
        const char* ventana;
        const char* prefijo;
    } casos[] = {{"M190PA01", "RT"}, {"M180PA01", "RTPA"}, {"M347PA01", "OP"}, {"M415PA01", "OP"}};
    for (const auto& c : casos) {
        vacia();
        enDisco(c.ventana, [&](ModDisco& v) {
            testkit::typeInto(v, 1, "1");
            for (int numero = 1900; numero <= 2099; ++numero) {
                const QString anio = QString::number(numero);
                const QString fichero = "disqueteA/" + QString(c.prefijo) + anio;
                SCOPED_TRACE((QString(c.ventana) + " " + anio).toStdString());
                testkit::typeInto(v, 5, anio);
                testkit::press(v, "Genera");
                const QString dicho = mensajes.prompts().value(mensajes.prompts().size() - 1);
                if (anio == u"2001" || anio == u"2002") {
                    EXPECT_TRUE(dicho.startsWith("Se ha") &&
                                dicho.contains(QDir::toNativeSeparators(programa.path(fichero))))
                        << dicho.toStdString();
                    EXPECT_TRUE(
                        programa.readFile(fichero).contains((anio == u"2001" ? DelUno : DelDos).toLatin1()));
                } else {
                    EXPECT_EQ(dicho, "3024  " + sinBase(anio) + ": no se ha grabado nada en el disco.");
                    EXPECT_FALSE(programa.exists(fichero));
                }
            }
            testkit::press(v, "Salir");
        });
    }
}

// Every year of two centuries typed over company 00001's sheet, and each of Grabar, Impresora and Láser: a
// sheet is stored, printed and sent to the agency's program only in the year of its own database; any
// other year is refused, naming the year and the file, with nothing stored, printed or written (the mend:
// 2101 over 2001's sheet was saved as 2101 in 2001's database, its laser input TP2101 written and the sheet
// marked printed).
TEST_F(DiscoDelEjercicio, EveryYearOfTwoCenturiesIsStoredAndPrintedOnlyInItsOwnDatabase) {
    const std::vector<QStringList> de2001 = filas(ranuras::C190, 23);
    const std::vector<QStringList> de2002 = filasDe(datos + "TRIBEL02.MDB", "C190", 23);
    int dialogos = 0;
    abre([&](M190Pa01& hoja) {
        forms::InterceptModal dialogo([&](forms::Ventana& d) {
            ++dialogos;
            testkit::press(d, "Salir");
        });
        for (int numero = 1900; numero <= 2099; ++numero) {
            const QString anio = QString::number(numero);
            SCOPED_TRACE(anio.toStdString());
            if (anio == u"2001" || anio == u"2002") continue;
            for (const char* boton : {"Grabar", "Impresora", "Laser"}) {
                eligeEmpresa(hoja, "1");
                teclea(hoja, {{5, anio}, {36, "Ana Gil"}});
                testkit::press(hoja, boton);
                EXPECT_EQ(mensajes.prompts().value(mensajes.prompts().size() - 1),
                          sinBase(anio) + ": no se ha grabado nada.")
                    << boton;
                EXPECT_FALSE(programa.exists("IPDF2000/TP" + anio));
            }
        }
    });
    EXPECT_EQ(dialogos, 0) << "nothing printed";
    EXPECT_EQ(filas(ranuras::C190, 23), de2001);
    EXPECT_EQ(filasDe(datos + "TRIBEL02.MDB", "C190", 23), de2002);
    EXPECT_FALSE(programa.exists("M190"));
}

// A tax-forms database of 2000 of an older layout copied in (Man190 without its later fields, none of the
// tables of forms 180, 347 and 415): each form's file of 2000 and the laser input are made from it once the
// opening has brought it to the current layout, as the start brings the year in use; a form it holds none
// of is told so, naming the file (the mend: "3265 No se encontró el elemento …" on the diskette and the
// laser, "3011 …" on the other forms).
TEST_F(DiscoDelEjercicio, AnOlderYearsDatabaseIsBroughtUpToDateBeforeItsFilesAreWritten) {
    namespace M = campos::Man190;
    const QString DelCero = QStringLiteral("22222222J");
    testkit::buildOlderTaxForms(
        datos, "TRIBEL00.MDB",
        {{"C190", {rowWith({{campos::C190::campo1, "00001"}, {campos::C190::campo2, "2000"}})}},
         {"Man190",
          {rowWith(101, {{M::campo0, "00001"},
                         {M::campo1, DelCero},
                         {M::campo2, "2000"},
                         {M::campo3, "A"},
                         {M::campo4, "00"},
                         {M::campo5, "1"},
                         {M::campo7, "800"}})}}});
    dao::DBEngine::Workspaces(0).CloseFile(programa.realDataFolder() + "TRIBEL00.MDB");
    const QString tribel00 = QDir::toNativeSeparators(datos + "TRIBEL00.MDB");
    const struct {
        const char* ventana; // the summary window; empty for the laser input
        const char* fichero;
        const char* modelo; // a form the database holds none of
    } casos[] = {{"M190PA01", "disqueteA/RT2000", nullptr},
                 {"M180PA01", "disqueteA/RTPA2000", "180"},
                 {"M347PA01", "disqueteA/OP2000", "347"},
                 {"M415PA01", "disqueteA/OP2000", "415"},
                 {"", "IPDF2000/TP2000", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        vacia();
        const qsizetype antes = mensajes.prompts().size();
        if (*c.ventana)
            generaDisco(c.ventana, "2000");
        else
            laser("2000");
        const QStringList dichos = mensajes.prompts().mid(antes);
        for (const QString& dicho : dichos) EXPECT_FALSE(dicho.startsWith("3")) << dicho.toStdString();
        if (c.modelo) {
            EXPECT_TRUE(dichos.join(' ').contains(
                QStringLiteral(
                    "Ninguna empresa de las elegidas tiene hoja resumen del modelo %1 en %2: no se ha "
                    "grabado nada.")
                    .arg(c.modelo, tribel00)))
                << dichos.join(" | ").toStdString();
            EXPECT_FALSE(programa.exists(c.fichero));
        } else {
            EXPECT_TRUE(programa.readFile(c.fichero).contains(DelCero.toLatin1()));
        }
    }
}

// Company 00001's sheet of 2002 that an older build saved into 2001's database: the diskette of 2001 tells it
// with the way out the sheet window offers and writes nothing, the sheet left as it was, rather than declare
// it as 2001's (the mend: RT2001 carried it, its totals squared to 2001's payees); 2002's file is made from
// 2002's own database.
TEST_F(DiscoDelEjercicio, ASheetOfAnotherYearInTheYearsDatabaseIsToldAndNotDeclared) {
    MiBD->Execute("UPDATE C190 SET campo2 = '2002' WHERE campo1 = '00001'");
    const std::vector<QStringList> antes = filas(ranuras::C190, 23);
    vacia();
    generaDisco("M190PA01", "2001");
    EXPECT_EQ(
        mensajes.prompts().value(mensajes.prompts().size() - 1),
        "5  La hoja resumen del Modelo 190 de la empresa 00001 (Construcciones Pérez, S.L.), ejercicio 2002, "
        "se había grabado en " +
            QDir::toNativeSeparators(datos + "TRIBEL01.MDB") +
            ", la base de datos de Hacienda del ejercicio 2001. No se ha grabado nada en el disco. Escriba "
            "de "
            "nuevo su clave en la hoja resumen del Modelo 190, que ofrece darle el ejercicio 2001, el de la "
            "base de datos que lo guarda, pasarlo a la base de datos de su propio ejercicio cuando la tenga, "
            "o "
            "sustituir con él el registro de esa clave que esta guarde; Borrar lo borra.");
    EXPECT_FALSE(programa.exists("disqueteA/RT2001"));
    EXPECT_EQ(filas(ranuras::C190, 23), antes);
    generaDisco("M190PA01", "2002");
    EXPECT_TRUE(programa.readFile("disqueteA/RT2002").contains(DelDos.toLatin1()));
}

// The same forms with the data folder on a disk mounted elsewhere, reached through the link DATOS.
class DiscoEnCarpetaEnlazada : public DiscoDelEjercicio {
protected:
    DiscoEnCarpetaEnlazada() : DiscoDelEjercicio(testkit::DataFolder::BehindLink) {}

    // The files of the diskette's folder, hidden ones included.
    QStringList enDisquete() const {
        return QDir(programa.path("disqueteA")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

// Each form's generation, of the year in use and of the year whose database it opens by its path, reads
// where the link leads and writes the drive's file, its step note gone with it; a database of the year that
// is itself a link is refused, named, and nothing is written. A generation that gave the engine the year's
// database by its path through the link, which the engine refuses, would write nothing of 2002.
TEST_F(DiscoEnCarpetaEnlazada, EachFormsFileIsWrittenFromTheFolderTheLinkLeadsTo) {
    const QString tribel02 = datos + "TRIBEL02.MDB";
    const QString fuera = programa.path("fuera/TRIBEL02.MDB");
    ASSERT_TRUE(QDir().mkpath(programa.path("fuera")));
    const struct {
        const char* ventana;
        const char* fichero;
        const char* anio;
        bool enlace; // TRIBEL02.MDB a link to the database moved elsewhere
    } casos[] = {{"M190PA01", "RT", "2001", false},   {"M190PA01", "RT", "2002", false},
                 {"M180PA01", "RTPA", "2001", false}, {"M180PA01", "RTPA", "2002", false},
                 {"M347PA01", "OP", "2001", false},   {"M347PA01", "OP", "2002", false},
                 {"M415PA01", "OP", "2001", false},   {"M415PA01", "OP", "2002", false},
                 {"M190PA01", "RT", "2002", true},    {"M347PA01", "OP", "2002", true}};
    for (const auto& c : casos) {
        const QString nombre = c.fichero + QString(c.anio);
        SCOPED_TRACE((QString(c.ventana) + " " + nombre + (c.enlace ? ", a link" : "")).toStdString());
        vacia();
        if (c.enlace) {
            ASSERT_TRUE(QFile::rename(tribel02, fuera));
            ASSERT_TRUE(QFile::link(fuera, tribel02));
        }
        const QByteArray bytesFuera = c.enlace ? programa.readFile("fuera/TRIBEL02.MDB") : QByteArray();
        const qsizetype antes = mensajes.prompts().size();
        generaDisco(c.ventana, c.anio);
        ASSERT_GT(mensajes.prompts().size(), antes);
        const QString dicho = mensajes.prompts().mid(antes).join(" | ");
        const QByteArray fichero = programa.readFile("disqueteA/" + nombre);
        if (c.enlace) {
            EXPECT_TRUE(dicho.contains("la base de datos " + QDir::toNativeSeparators(tribel02) +
                                       " es un enlace simbólico"))
                << dicho.toStdString();
            EXPECT_EQ(enDisquete(), QStringList()) << "nothing written";
            EXPECT_EQ(programa.readFile("fuera/TRIBEL02.MDB"), bytesFuera);
            ASSERT_TRUE(QFile::remove(tribel02));
            ASSERT_TRUE(QFile::rename(fuera, tribel02));
            continue;
        }
        EXPECT_TRUE(dicho.contains("Se ha") && dicho.contains("grabado") &&
                    dicho.contains(QDir::toNativeSeparators(programa.path("disqueteA/" + nombre))))
            << dicho.toStdString();
        EXPECT_TRUE(fichero.contains((QString(c.anio) == u"2001" ? DelUno : DelDos).toLatin1()))
            << "the year's own party";
        EXPECT_FALSE(enDisquete().join(' ').contains(".reemplazo")) << "the step's note gone with its step";
    }
    EXPECT_TRUE(QFileInfo(datos.chopped(1)).isSymLink()) << "the link stays a link";
}

// A generation stopped among its moves leaves its note on the drive; the next opening of the window finds
// the note whole and its files as the note says, read where the link leads, and completes the step: the
// drive holds the new file alone.
TEST_F(DiscoEnCarpetaEnlazada, AStoppedGenerationIsCompletedByTheNextOpening) {
    static int movidos = 0;
    struct Quita {
        ~Quita() { files::setFileStepWatcher(nullptr); }
    } quita;
    programa.writeFile("disqueteA/RT2002", "la generación anterior");
    // Every move of a new file into its place, and of the old one back, fails: the note stays.
    files::setFileStepWatcher([](files::FileStep paso, const char* ruta) {
        const QByteArray desde(ruta);
        const bool mueve =
            paso == files::FileStep::Rename && (desde.endsWith(".nuevo") || desde.endsWith(".anterior"));
        movidos += mueve;
        return !mueve;
    });
    generaDisco("M190PA01", "2002");
    files::setFileStepWatcher(nullptr);
    ASSERT_GT(movidos, 0);
    ASSERT_TRUE(enDisquete().contains(".RT2002.reemplazo")) << enDisquete().join(' ').toStdString();

    const qsizetype antes = mensajes.prompts().size();
    abre([&](M190Pa01& hoja) {
        forms::InterceptModal intercepta([](forms::Ventana& v) { testkit::press(v, "Salir"); });
        testkit::press(hoja, "Disco");
    });
    EXPECT_EQ(mensajes.prompts().mid(antes), QStringList()) << "no note set aside";
    EXPECT_EQ(enDisquete(), QStringList{"RT2002"});
    EXPECT_TRUE(programa.readFile("disqueteA/RT2002").contains(DelDos.toLatin1()));
}

} // namespace
} // namespace fiscarn::prueba
