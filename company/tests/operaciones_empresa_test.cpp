/*
 * Checks how a company is deleted and how it is given another code, on the rows of the company,
 * payroll and NIF tables and on the files in the data folder. The fixture's constructor seeds the
 * tables, and a test then creates the files it needs, runs daDeBaja or cambiaCodigo on the shared
 * estado(), and compares the codes and file names left behind. Failures are provoked part of the
 * way, by a closed table or a file name already taken, to see rows and files come back together.
 */
#include "company/operaciones_empresa.h"

#include "company/ficheros_empresa.h"
#include "entorno_firmex.h"

#include "store/schema/campos.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace firmex::prueba {
namespace {

namespace E = campos::Empresas;
namespace N = campos::EmpresasNom;

// Puts both ends of a move in one string, so a single list comparison covers source, target and
// order.
QStringList nombres(const std::vector<schema::Movimiento>& movimientos) {
    QStringList lista;
    for (const schema::Movimiento& m : movimientos) lista << m.desde + " > " + m.hasta;
    return lista;
}

class OperacionesEmpresaTest : public EntornoFirmex {
protected:
    // The three companies differ on purpose: 00003 has payroll but its A3 is not in NIFS, so a
    // change of code has a registry row to add; 00012 has payroll and its A12 is registered; 00020
    // has neither, for the deletion that finds nothing else to remove.
    OperacionesEmpresaTest() {
        tabla(ranuras::Empresas,
              {empresa("00003", "Gamma", "A3"), empresa("00012", "Doce", "A12"), empresa("00020", "Veinte")});
        tabla(ranuras::EmpresasNom, {nominas("00003", "E"), nominas("00012", "P")});
        tabla(ranuras::NIFS, {{"A12", "Doce"}});
    }
    QStringList codigos(ranuras::Ranura ranura) {
        QStringList lista;
        for (const QStringList& fila : filas(ranura, 1)) lista << fila[0];
        return lista;
    }
    // hayEmpresa has to come first: leeEmpresa is given no code and reads the row that the search
    // left current, while leeNominas takes the code itself. A missing company fails the test, but
    // the reading still goes on, because a function that returns a value cannot use ASSERT_TRUE.
    RegistroEmpresa cargada(const QString& codigo) {
        TablasEmpresa t = TablasEmpresa::de(estado());
        RegistroEmpresa r;
        EXPECT_TRUE(hayEmpresa(t.empresas, codigo));
        leeEmpresa(t.empresas, r);
        leeNominas(t.nominas, codigo, r);
        return r;
    }
};

TEST_F(OperacionesEmpresaTest, TheFilesOfADeletionAndOfAChangeOfCode) {
    for (const char* f : {"NOM00012.MDB", "nom00012x.mdb", "N0001201.MDB", "N0001200.MDB", "Doc00012.mdb",
                          "Par00012.dat", "NOM00120.MDB", "N0000398.mdb", "N0000300.MDB", "N0000399.mdb",
                          "NOM00003.MDB", "Par00003.DAT", "fac00003.dat"})
        fichero(f);
    // The code may be followed by more text, as in nom00012x.mdb, but NOM00120.MDB belongs to
    // another company and stays out. N0001200 comes before N0001201 although it was created after
    // it.
    EXPECT_EQ(ficherosDeBaja(programa.dataFolder(), "00012"),
              (QStringList{"NOM00012.MDB", "nom00012x.mdb", "N0001200.MDB", "N0001201.MDB", "Doc00012.mdb",
                           "Par00012.dat"}))
        << "the company-year databases of every year";

    // Only the code inside the name changes: N0000398.mdb keeps its 98 and becomes N0000798.MDB.
    // The source keeps its spelling on disk and the target is in capitals. Year order goes by the
    // two digits, so 00 precedes 98 and 99.
    EXPECT_EQ(nombres(ficherosDeCambio(programa.dataFolder(), "00003", "00007")),
              (QStringList{"N0000300.MDB > N0000700.MDB", "N0000398.mdb > N0000798.MDB",
                           "N0000399.mdb > N0000799.MDB", "NOM00003.MDB > NOM00007.MDB",
                           "Par00003.DAT > PAR00007.DAT", "fac00003.dat > FAC00007.DAT"}))
        << "found in any case, the company-year databases in year order, both layout files";
}

// Nothing of the code stays for a company made later under it: the databases of every year go with the rows.
TEST_F(OperacionesEmpresaTest, ADeletionTakesTheRowsAndEveryFileOfTheCode) {
    for (const char* f : {"NOM00012.MDB", "N0001201.MDB", "N0001200.MDB", "n0001299.mdb", "DOC00012.MDB",
                          "NOM00003.MDB", "N0000301.MDB", "PAR00012.DAT", "FAC00012.DAT", "PAR00003.DAT"})
        fichero(f);
    daDeBaja(estado(), "00012");
    EXPECT_EQ(codigos(ranuras::Empresas), (QStringList{"00003", "00020"}));
    EXPECT_EQ(codigos(ranuras::EmpresasNom), QStringList{"00003"});
    EXPECT_EQ(codigos(ranuras::NIFS), QStringList{"A12"}) << "the NIF registry keeps its row";
    EXPECT_EQ(datos(), (QStringList{"N0000301.MDB", "NOM00003.MDB", "PAR00003.DAT"}));

    daDeBaja(estado(), "00020"); // no payroll row, no files
    EXPECT_EQ(codigos(ranuras::Empresas), QStringList{"00003"});
}

TEST_F(OperacionesEmpresaTest, ADeletionThatFailsHalfWayLeavesTheCompanyWhole) {
    fichero("NOM00012.MDB");
    fichero("N0001201.MDB");
    // The files are set aside and the company row is gone when the payroll table fails under the deletion.
    estado().tabla(ranuras::EmpresasNom)->Close();
    // Any error number will do here; what matters is that the failure reaches the caller and that
    // the files set aside return under their own names.
    EXPECT_NE(testkit::raisedError([&] { daDeBaja(estado(), "00012"); }), 0);
    EXPECT_EQ(codigos(ranuras::Empresas), (QStringList{"00003", "00012", "00020"}));
    EXPECT_EQ(datos(), (QStringList{"N0001201.MDB", "NOM00012.MDB"}));
}

TEST_F(OperacionesEmpresaTest, AChangeOfCodeMovesRowsAndFiles) {
    for (const char* f : {"N0000398.mdb", "N0000399.mdb", "N0000300.mdb", "NOM00003.MDB", "Par00003.dat"})
        fichero(f);
    RegistroEmpresa r = cargada("00003");
    r.empresa[E::campo5] = "Gamma renombrada"; // the window's contents, saved or not
    // The record passed in is what gets stored under the new code: the name edited in memory,
    // never saved under 00003, turns up in 00007.
    cambiaCodigo(estado(), r, "00003", "00007");

    EXPECT_EQ(codigos(ranuras::Empresas), (QStringList{"00007", "00012", "00020"}));
    EXPECT_EQ(codigos(ranuras::EmpresasNom), (QStringList{"00007", "00012"}));
    const RegistroEmpresa movida = cargada("00007");
    EXPECT_EQ(movida.empresa[E::campo5], "Gamma renombrada");
    EXPECT_EQ(movida.nominas[N::campo14], "E");
    EXPECT_EQ(datos(),
              (QStringList{"N0000700.MDB", "N0000798.MDB", "N0000799.MDB", "NOM00007.MDB", "PAR00007.DAT"}));
}

TEST_F(OperacionesEmpresaTest, AChangeOfCodeThatFailsHalfWayPutsEveryNameAndRowBack) {
    for (const char* f : {"N0000398.mdb", "N0000399.mdb", "NOM00003.MDB", "DOC00003.MDB", "Par00003.dat"})
        fichero(f);
    fichero("doc00007.mdb"); // taken: the documents database cannot follow, after three files have moved
    // Taken after doc00007.mdb is created, so the file in the way must also survive untouched.
    const QStringList antes = datos();
    const auto empresasAntes = filas(ranuras::Empresas, 41);
    const auto nominasAntes = filas(ranuras::EmpresasNom, 15);

    // 58 is Visual Basic's "File already exists". The lower-case doc00007.mdb blocks DOC00007.MDB,
    // so names collide whatever their case.
    EXPECT_RAISES(cambiaCodigo(estado(), cargada("00003"), "00003", "00007"), 58);

    EXPECT_EQ(datos(), antes);
    EXPECT_EQ(filas(ranuras::Empresas, 41), empresasAntes);
    EXPECT_EQ(filas(ranuras::EmpresasNom, 15), nominasAntes);
    EXPECT_EQ(codigos(ranuras::NIFS), QStringList{"A12"})
        << "the registry row the change wrote is rolled back";
}

// A database of the company held open elsewhere in the program is closed in every handle before it moves:
// the handle then fails naming it, instead of reading a file that has gone or taken another name.
TEST_F(OperacionesEmpresaTest, AChangeOfCodeAndADeletionCloseTheDatabasesTheyMove) {
    const struct {
        const char* que;
        const char* fichero;
        std::function<void()> cambia;
    } casos[] = {
        {"change of code", "NOM00003.MDB",
         [&] { cambiaCodigo(estado(), cargada("00003"), "00003", "00007"); }},
        {"deletion", "NOM00012.MDB", [&] { daDeBaja(estado(), "00012"); }},
    };
    // Both cases run on the same data, so the final checks see the two results together: 00003 has
    // become 00007 and the files of 00012 are gone.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const auto base = dao::DBEngine::CreateDatabase(programa.dataFolder() + c.fichero);
        base->Execute("CREATE TABLE T (campo0 TEXT(5))");
        const auto abierta = base->OpenRecordset("T", dao::dbOpenTable);
        c.cambia();
        try {
            abierta->MoveFirst();
            ADD_FAILURE() << "the moved database was read";
        } catch (const rt::Error& error) {
            // 3420 is DAO's error for an object no longer valid. The number matters because T has
            // no rows, and in DAO MoveFirst on an empty recordset also fails, with 3021.
            EXPECT_EQ(error.number(), 3420);
            EXPECT_TRUE(error.description().contains(c.fichero)) << error.description().toStdString();
        }
    }
    // Finding the one table T under the new name shows that the database itself was moved,
    // contents included.
    EXPECT_EQ(dao::DBEngine::OpenDatabase(programa.dataFolder() + "NOM00007.MDB")->TableDefs().Count(), 1);
    EXPECT_EQ(datos(), QStringList{"NOM00007.MDB"});
}

TEST_F(OperacionesEmpresaTest, AChangeToACodeOnFileChangesNothing) {
    fichero("NOM00003.MDB");
    // 3022 is DAO's duplicate key error, here for 00012, which already has a row in Empresas. The
    // file must still be found under the old code afterwards.
    EXPECT_RAISES(cambiaCodigo(estado(), cargada("00003"), "00003", "00012"), 3022);
    EXPECT_EQ(codigos(ranuras::Empresas), (QStringList{"00003", "00012", "00020"}));
    EXPECT_TRUE(programa.exists("DATOS/NOM00003.MDB"));
}

} // namespace
} // namespace firmex::prueba
