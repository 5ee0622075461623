// The form-190 file of the diskette: the individual and the collective presentation against files written
// by hand from the record tables, the counters of the exit step, the refusals that leave the diskette as it
// was, a stop at each step of each write, and the fields where this record differs from the laser one.
#include "taxforms/modelo190/disco_190.h"
#include "taxforms/modelo190/registros_190.h"

#include "disco_prueba.h"

#include "store/records/reg_presentador.h"
#include "store/schema/campos.h"
#include "testkit/raised_error.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include "platform/files/file_steps.h"
#include "platform/files/record_file.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace modelo190 {
namespace {

namespace E = campos::Empresas;
namespace C = campos::C190;
namespace M = campos::Man190;
namespace P = records::presentador;

QByteArray esperado(const char* nombre) {
    return prueba::Esperado(QStringLiteral(FICHEROS_190), nombre);
}

testkit::Row resumen(const QString& codigo, std::map<int, rt::Variant> campos) {
    campos[C::campo1] = codigo;
    return testkit::rowWith(23, campos);
}

testkit::Row perceptor(const QString& empresa, const QString& nif, const QString& anio, const QString& clave,
                       const QString& subclave, const QString& relacion, const QString& nombre,
                       std::map<int, rt::Variant> campos) {
    campos.insert({{M::campo0, empresa},
                   {M::campo1, nif},
                   {M::campo2, anio},
                   {M::campo3, clave},
                   {M::campo4, subclave},
                   {M::campo5, relacion},
                   {M::campo6, nombre}});
    return testkit::rowWith(101, campos);
}

// Two payees of a company of the collective presentation: money and withholding in January.
std::vector<testkit::Row> dosPerceptores(const QString& empresa, int n) {
    std::vector<testkit::Row> filas;
    for (int i = 1; i <= 2; ++i)
        filas.push_back(
            perceptor(empresa, QStringLiteral("2222222%1%2").arg(n).arg(i), "2000", "A", "01", "1",
                      QStringLiteral("Perceptor %1.%2").arg(n).arg(i),
                      {{M::campo7, QString::number(100 * n + i)}, {M::campo8, "15"}, {M::campo80, "08"}}));
    return filas;
}

// Companies 00001 to 00003 and 00005 of a collective presentation, two payees each; 00004 without a summary
// sheet; 00007, alone on its diskette, with three payees: the representative's mark, "Ñ" and accented
// capitals with money below zero, and an earlier year's arrears.
class Disco190 : public ::testing::Test {
protected:
    Disco190() {
        empresas = testkit::buildTable(
            carpeta.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
            {"Empresas",
             {prueba::Empresa("00001", "A-08000001", "Alfa, S.A.", "931111111"),
              prueba::Empresa("00002", "A08000002", "Beta Hermanos", "93 2222222"),
              prueba::Empresa("00003", "A08000003", "Gamma", ""),
              prueba::Empresa("00004", "A08000004", "Delta", ""),
              prueba::Empresa("00005", "A08000005", "Épsilon", "935555555"),
              prueba::Empresa("00006", "A08000006", "Sin perceptores", ""),
              prueba::Empresa("00007", "b1234567", "Construcciones Peña, S.L.", "93-4567890")}});
        resumenes = testkit::buildTable(
            carpeta.dataFolder(), "TRIBEL00.MDB", schema::DatabaseKind::TaxForms,
            {"C190",
             {resumen("00001",
                      {{C::campo11, "2"}, {C::campo12, "-300"}, {C::campo13, "30"}, {C::campo20, "Ana"}}),
              resumen("00002", {{C::campo7, "7"}, {C::campo9, "X"}, {C::campo10, "6"}, {C::campo11, "2"}}),
              resumen("00003", {{C::campo12, "405"}}), resumen("00005", {{C::campo13, "30,5"}}),
              resumen("00006", {}),
              resumen("00007", {{C::campo7, "123"},
                                {C::campo8, "X"},
                                {C::campo11, "3"},
                                {C::campo12, "12345,50"},
                                {C::campo13, "2345"},
                                {C::campo20, "José Núñez"}})}});
        std::vector<testkit::Row> filas = {
            perceptor("00004", "44444444A", "2000", "A", "01", "1", "Sin hoja", {{M::campo7, "9"}}),
            perceptor("00007", "12345678Z", "2000", "A", "00", "1", "García López, Ana",
                      {{M::campo7, "1000,50"},
                       {M::campo8, "150"},
                       {M::campo79, "X"},
                       {M::campo80, "08"},
                       {M::campo82, "1970"},
                       {M::campo84, "2"},
                       {M::campo85, "12345678z"},
                       {M::campo86, "1"},
                       {M::campo91, "1"},
                       {M::campo92, "1500"},
                       {M::campo93, "64"},
                       {M::campo96, "1"}}),
            perceptor("00007", "87654321X", "2000", "A", "00", "1", "Muñoz Pérez, José",
                      {{M::campo7, "-1000,40"},
                       {M::campo19, "-500"},
                       {M::campo9, "-10"},
                       {M::campo80, "28"},
                       {M::campo82, "1965"},
                       {M::campo83, "1"},
                       {M::campo84, "1"},
                       {M::campo85, "X1234567L"}}),
            perceptor("00007", "11111111H", "1999", "B", "01", "2", "Ruiz Gil, Pedro",
                      {{M::campo73, "300"}, {M::campo74, "45"}, {M::campo80, "45"}, {M::campo82, "1980"}}),
        };
        for (int n : {1, 2, 3, 5})
            for (testkit::Row& fila : dosPerceptores(QStringLiteral("0000%1").arg(n), n))
                filas.push_back(fila);
        perceptores = testkit::buildTable(carpeta.dataFolder(), "TRIBEL00.MDB",
                                          schema::DatabaseKind::TaxForms, {"Man190", filas});

        ruta = carpeta.path("disquete/RT2000");
        QDir().mkpath(carpeta.path("disquete"));
    }

    TablasDisco tablas() { return {*empresas, *resumenes, *perceptores}; }

    int genera(const QString& desde, const QString& hasta, bool colectiva, const QString& anio = "2000") {
        return Generadisco190(tablas(), filer, ruta, {desde, hasta, anio, colectiva}, run);
    }

    QByteArray fichero() const { return prueba::Contenido(ruta); }

    testkit::TempProgramFolder carpeta;
    std::shared_ptr<dao::Recordset> empresas;
    std::shared_ptr<dao::Recordset> resumenes;
    std::shared_ptr<dao::Recordset> perceptores;
    files::Record filer = prueba::Filer();
    QString ruta;
    RunDisco run;
};

TEST_F(Disco190, OneCompanyAloneOnItsDiskette) {
    EXPECT_EQ(genera("00007", "00007", false), 1);
    const QByteArray bytes = fichero();
    EXPECT_EQ(bytes, esperado("disco_individual"));
    // Each record reads whole as 252 bytes: its 250 characters and its line end.
    ASSERT_EQ(bytes.size(), 4 * 252);
    const files::RecordFile registros(ruta, 252);
    for (int n = 1; n <= 4; ++n) {
        const QByteArray registro = registros.read(n).bytes();
        EXPECT_EQ(registro.right(2), "\r\n") << n;
        EXPECT_EQ(registro.at(0), n == 1 ? '1' : '2') << n;
    }
    EXPECT_FALSE(DSalir190(run)) << "an individual file has no counters";
    EXPECT_EQ(fichero(), bytes);
}

// An emoji typed in a payee's name is one byte of the name: the province and the amounts after it stand at
// their positions.
TEST_F(Disco190, ACharacterOutsideTheBasicPlaneTakesOneByte) {
    perceptores->AddNew();
    for (const auto& [campo, valor] :
         std::map<int, QString>{{M::campo0, "00006"},
                                {M::campo1, "55555555K"},
                                {M::campo2, "2000"},
                                {M::campo3, "A"},
                                {M::campo4, "01"},
                                {M::campo5, "1"},
                                {M::campo6, QStringLiteral("Gil \U0001F600 Sanz")},
                                {M::campo7, "150"},
                                {M::campo80, "08"}})
        perceptores->setValue(campo, valor);
    perceptores->Update();
    genera("00006", "00006", false);
    const QByteArray bytes = fichero();
    ASSERT_EQ(bytes.size(), 2 * 252);
    const QByteArray perceptor = bytes.mid(252, 252);
    EXPECT_EQ(perceptor.mid(35, 42), QByteArray("GIL   SANZ").leftJustified(40, ' ') + "08");
    EXPECT_EQ(perceptor.mid(80, 14), " 0000000000150");
    EXPECT_EQ(perceptor.right(14), QByteArray(12, ' ') + "\r\n");
}

TEST_F(Disco190, TwoGenerationsOfACollectiveDisketteAndItsCounters) {
    EXPECT_EQ(genera("00001", "00003", true), 3);
    const QByteArray primera = fichero();
    EXPECT_EQ(primera.mid(109, 14), QByteArray(14, '0')) << "the counters are written on leaving";
    EXPECT_EQ(genera("00005", "00005", true), 1);
    EXPECT_EQ(fichero().left(primera.size()), primera) << "a later generation adds to the file";
    EXPECT_EQ((std::tuple{run.declarantes, run.perceptores}), (std::tuple{4, 8}));
    EXPECT_TRUE(DSalir190(run));
    EXPECT_EQ(fichero(), esperado("disco_colectivo"));
    EXPECT_EQ(fichero().size(), 13 * 252);
}

TEST_F(Disco190, ACollectiveRunWithoutPayeesKeepsItsZeros) {
    EXPECT_EQ(genera("00006", "00006", true), 1);
    EXPECT_FALSE(DSalir190(run));
    EXPECT_EQ(fichero().mid(109, 14), QByteArray(14, '0'));
    EXPECT_EQ(fichero().size(), 2 * 252) << "the presenter and the declarant without payees";
}

// What refuses a generation: nothing written, the diskette's file and the run as they were.
TEST_F(Disco190, ARefusedGenerationLeavesTheDisketteAsItWas) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("anterior\r\n");
    f.close();
    perceptores->AddNew();
    for (const auto& [campo, valor] : std::map<int, QString>{{M::campo0, "00003"},
                                                             {M::campo1, "33333333P"},
                                                             {M::campo2, "2000"},
                                                             {M::campo3, "A"},
                                                             {M::campo4, "01"},
                                                             {M::campo5, "1"},
                                                             {M::campo6, "Negativa"},
                                                             {M::campo8, "-20"}})
        perceptores->setValue(campo, valor);
    perceptores->Update();
    const struct {
        const char* caso;
        QString desde, hasta, anio;
        bool colectiva;
        int error;
        const char* texto;
    } casos[] = {
        {"no year", "00007", "00007", "", false, 5, "cuatro cifras"},
        {"a year of three digits", "00007", "00007", "200", false, 5, "cuatro cifras"},
        {"a year with a letter", "00007", "00007", "20O0", false, 5, "cuatro cifras"},
        {"no summary sheet in the range", "00004", "00004", "2000", true, 5, "hoja resumen"},
        {"a range above every company", "00008", "00009", "2000", false, 5, "hoja resumen"},
        {"an individual range of several", "00005", "00007", "2000", false, 5, "una sola empresa"},
        {"a negative withholding", "00003", "00003", "2000", true, 5,
         "Perceptor 33333333P (Negativa), las retenciones (posiciones 95 a 107)"},
    };
    for (const auto& c : casos) {
        try {
            Generadisco190(tablas(), filer, ruta, {c.desde, c.hasta, c.anio, c.colectiva}, run);
            ADD_FAILURE() << c.caso;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), c.error) << c.caso;
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.texto)))
                << c.caso << ": " << error.description().toStdString();
        }
        EXPECT_EQ(fichero(), "anterior\r\n") << c.caso;
        EXPECT_FALSE(run.presentador) << c.caso;
    }
}

// A step of a generation or of the exit step that fails leaves the file as it was before it or as it is
// after it, and the run's counters with it: every step failed in turn.
TEST_F(Disco190, EachWriteIsWholeWhereverItFails) {
    genera("00001", "00003", true);
    const QByteArray primera = fichero();
    const RunDisco antes = run;
    genera("00005", "00005", true);
    const QByteArray segunda = fichero();
    const RunDisco despues = run;
    const auto vuelve = [&](const QByteArray& bytes, const RunDisco& estado) {
        return [this, bytes, estado] {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            run = estado;
        };
    };
    const auto cuenta = [](const RunDisco& r) { return std::tuple{r.declarantes, r.perceptores}; };
    EXPECT_GE(prueba::FallaCadaPaso(
                  vuelve(primera, antes), [&] { genera("00005", "00005", true); },
                  [&](int paso) {
                      const QByteArray queda = fichero();
                      EXPECT_TRUE(queda == primera || queda == segunda) << "step " << paso;
                      EXPECT_EQ(cuenta(run), cuenta(queda == primera ? antes : despues)) << "step " << paso;
                  }),
              3)
        << "the copy's flush, its change of name, the folder's flush";
    EXPECT_GE(prueba::FallaCadaPaso(
                  vuelve(segunda, despues), [&] { DSalir190(run); },
                  [&](int paso) {
                      const QByteArray queda = fichero();
                      EXPECT_TRUE(queda == segunda || queda == esperado("disco_colectivo"))
                          << "exit step " << paso;
                  }),
              3);
    EXPECT_EQ(fichero(), esperado("disco_colectivo"));
}

// The diskette's records carry the laser file's fields except where the layouts part.
TEST_F(Disco190, TheDiskettesRecordsAgainstTheLaserOnes) {
    const auto busca = [](dao::Recordset& tabla, const QString& codigo) {
        tabla.Seek("=", {codigo});
        ASSERT_FALSE(tabla.NoMatch()) << codigo.toStdString();
    };
    busca(*empresas, "00001");
    busca(*resumenes, "00001");
    const QString laser = RegistroDeclarante(*empresas, *resumenes, "2000", {}, Soporte::Laser);
    const QString disco = RegistroDeclarante(*empresas, *resumenes, "2000", {}, Soporte::Disquete);
    EXPECT_EQ(laser.mid(107, 13), "1900000000000");
    EXPECT_EQ(disco.mid(107, 13), "0000000000000") << "no number is thirteen zeros";
    EXPECT_EQ(disco.left(107) + disco.mid(120), laser.left(107) + laser.mid(120));

    perceptores->AddNew();
    for (const auto& [campo, valor] : std::map<int, QString>{{M::campo0, "00009"},
                                                             {M::campo1, "55555555K"},
                                                             {M::campo2, "2000"},
                                                             {M::campo3, "C"},
                                                             {M::campo4, ""},
                                                             {M::campo5, "3"},
                                                             {M::campo6, "Pérez"}})
        perceptores->setValue(campo, valor);
    perceptores->Update();
    perceptores->Seek("=", {"00009", "55555555K", "2000", "C", "", "3"});
    ASSERT_FALSE(perceptores->NoMatch());
    const Anuales190 anuales = AnualesPerceptor(*perceptores);
    const QString l = RegistroPerceptor(*perceptores, anuales, "A08000001", "2000", Soporte::Laser);
    const QString d = RegistroPerceptor(*perceptores, anuales, "A08000001", "2000", Soporte::Disquete);
    // Province and subkey: two digits against the text; the relation as stored against one digit.
    const std::vector<std::tuple<int, int, QString, QString>> distintos = {
        {75, 2, "  ", "00"}, {77, 1, "C", "C"}, {78, 2, "  ", "00"}, {152, 1, "3", "3"}};
    QString lSin = l;
    QString dSin = d;
    for (const auto& [desde, ancho, enLaser, enDisco] : distintos) {
        EXPECT_EQ(l.mid(desde, ancho), enLaser) << desde + 1;
        EXPECT_EQ(d.mid(desde, ancho), enDisco) << desde + 1;
        lSin.replace(desde, ancho, QString(ancho, u'#'));
        dSin.replace(desde, ancho, QString(ancho, u'#'));
    }
    EXPECT_EQ(dSin, lSin);
}

TEST_F(Disco190, ThePresenterRecord) {
    const QString registro = RegistroPresentador(filer, "2000");
    ASSERT_EQ(registro.size(), 250);
    EXPECT_EQ(registro.mid(8, 9), "B12345678") << "the entry box's twelve characters";
    EXPECT_EQ(registro.mid(79, 5), "00012");
    EXPECT_EQ(registro.mid(109, 14), QString(14, u'0'));
    EXPECT_EQ(registro.mid(124, 9), "934567890");
    EXPECT_EQ(registro.mid(133, 40).trimmed(), "Núñez Roca, Pilar") << "the contact as stored";
}

} // namespace
} // namespace modelo190
