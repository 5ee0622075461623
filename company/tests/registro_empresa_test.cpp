/*
 * Saves company records and reads them back, comparing rows in the Empresas, NIFS and EmpresasNom
 * tables. Most tests build a record with nueva, store it with graba and then look at the raw rows
 * through filas. The reading test seeds the tables itself and goes through hayEmpresa, leeEmpresa
 * and leeNominas instead.
 */
#include "company/registro_empresa.h"

#include "entorno_firmex.h"

#include "platform/dao/transaction.h"
#include "store/schema/campos.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

namespace firmex::prueba {
namespace {

namespace E = campos::Empresas;
namespace N = campos::EmpresasNom;

class RegistroEmpresaTest : public EntornoFirmex {
protected:
    RegistroEmpresa nueva(const QString& codigo, const QString& nif) {
        RegistroEmpresa r;
        r.empresa[E::campo0] = codigo;
        r.empresa[E::campo4] = nif;
        // The text has 54 characters, so left(55) keeps it whole, with two leading blanks and one
        // trailing for the trimming to remove.
        r.empresa[E::campo5] = QString("  Talleres Zubiri, Sociedad Anónima Laboral del Norte ").left(55);
        r.empresa[E::campo6] = "CL";
        r.empresa[E::campo7] = "Mayor";
        r.empresa[E::campo12] = "31001";
        r.empresa[E::campo13] = "San Martín de Unx y Ujué de"; // 27, the whole field
        r.empresa[E::campo14] = "Navarra (Comunida";           // 17
        r.nominas[N::campo1] = "9";
        r.nominas[N::campo3] = " Metal ";
        r.nominas[N::campo14] = "E";
        return r;
    }
    void graba(const RegistroEmpresa& r) {
        // One transaction spans the three rows, so an error in the last write also takes back the
        // first two.
        dao::inTransaction([&] { escribeEmpresa(TablasEmpresa::de(estado()), r); });
    }
};

TEST_F(RegistroEmpresaTest, WritesTheThreeRowsTrimmedAndTheRegistryCut) {
    RegistroEmpresa r = nueva("00007", "B12345678");
    graba(r);

    const auto empresas = filas(ranuras::Empresas, 15);
    ASSERT_EQ(empresas.size(), 1u);
    EXPECT_EQ(empresas[0][E::campo5], "Talleres Zubiri, Sociedad Anónima Laboral del Norte");
    EXPECT_EQ(empresas[0][E::campo13], "San Martín de Unx y Ujué de");
    const auto nif = filas(ranuras::NIFS, 8);
    ASSERT_EQ(nif.size(), 1u);
    // Unlike the Empresas row, this one keeps the leading blanks, which count towards the cut: the
    // name stops at 41 characters, the town at 15 and the province at 11.
    EXPECT_EQ(nif[0], (QStringList{"B12345678", "  Talleres Zubiri, Sociedad Anónima Labor", "CL", "Mayor",
                                   "", "31001", "San Martín de U", "Navarra (Co"}))
        << "as typed, cut to the registry's widths";
    const auto nom = filas(ranuras::EmpresasNom, 15);
    ASSERT_EQ(nom.size(), 1u);
    EXPECT_EQ(nom[0][N::campo0], "00007");
    EXPECT_EQ(nom[0][N::campo1], "9");
    EXPECT_EQ(nom[0][N::campo3], "Metal");
    EXPECT_EQ(nom[0][N::campo14], "E");

    // A second save rewrites the rows in place.
    r.empresa[E::campo5] = "Zubiri";
    r.nominas[N::campo14] = "P";
    graba(r);
    EXPECT_EQ(filas(ranuras::Empresas, 6).at(0)[E::campo5], "Zubiri");
    EXPECT_EQ(filas(ranuras::NIFS, 2).at(0)[1], "Zubiri");
    EXPECT_EQ(filas(ranuras::EmpresasNom, 15).size(), 1u);
    EXPECT_EQ(filas(ranuras::EmpresasNom, 15).at(0)[N::campo14], "P");
}

TEST_F(RegistroEmpresaTest, ARegisteredNifTakesTheCompanysNameAndABlankOneNoRow) {
    tabla(ranuras::NIFS, {{"B12345678", "Antiguo titular", "AV", "Sol"}});
    graba(nueva("00007", "B12345678"));
    // A NIF of blanks alone counts as none: the company row is still written, hence two companies
    // but one registry row.
    graba(nueva("00008", "  "));
    const auto nif = filas(ranuras::NIFS, 4);
    ASSERT_EQ(nif.size(), 1u);
    EXPECT_EQ(nif[0][1], "  Talleres Zubiri, Sociedad Anónima Labor");
    EXPECT_EQ(nif[0][3], "Mayor");
    EXPECT_EQ(filas(ranuras::Empresas, 1).size(), 2u);
}

TEST_F(RegistroEmpresaTest, AFailingWriteLeavesNoneOfTheThreeRows) {
    RegistroEmpresa r = nueva("00007", "B12345678");
    r.nominas[N::campo3] = QString(31, 'x'); // one more than the agreement name holds: the last write fails
    EXPECT_RAISES(graba(r), 3163);
    EXPECT_TRUE(filas(ranuras::Empresas, 1).empty());
    EXPECT_TRUE(filas(ranuras::NIFS, 1).empty());
    EXPECT_TRUE(filas(ranuras::EmpresasNom, 1).empty());
}

TEST_F(RegistroEmpresaTest, ReadsTheCompanyAndItsPayrollRow) {
    tabla(ranuras::Empresas, {empresa("00003", "Gamma", "A1", "Navarra")});
    tabla(ranuras::EmpresasNom, {nominas("00002", "E"), nominas("00003", "P", "6", "0000042")});
    TablasEmpresa t = TablasEmpresa::de(estado());
    QString delegacion;
    ASSERT_TRUE(hayEmpresa(t.empresas, "00003", &delegacion));
    EXPECT_EQ(delegacion, "Navarra");
    RegistroEmpresa r;
    // leeEmpresa is given no code: it reads the row hayEmpresa has just found, so it must run
    // before the next search moves the table.
    leeEmpresa(t.empresas, r);
    EXPECT_FALSE(hayEmpresa(t.empresas, "00004"));
    EXPECT_EQ(r.codigo(), "00003");
    EXPECT_EQ(r.empresa[E::campo5], "Gamma");
    // leeNominas searches by code itself; the row of 00002 stored ahead shows that it doesn't
    // simply take the first.
    ASSERT_TRUE(leeNominas(t.nominas, "00003", r));
    EXPECT_EQ(r.nominas[N::campo1], "6");
    EXPECT_EQ(r.nominas[N::campo2], "0000042");
    RegistroEmpresa sin;
    EXPECT_FALSE(leeNominas(t.nominas, "00004", sin));
    // A failed search leaves the record with its fifteen empty payroll fields.
    EXPECT_EQ(sin.nominas, QStringList(15));
}

} // namespace
} // namespace firmex::prueba
