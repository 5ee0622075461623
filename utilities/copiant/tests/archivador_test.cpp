#include "utilities/copiant/copias.h"
#include "utilities/copiant/grupos_copia.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include "platform/system/program_commands.h"
#include "testkit/raised_error.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using copiant::Orden;

const QStringList Interruptores{"-jyokv", "-va"};

TEST(Archivador, CommandsAreArgumentListsWithTheirSwitches) {
    const struct {
        Orden orden;
        QStringList ficheros;
        QStringList argumentos;
    } casos[] = {
        {Orden::Anade, {"EMPRESAS.MDB"}, QStringList{"a", "/u/X.ARJ", "EMPRESAS.MDB"} + Interruptores},
        {Orden::AnadeEmpresa,
         {"N 1.MDB", "b;c"},
         QStringList{"A", "/u/X.ARJ", "N 1.MDB", "b;c"} + Interruptores},
        {Orden::Extrae, {}, QStringList{"E", "/u/X.ARJ"} + Interruptores},
        {Orden::Prueba, {}, QStringList{"T", "/u/X.ARJ"} + Interruptores},
    };
    for (const auto& c : casos)
        EXPECT_EQ(copiant::ArgumentosArchivador(c.orden, "/u/X.ARJ", c.ficheros), c.argumentos);
}

// Code "7" becomes "00007" in the window; year "01": three archives, in this order, with their files.
TEST(Archivador, ACompanyAndYearMakeThreeArchivesInOrder) {
    const std::vector<copiant::Copia> copias = copiant::CopiasEmpresa("00007", "01");
    ASSERT_EQ(copias.size(), 3u);
    const struct {
        const char* archivo;
        QStringList ficheros;
    } esperadas[] = {
        {"E0000701.ARJ", {"E00007GE.MDB", "E0000701.MDB"}},
        {"D0000701.ARJ", {"DOC00007.MDB", "PAR00007.DAT"}},
        {"N0000701.ARJ", {"NOM00007.MDB", "N0000701.MDB"}},
    };
    for (size_t i = 0; i < copias.size(); ++i) {
        EXPECT_EQ(copias[i].archivo, esperadas[i].archivo);
        EXPECT_EQ(copias[i].mascaras, esperadas[i].ficheros);
        EXPECT_EQ(copias[i].orden, Orden::AnadeEmpresa);
    }
    // A year typed with a mask or a separator would take other files or another folder.
    for (const char* anio : {"*1", "/0", "?"})
        EXPECT_EQ(testkit::raisedError([&] { copiant::CopiasEmpresa("00007", anio); }), 52) << anio;
}

// The archiver runs in the folder of the copies taken of the data files, with the bare names of its archive's
// found whatever their case, and tests each archive it made; an archive with no file to hold is not made.
TEST(Archivador, ACompanyBackupRunsOnCopiesOfTheFilesWithTheNamesFound) {
    CarpetasCopia carpetas;
    const QString guion =
        carpetas.carpeta.writeFile("archivador.sh", "echo \"$PWD|$*\" >> \"$REGISTRO\"\nls >> \"$REGISTRO\"\n"
                                                    "case \"$1\" in A) echo x > \"$2\";; esac\n");
    const QString registro = carpetas.programa() + "registro.txt";
    qputenv("REGISTRO", QFile::encodeName(registro));
    sys::setProgramCommand(sys::Programa::Archivador, "sh " + guion);
    for (const char* base : {"nom00007.mdb", "N0000701.MDB", "DOC00007.MDB", "N0000702.MDB"})
        CarpetasCopia::base(carpetas.datos() + base, 'b');
    CarpetasCopia::escribe(carpetas.datos(), {{"PAR00007.DAT", "p"}});

    copiant::Marcha marcha;
    const copiant::CopiasHechas hechas = copiant::HazCopias(carpetas.datos(), carpetas.unidad(),
                                                            copiant::CopiasEmpresa("00007", "01"), marcha);

    const QString obra = carpetas.unidad() + ".NUEVOS/";
    QFile leido(registro);
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    QStringList lineas = QString::fromUtf8(leido.readAll()).split('\n', Qt::SkipEmptyParts);
    // Each run in the hidden folder of the data folder where the backup copied the files of every archive
    // at one moment; each archive takes its own.
    for (QString& linea : lineas)
        if (linea.startsWith(carpetas.datos() + ".COPIA-"))
            linea = "<copias>" + linea.mid(linea.indexOf('|'));
    const QStringList copiados{"DOC00007.MDB", "N0000701.MDB", "PAR00007.DAT", "nom00007.mdb"};
    EXPECT_EQ(lineas,
              QStringList{"<copias>|A " + obra + "D0000701.ARJ DOC00007.MDB PAR00007.DAT -jyokv -va"} +
                  copiados + QStringList{"<copias>|T " + obra + "D0000701.ARJ -jyokv -va"} + copiados +
                  QStringList{"<copias>|A " + obra + "N0000701.ARJ N0000701.MDB nom00007.mdb -jyokv -va"} +
                  copiados + QStringList{"<copias>|T " + obra + "N0000701.ARJ -jyokv -va"} + copiados);
    EXPECT_EQ(hechas.hechas,
              (QStringList{carpetas.unidad() + "D0000701.ARJ", carpetas.unidad() + "N0000701.ARJ"}));
    EXPECT_EQ(hechas.sinFicheros, QStringList{"E0000701.ARJ"});
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.unidad()).keys(),
              (QStringList{"D0000701.ARJ", "N0000701.ARJ"}));
    EXPECT_EQ(CarpetasCopia::contenido(carpetas.datos()).keys(),
              (QStringList{"DOC00007.MDB", "N0000701.MDB", "N0000702.MDB", "PAR00007.DAT", "nom00007.mdb"}))
        << "the copies go with the run";
    qunsetenv("REGISTRO");
}

// A group is offered when its files or programs are there; the payroll program here is "Tovel".
TEST(Archivador, GroupsAreEnabledByTheFilesPresent) {
    const std::vector<copiant::GrupoCopia>& grupos = copiant::GruposCopia();
    ASSERT_EQ(grupos.size(), 9u);
    EXPECT_EQ(grupos[0].copia.archivo, "EMPREBAK.ARJ");
    EXPECT_EQ(grupos[8].copia.mascaras, (QStringList{"N*.MDB", "DOC*.MDB", "PAR*.DAT", "FAC*.DAT"}));
    const struct {
        QStringList enPrograma;
        QStringList enDatos;
        std::vector<int> habilitados;
    } casos[] = {
        {{}, {}, {0}},
        {{"Tovel"}, {"tribel99.mdb"}, {0, 4, 8}},
        {{"TOVEL.EXE", "quarne.exe"}, {"TRIBEL96.MDB", "TRIBEL01.MDB", "TRIBEL02.MDB"}, {0, 1, 6, 7, 8}},
        {{"Belmit", "Vorsk"}, {"TRIBEL00.MDB.bak"}, {0, 7, 8}},
    };
    for (const auto& c : casos) {
        CarpetasCopia carpetas;
        for (const QString& f : c.enPrograma) carpetas.carpeta.writeFile(f, "x");
        for (const QString& f : c.enDatos) carpetas.carpeta.writeFile("DATOS/" + f, "x");
        std::vector<int> habilitados;
        for (size_t i = 0; i < grupos.size(); ++i)
            if (copiant::GrupoDisponible(grupos[i], carpetas.programa(), carpetas.datos()))
                habilitados.push_back(int(i));
        EXPECT_EQ(habilitados, c.habilitados) << c.enPrograma.join(' ').toStdString();
    }
}

// Every tax-forms year whose database is in the data folder, or whose archive is in the drive folder, has its
// group once, named by its year as the table's are, in year order among them; the table's boxes keep their
// places. Each group whose archive the drive holds, whatever its case, knows when it was made.
TEST(Archivador, EveryTaxFormsYearPresentOrOnTheDriveHasAGroup) {
    CarpetasCopia carpetas;
    for (const char* f : {"TRIBEL02.MDB", "tribel99.mdb", "TRIBEL25.MDB", "TRIBEL0X.MDB", "TRIBEL100.MDB"})
        carpetas.carpeta.writeFile(QStringLiteral("DATOS/") + f, "x");
    const QDateTime hecha(QDate(2003, 1, 15), QTime(10, 30));
    for (const char* f : {"TRB03BAK.ARJ", "trb02bak.arj", "TRB97BAK.ARJ", "TRBXXBAK.ARJ", "nominbak.arj"}) {
        QFile archivo(carpetas.carpeta.writeFile(QStringLiteral("disquete/") + f, "x"));
        ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
        archivo.setFileTime(hecha, QFileDevice::FileModificationTime);
    }
    QStringList vistos;
    for (const copiant::GrupoCopia& g : copiant::GruposCopia(carpetas.datos(), carpetas.unidad()))
        vistos << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(g.casilla)
                      .arg(g.titulo, g.copia.archivo, g.copia.mascaras.join(','), copiant::RotuloGrupo(g));
    EXPECT_EQ(vistos,
              (QStringList{
                  "0 Fichero de Empresas. EMPREBAK.ARJ "
                  "EMPRESAS.MDB,NOMM0999.DAT,IMPM0999.DAT,IMPM1600.DAT,NOM00997.DAT,NominaFac.DAT,"
                  "Parametrizacion.DAT Fichero de Empresas.",
                  "1 Trobany 1996 TRB96BAK.ARJ TRIBEL96.MDB Trobany 1996",
                  "2 Trobany 1997 TRB97BAK.ARJ TRIBEL97.MDB Trobany 1997 (15/01/2003)",
                  "3 Trobany 1998 TRB98BAK.ARJ TRIBEL98.MDB Trobany 1998",
                  "4 Trobany 1999 TRB99BAK.ARJ TRIBEL99.MDB Trobany 1999",
                  "5 Trobany 2000 TRB00BAK.ARJ TRIBEL00.MDB Trobany 2000",
                  "6 Trobany 2001 TRB01BAK.ARJ TRIBEL01.MDB Trobany 2001",
                  "9 Trobany 2002 TRB02BAK.ARJ TRIBEL02.MDB Trobany 2002 (15/01/2003)",
                  "10 Trobany 2003 TRB03BAK.ARJ TRIBEL03.MDB Trobany 2003 (15/01/2003)",
                  "11 Trobany 2025 TRB25BAK.ARJ TRIBEL25.MDB Trobany 2025",
                  "7 Fenrok Zint y Milvado Sercicios. ZINTWBAK.ARJ E*.MDB Fenrok Zint y Milvado Sercicios.",
                  "8 Pellindo Dastro y Pellindo Orvik NOMINBAK.ARJ N*.MDB,DOC*.MDB,PAR*.DAT,FAC*.DAT "
                  "Pellindo Dastro y Pellindo Orvik (15/01/2003)",
              }));
    const std::vector<copiant::GrupoCopia> grupos = copiant::GruposCopia(carpetas.datos());
    EXPECT_TRUE(copiant::GrupoDisponible(grupos[7], carpetas.programa(), carpetas.datos()))
        << "2002, by its database";
    EXPECT_EQ(grupos.size(), 11u) << "without a drive folder, the data folder's years alone";
}

} // namespace
