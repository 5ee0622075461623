#include "entorno_dos.h"

#include "migration/dos/traspasa_empresa.h"
#include "store/schema/database_files.h"
#include "testkit/failing_table.h"
#include "testkit/printers.h"

#include "store/schema/company_change.h"

#include "platform/files/file_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace traspaso::prueba {
namespace {

using Fila = QStringList;

// A company of the DOS file with every field it takes over, at the positions of its record table.
QByteArray empresaDos(const QString& codigo, const QString& nombre, const QString& nif,
                      const QString& banderas) {
    return registroDos(1202, {{1, codigo},
                              {39, nombre},
                              {74, "C/ "},
                              {77, "MAYOR"},
                              {107, "12 "},
                              {110, "X"},
                              {111, "B  "},
                              {114, "3  "},
                              {117, "IZQ"},
                              {120, "PAMPLONA"},
                              {147, "NOLEIDO"},
                              {155, "NAVARRA"},
                              {180, "31001"},
                              {185, "948123456"},
                              {195, nif},
                              {232, "METALURGIA"},
                              {259, "NAVARRA"},
                              {284, "PAMPLONA"},
                              {309, "31600"},
                              {314, QString::fromUtf8("IBÁÑEZ ORTIZ, JON")},
                              {349, "150360"},
                              {355, "15123456Z"},
                              {370, "GERENTE"},
                              {385, "ORTIZ LARRAYA, ANA"},
                              {420, "ADMINISTRADORA"},
                              {987, banderas.mid(0, 1)},
                              {988, banderas.mid(1, 1)},
                              {1023, banderas.mid(2, 1)},
                              {1024, "9900123"}});
}

// The company row written from such a record for code 00010, with its bank accounts and marks.
Fila filaEmpresa(const QString& nombre, const QString& nif, const Fila& cuentasYMarcas) {
    return Fila{"00010",
                QString("NAVARRA").leftJustified(25),
                QString("PAMPLONA").leftJustified(20),
                "31600",
                nif,
                nombre.leftJustified(35),
                "C/ ",
                QString("MAYOR").leftJustified(30),
                "12 ",
                "B  ",
                "3  ",
                "IZQ",
                "31001",
                QString("PAMPLONA").leftJustified(27),
                QString("NAVARRA").leftJustified(17),
                "948123456 "} +
           cuentasYMarcas + Fila{"0", "0"};
}

Fila filaNominas(const QString& tipo, const Fila& banderas) {
    return Fila{"00010",
                tipo,
                "9900123",
                "",
                QString("METALURGIA").leftJustified(20),
                QString::fromUtf8("IBÁÑEZ ORTIZ, JON").leftJustified(35),
                "150360",
                QString("15123456Z").leftJustified(14),
                QString("GERENTE").leftJustified(15),
                QString("ORTIZ LARRAYA, ANA").leftJustified(35),
                QString("ADMINISTRADORA").leftJustified(15)} +
           banderas + Fila{"P"};
}

const Fila enBlanco(23, " ");

class TraspasaEmpresaTest : public EntornoDos {
protected:
    TraspasaEmpresaTest() {
        entorno.putTable(ranuras::Empresas);
        entorno.putTable(ranuras::EmpresasNom);
        escribeDos("Empresas.asc",
                   {empresaDos("002", "OTRA", "B31000001", "SSS"),
                    empresaDos("001", pena, "B31000002", "SsS"),
                    empresaDos("001", "REPETIDA", "B31000003", "   "), empresaDos("1  ", "UNO", "", "")},
                   empresaDos("005", "CORTADA", "", "").left(1199));
    }

    ResultadoEmpresa traspasa(const QString& dos, bool si = true) {
        preguntas = 0;
        return TraspasaEmpresa(s, carpeta, dos, "00010", [&](const QString& texto) {
            ++preguntas;
            EXPECT_EQ(texto, QString::fromUtf8("Ya existe una empresa en windows con ese código ¿desea "
                                               "sobreescribirla y perder todos sus datos?"));
            return si;
        });
    }
    // The company's files in the data folder.
    QStringList ficheros() const {
        return QDir(s.RutaDatos).entryList({"*00010*"}, QDir::Files | QDir::Hidden, QDir::Name);
    }
    // A company on file under 00010 with its databases of two years and its documents.
    void empresaExistente() {
        entorno.putTable(ranuras::Empresas,
                         {testkit::rowWith({{0, "00010"}, {5, "VIEJA"}, {16, "2100"}, {37, "X"}})});
        entorno.putTable(ranuras::EmpresasNom,
                         {testkit::rowWith({{0, "00010"}, {3, "CONVENIO VIEJO"}, {14, "E"}})});
        for (const char* f : {"NOM00010.MDB", "N0001002.MDB", "n0001099.mdb", "DOC00010.MDB"})
            entorno.folder.writeFile(QString("DATOS/") + f, "base");
    }

    // The rows of a table of the companies database as the file holds them.
    std::vector<Fila> enDisco(const QString& tabla) const {
        const auto filas = dao::DBEngine::OpenDatabase(s.RutaDatos + schema::kGeneralFile)
                               ->OpenRecordset(tabla, dao::dbOpenTable);
        filas->setIndex("Icampo0");
        return testkit::rowsOf(*filas, filas->Fields().Count());
    }

    int preguntas = 0;
    const QString pena = QString::fromUtf8("PEÑA HERMANOS, S.L.");
};

TEST_F(TraspasaEmpresaTest, ANewCompanyGetsBothRowsFromTheFirstRecordOfItsCode) {
    EXPECT_EQ(traspasa("001"), EmpresaEscrita);
    EXPECT_EQ(preguntas, 0);
    EXPECT_EQ(filas(ranuras::Empresas), (std::vector<Fila>{filaEmpresa(pena, "B31000002", enBlanco)}));
    EXPECT_EQ(filas(ranuras::EmpresasNom), (std::vector<Fila>{filaNominas("9", {"1", "1", "0"})}));
}

TEST_F(TraspasaEmpresaTest, ACodeTheFileDoesNotHoldWholeWritesNothing) {
    for (const char* dos : {"1", "005", "003", ""}) EXPECT_EQ(traspasa(dos), EmpresaNoEncontrada) << dos;
    EXPECT_EQ(TraspasaEmpresa(s, carpeta, "001", " ", {}), EmpresaNoEncontrada) << "no target code";
    EXPECT_TRUE(filas(ranuras::Empresas).empty());
    EXPECT_TRUE(filas(ranuras::EmpresasNom).empty());
}

TEST_F(TraspasaEmpresaTest, TheIdentificationTypeLooksAtTheLastCharacter) {
    const std::pair<const char*, const char*> casos[] = {{"12345678Z", "1"}, {"B12345678", "9"},
                                                         {"X1234560 ", "9"}, {"  A 1  ", "9"},
                                                         {"         ", "1"}, {"1234567-", "1"}};
    for (const auto& [nif, tipo] : casos) EXPECT_EQ(TipoIdentificacion(nif), tipo) << nif;
}

// The payroll row is rewritten whole for a code that had only that one.
TEST_F(TraspasaEmpresaTest, APayrollRowWithoutItsCompanyRowIsRewritten) {
    entorno.putTable(ranuras::EmpresasNom,
                     {testkit::rowWith({{0, "00010"}, {3, "CONVENIO VIEJO"}, {14, "E"}})});
    EXPECT_EQ(traspasa("002"), EmpresaEscrita);
    EXPECT_EQ(preguntas, 0);
    EXPECT_EQ(filas(ranuras::EmpresasNom).at(0), filaNominas("9", {"1", "1", "1"}));
    EXPECT_EQ(filas(ranuras::Empresas).size(), 1u);
}

TEST_F(TraspasaEmpresaTest, AnOverwriteRefusedChangesNothing) {
    empresaExistente();
    const auto empresas = filas(ranuras::Empresas), nominas = filas(ranuras::EmpresasNom);
    EXPECT_EQ(traspasa("001", false), EmpresaRehusada);
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(filas(ranuras::Empresas), empresas);
    EXPECT_EQ(filas(ranuras::EmpresasNom), nominas);
    EXPECT_EQ(ficheros(), QStringList({"DOC00010.MDB", "N0001002.MDB", "NOM00010.MDB", "n0001099.mdb"}));
}

// The company's accounts and marks that hold something stay; its company database and the company-year
// databases of every year go, its documents stay; the tables of the array are let go.
TEST_F(TraspasaEmpresaTest, AnOverwriteRewritesTheRowsAndClearsTheDatabases) {
    empresaExistente();
    EXPECT_EQ(traspasa("001"), EmpresaEscrita);
    EXPECT_EQ(preguntas, 1);
    Fila cuentas = enBlanco;
    cuentas[0] = "2100";
    cuentas[21] = "X";
    EXPECT_EQ(enDisco("Empresas"), (std::vector<Fila>{filaEmpresa(pena, "B31000002", cuentas)}));
    EXPECT_EQ(enDisco("EmpresasNom"), (std::vector<Fila>{filaNominas("9", {"1", "1", "0"})}));
    EXPECT_EQ(ficheros(), QStringList({"DOC00010.MDB"}));
    for (const store::Tabla& tabla : s.MiT) EXPECT_FALSE(tabla);
}

// A file that cannot be set aside, or a row that cannot be written, leaves the company as it was, files and
// rows.
TEST_F(TraspasaEmpresaTest, AnOverwriteThatFailsLeavesTheOldCompanyWithItsFiles) {
    empresaExistente();
    const auto empresas = enDisco("Empresas"), nominas = enDisco("EmpresasNom");
    const QStringList todos = ficheros();
    files::setFileStepWatcher([](files::FileStep paso, const char* ruta) {
        return !(paso == files::FileStep::Rename && QString(ruta).endsWith("n0001099.mdb"));
    });
    EXPECT_THROW(traspasa("001"), rt::Error);
    files::setFileStepWatcher(nullptr);
    EXPECT_EQ(ficheros(), todos);
    EXPECT_EQ(enDisco("Empresas"), empresas);
    {
        const testkit::FailingTable falla(s.RutaDatos + schema::kGeneralFile, "EmpresasNom", "UPDATE");
        EXPECT_THROW(traspasa("001"), rt::Error);
    }
    EXPECT_EQ(ficheros(), todos);
    EXPECT_EQ(enDisco("Empresas"), empresas);
    EXPECT_EQ(enDisco("EmpresasNom"), nominas);
    EXPECT_FALSE(QFileInfo::exists(s.RutaDatos + schema::kNotaSobrescritura));
}

// The program holds the company's databases open while the company is written over: each is closed in every
// handle before it goes, so that the databases the run makes in their place are the ones read and written
// afterwards, and the program's tables on the old ones fail, naming the file, until it opens them again.
TEST_F(TraspasaEmpresaTest, AnOverwriteOfADatabaseTheProgramHoldsLeavesNoHandleOnTheOldOne) {
    empresaExistente();
    const QString nom = s.RutaDatos + "NOM00010.MDB";
    const auto conFilas = [&](const char* fila) {
        QFile::remove(nom);
        const auto base = dao::DBEngine::CreateDatabase(nom);
        base->Execute("CREATE TABLE T (campo0 TEXT(10))");
        base->Execute(QString("INSERT INTO T (campo0) VALUES ('%1')").arg(fila));
    };
    conFilas("vieja");
    const auto delPrograma = dao::DBEngine::OpenDatabase(nom)->OpenRecordset("T", dao::dbOpenTable);
    EXPECT_EQ(traspasa("001"), EmpresaEscrita);
    EXPECT_FALSE(QFileInfo::exists(nom));
    try {
        delPrograma->MoveFirst();
        ADD_FAILURE() << "the program read the old database";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 3420);
        EXPECT_TRUE(error.description().contains("NOM00010.MDB")) << error.description().toStdString();
    }
    conFilas("nueva"); // as the run makes the company's databases again for the groups that follow
    EXPECT_EQ(testkit::rowsOf(*dao::DBEngine::OpenDatabase(nom)->OpenRecordset("T", dao::dbOpenTable), 1),
              (std::vector<Fila>{{"nueva"}}));
}

} // namespace
} // namespace traspaso::prueba
