#include "store/schema/apertura_tablas.h"
#include "store/schema/tests/data_folder.h"
#include "testkit/printers.h"

#include <QFile>
#include <map>

namespace schema::testing {
namespace {

namespace R = ranuras;

// Every error shown, with its text.
class ErroresMostrados : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override {
        numeros.push_back(error.number());
        textos << error.description();
    }
    std::vector<int> numeros;
    QStringList textos;
};

struct Ranura {
    R::Ranura ranura;
    const char* tabla;
    const char* indice;
};

// What each group puts into the slots, in opening order.
const std::vector<Ranura> kEmpresa = {
    {R::TrabajadoresFijo, "TrabajadoresFijo", "Icampo0"},
    {R::TincidenciasIT, "TincidenciasIT", "Icampo0_3"},
    {R::TincidenciasESP, "TincidenciasESP", "Icampo0_3"},
    {R::FPago, "FPago", "Icampo0"},
    {R::Secciones, "Secciones", "Icampo0"},
    {R::FormulasEmp, "FormulasEmp", "Icampo0"},
    {R::ConEmpresaConceptos, "ConEmpresaConceptos", "Icampo0_2_4"},
    {R::ConEmpresaPagas, "ConEmpresaPagas", "Icampo0_2_4"},
    {R::TrabajadoresVar, "TrabajadoresVar", "Icampo0_1"},
    {R::Mta2, "Mta2", "Icampo0_1_2_3_4"},
    {R::ListadosNOM, "ListadosNOM", "Icampo1"},
};
const std::vector<Ranura> kAnio = {
    {R::ConTrabajadorPagas, "ConTrabajadorPagas", "Icampo0_1_2"},
    {R::ListadosTRA, "ListadosTRA", "Icampo0_1"},
    {R::ConTrabajadorConceptos, "ConTrabajadorConceptos", "Icampo0_1_2"},
    {R::TIncidenciasVar, "TIncidenciasVar", "Icampo0_1_3_4"},
    {R::Historico, "Historico", "Icampo0_1_2_3"},
    {R::HistoricoTc, "HistoricoTc", "ICampo0_1_2_3_7"},
    {R::HistoricoCon, "HistoricoCon", "Icampo0_1_2_3_4"},
    {R::Centros, "Centros", "Icampo0"},
    {R::Nomina, "Nomina", "Icampo0_1_2_3"},
};
const std::vector<Ranura> kDocumentos = {
    {R::CON010200, "CON010200", "Icampo0_1_2"},   {R::CON020200, "CON020200", "Icampo0_1_2"},
    {R::CON030200, "CON030200", "Icampo0_1_2"},   {R::CON040200, "CON040200", "Icampo0_1_2"},
    {R::CON050300, "CON050300", "Icampo0_1_2"},   {R::CON090200, "CON090200", "Icampo0_1_2"},
    {R::CON110200, "CON110200", "Icampo0_1_2"},   {R::CON11aa0200, "CON11aa0200", "Icampo0_1_2"},
    {R::CON11b0200, "CON11b0200", "Icampo0_1_2"}, {R::CON140200, "CON140200", "Icampo0_1_2"},
    {R::CON180200, "CON180200", "Icampo0_1_2"},   {R::CON160200, "CON160200", "Icampo0_1_2"},
    {R::CON210200, "CON210200", "Icampo0_1_2"},   {R::CON21a0200, "CON21a0200", "Icampo0_1_2"},
    {R::CON21b0200, "CON21b0200", "Icampo0_1_2"}, {R::CON360200, "CON360200", "Icampo0_1_2"},
    {R::CON390200, "CON390200", "Icampo0_1_2"},   {R::CON850200, "CON850200", "Icampo0_1_2"},
    {R::CON950200, "CON950200", "Icampo0_1_2"},   {R::CONANEXO, "CONANEXO", "Icampo0_1_2"},
    {R::CON11c0200, "CON11c0200", "Icampo0_1_2"}, {R::MSOL0499, "MSOL0499", "Icampo0_1_2"},
    {R::MPRO1098, "MPRO1098", "Icampo0_1_2"},     {R::MNOTFINCON, "MNOTFINCON", "Icampo0_1"},
    {R::MFINIQUITO, "MFINIQUITO", "Icampo0_1"},
};
const std::vector<Ranura> kReferencia = {
    {R::Contratos, "Contratos", "Icampo0_1"},
    {R::Cotizacion, "Cotizacion", "Icampo0"},
    {R::CotizacionEuros, "CotizacionEuros", "Icampo0"},
    {R::IRPFE, "IRPFE", "Icampo0"},
    {R::IRPF, "IRPF", "Icampo0"},
    {R::ListadosCON, "ListadosCON", "Icampo0"},
};
const std::vector<Ranura> kModelos = {
    {R::Man190, "MAN190", "Icampo0_1_2_3_4_5"},
    {R::M110, "M110", "Icampo1_3"},
    {R::C190, "C190", "Icampo1"},
    {R::PendientesMensual, "PendientesMensual", "Icampo1"},
    {R::M111, "M111", "Icampo1_3"},
    {R::N110, "N110", "Icampo1_3"},
    {R::N111, "N111", "Icampo1_3"},
    {R::C347, "C347", "Icampo0"},
    {R::Man347Rel, "Man347Rel", "Icampo0_1_2_4"},
    {R::Man347Inm, "Man347Inm", "Icampo0_1_2"},
    {R::C180, "C180", "Icampo0"},
    {R::Man180, "Man180", "Icampo0_1_2_3"},
    {R::C415, "C415", "Icampo0"},
    {R::Man415, "Man415", "Icampo0_1_2"},
    {R::E110, "E110", "Icampo1_3"},
};

std::vector<Ranura> une(std::initializer_list<const std::vector<Ranura>*> grupos) {
    std::vector<Ranura> todas;
    for (const auto* grupo : grupos) todas.insert(todas.end(), grupo->begin(), grupo->end());
    return todas;
}

// A library's own session on the test's data folder, with its slots empty, and its opener.
class AperturaTablasTest : public DataFolder {
protected:
    AperturaTablasTest() {
        biblioteca.RutaDatos = s.RutaDatos;
        biblioteca.avisos = &errores;
    }

    // The data of company 00001 in year 02 as the main program's opening leaves them.
    void creaDatos() {
        installTemplate("2002");
        openAll();
        ASSERT_TRUE(avisos.errores.empty());
        releaseAll();
    }

    // Slots of the list that hold the named table with its index; every other slot of the array is empty.
    void compruebaRanuras(const std::vector<Ranura>& esperadas, const char* caso) {
        std::map<int, const Ranura*> porRanura;
        for (const Ranura& r : esperadas) porRanura[r.ranura] = &r;
        for (int ranura = 0; ranura < session::kRecordsetSlots; ++ranura) {
            const auto& tabla = biblioteca.MiT[ranura];
            const auto esperada = porRanura.find(ranura);
            if (esperada == porRanura.end()) {
                EXPECT_FALSE(tabla) << caso << ": slot " << ranura << " should be empty";
                continue;
            }
            ASSERT_TRUE(tabla) << caso << ": slot " << ranura;
            EXPECT_EQ(tabla->Name().compare(esperada->second->tabla, Qt::CaseInsensitive), 0)
                << caso << ": slot " << ranura;
            EXPECT_EQ(tabla->Index().compare(esperada->second->indice, Qt::CaseInsensitive), 0)
                << caso << ": slot " << ranura;
        }
    }

    QString sqlConsulta(const QString& fichero) const {
        return open(fichero)->QueryDefs()("Consulta")->SQL();
    }

    // The opener's call, the error it raises shown as its callers show it.
    void abre(int modo, const QString& empresa, const QString& anio) {
        try {
            apertura.AbreTablasEmpresa(modo, empresa, anio);
        } catch (const rt::Error& error) {
            errores.MuestraError(error);
        }
    }

    ErroresMostrados errores;
    store::Sesion biblioteca;
    AperturaTablas apertura{biblioteca};
};

TEST_F(AperturaTablasTest, EachModeOpensItsDatabasesTablesAndIndexesAndNothingElse) {
    creaDatos();
    const struct {
        int modo;
        std::vector<Ranura> ranuras;
        const char* ultimoFichero;
        const char* ficheroConsulta;
    } casos[] = {
        {1, kEmpresa, "NOM00001.MDB", "NOM00001.MDB"},
        {2, kAnio, "N0000102.MDB", nullptr},
        {3, kDocumentos, "DOC00001.MDB", nullptr},
        {4, kReferencia, "NOM00A02.MDB", "NOM00A02.MDB"},
        {6, kModelos, "TRIBEL02.MDB", nullptr},
        {0, une({&kEmpresa, &kAnio, &kDocumentos, &kReferencia, &kModelos}), "TRIBEL02.MDB", "NOM00A02.MDB"},
    };
    for (const auto& c : casos) {
        const std::string caso = "mode " + std::to_string(c.modo);
        biblioteca.MiT.assign(session::kRecordsetSlots, nullptr);
        biblioteca.MiBD.reset();
        apertura.MiConsulta.reset();

        abre(c.modo, "00001", "02");

        EXPECT_TRUE(errores.textos.isEmpty()) << caso << ": " << errores.textos.join(" | ").toStdString();
        compruebaRanuras(c.ranuras, caso.c_str());
        ASSERT_TRUE(biblioteca.MiBD) << caso;
        EXPECT_TRUE(biblioteca.MiBD->Name().endsWith(c.ultimoFichero, Qt::CaseInsensitive)) << caso;
        if (!c.ficheroConsulta) {
            EXPECT_FALSE(apertura.MiConsulta) << caso;
            continue;
        }
        // The query the caller fills is the one stored in that file.
        ASSERT_TRUE(apertura.MiConsulta) << caso;
        const QString sql = QStringLiteral("SELECT * FROM Contratos WHERE campo0 = '%1'").arg(c.modo);
        apertura.MiConsulta->setSQL(sql);
        EXPECT_EQ(sqlConsulta(c.ficheroConsulta), sql) << caso;
    }
}

TEST_F(AperturaTablasTest, TheStoredQueryIsCreatedOnceAndFoundOnTheNextOpen) {
    creaDatos();
    store::BaseDatos base;
    apertura.AbreBaseConsulta(base, "NOM00001.MDB");
    apertura.MiConsulta->setSQL("SELECT * FROM TrabajadoresFijo");
    apertura.MiConsulta.reset();
    apertura.AbreBaseConsulta(base, "NOM00001.MDB");
    ASSERT_TRUE(apertura.MiConsulta);
    EXPECT_EQ(apertura.MiConsulta->SQL(), "SELECT * FROM TrabajadoresFijo");

    // A file of another kind opens without a query and leaves the last one in place.
    apertura.AbreBaseConsulta(base, "DOC00001.MDB");
    EXPECT_TRUE(base->Name().endsWith("DOC00001.MDB", Qt::CaseInsensitive));
    EXPECT_EQ(apertura.MiConsulta->SQL(), "SELECT * FROM TrabajadoresFijo");
    EXPECT_EQ(open("DOC00001.MDB")->QueryDefs().Count(), 0);
    EXPECT_TRUE(errores.textos.isEmpty());
}

TEST_F(AperturaTablasTest, InAFreshFolderEachModeNamesTheFileItMissesAndFillsNoSlot) {
    const struct {
        int modo;
        const char* empresa;
        const char* fichero;
    } casos[] = {
        {0, "00001", "NOM00001.MDB"},   {1, "00001", "NOM00001.MDB"}, {2, "00001", "N0000102.MDB"},
        {3, "00001", "DOC00001.MDB"},   {4, "00001", "NOM00A02.MDB"}, {6, "00001", "TRIBEL02.MDB"},
        {1, "00001 ", "NOM00001 .MDB"},
    };
    for (const auto& c : casos) {
        errores = {};
        abre(c.modo, c.empresa, "02");
        ASSERT_EQ(errores.numeros, std::vector<int>{3024}) << c.fichero;
        EXPECT_TRUE(errores.textos[0].contains(path(c.fichero))) << errores.textos[0].toStdString();
        compruebaRanuras({}, c.fichero);
        EXPECT_FALSE(biblioteca.MiBD) << c.fichero;
        EXPECT_FALSE(exists(c.fichero)) << "the opener creates nothing";
    }
}

TEST_F(AperturaTablasTest, AFailedOpenLeavesNoTableOfTheCompanyOpenedBefore) {
    creaDatos();
    activeCompany("00002");
    openAll();
    releaseAll();
    ASSERT_TRUE(QFile::remove(path("N0000202.MDB")));
    open("NOM00001.MDB")->Execute("INSERT INTO TrabajadoresFijo (campo0) VALUES ('00007')");
    abre(0, "00001", "02");
    ASSERT_TRUE(errores.numeros.empty());
    ASSERT_EQ(biblioteca.MiT[R::TrabajadoresFijo]->RecordCount(), 1);

    // Company 00002 has its company database but no year 02.
    abre(0, "00002", "02");

    ASSERT_EQ(errores.numeros, std::vector<int>{3024});
    EXPECT_TRUE(errores.textos[0].contains(path("N0000202.MDB"))) << errores.textos[0].toStdString();
    // Not even the tables of 00002's company database, which did open, are left to read.
    compruebaRanuras({}, "company 00002");
    EXPECT_TRUE(biblioteca.MiBD->Name().endsWith("NOM00002.MDB", Qt::CaseInsensitive));
}

TEST_F(AperturaTablasTest, ADatabaseWithoutOneOfItsTablesIsReportedAsDamagedAndEndsTheCall) {
    creaDatos();
    open("N0000102.MDB")->TableDefs().Delete("Centros");

    abre(0, "00001", "02");

    ASSERT_EQ(errores.numeros, std::vector<int>{3011});
    EXPECT_TRUE(errores.textos[0].startsWith("Error: Base de Datos vacia ó dañada"));
    EXPECT_TRUE(errores.textos[0].contains(path("N0000102.MDB"))) << errores.textos[0].toStdString();
    // No slot is left with a table of the half-opened company, those opened before the missing one neither.
    compruebaRanuras({}, "damaged");
}

TEST_F(AperturaTablasTest, ABlankCompanyOrYearOrAModeWithoutGroupsTouchesNothing) {
    creaDatos();
    abre(1, "00001", "02");
    const auto trabajadores = biblioteca.MiT[R::TrabajadoresFijo];
    const auto base = biblioteca.MiBD;

    abre(1, "00001", "  ");
    abre(2, "     ", "02");
    abre(7, "00001", "02");

    EXPECT_TRUE(errores.numeros.empty());
    compruebaRanuras(kEmpresa, "after");
    EXPECT_EQ(biblioteca.MiT[R::TrabajadoresFijo], trabajadores);
    EXPECT_EQ(biblioteca.MiBD, base);
}

TEST_F(AperturaTablasTest, AnExistingDatabaseOpensIntoTheHandleAndAMissingOneLeavesItAsItWas) {
    creaDatos();
    store::BaseDatos base;
    ASSERT_TRUE(AbreBaseExistente(biblioteca, base, "DOC00001.MDB"));
    const store::BaseDatos anterior = base;
    EXPECT_FALSE(AbreBaseExistente(biblioteca, base, "DOC00009.MDB"));
    EXPECT_EQ(base, anterior);
    ASSERT_EQ(errores.numeros, std::vector<int>{3024});
    EXPECT_TRUE(errores.textos[0].contains(path("DOC00009.MDB")));
    EXPECT_FALSE(exists("DOC00009.MDB"));
}

} // namespace
} // namespace schema::testing
