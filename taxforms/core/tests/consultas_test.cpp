/*
 * Puts the text a lookup returns into DevueltoConsulta and checks what the program makes of it.
 * The Comprueba functions take a key out of the line and seek it in an open table, answering
 * whether a row was found. The Asigna functions cut the line by position and write the pieces into
 * consecutive boxes of a window, from the index given. Trouble is reported by number through the
 * session's avisos, which the fixture points at a list, so the tests look at that list as well as
 * at the results. The blanks in the sample lines are therefore part of the data.
 */
#include "taxforms/core/asigna_consultas.h"
#include "taxforms/core/carga_consultas.h"

#include "ventana_prueba.h"

#include "platform/dao/recordset.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

namespace fiscarn::prueba {
namespace {

// A line of the companies lookup: the name 53 wide, two blanks, the code right-aligned in 5.
QString lineaEmpresa(const QString& nombre, const QString& codigo) {
    // The code starts at column 55 counting from zero (53 + 2) and the line is 60 long.
    // leftJustified pads but does not cut, so a name over 53 characters would push the code to the
    // right.
    return nombre.leftJustified(53, u' ') + "  " + codigo.rightJustified(5, u' ');
}

class Consultas : public ::testing::Test {
protected:
    Consultas() {
        estado.sesion.avisos = &errores;
        estado.sesion.MiT[ranuras::EmpresasModelos] = testkit::buildTable(
            carpeta.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
            {"Empresas", {testkit::rowWith({{0, "00001"}, {5, "Talleres Zubiri"}}),
                          testkit::rowWith({{0, "00007"}, {5, "Almacenes Ruiz"}})}});
        estado.sesion.MiT[ranuras::NIFS] =
            testkit::buildTable(carpeta.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
                                {"NIFS", {{"B12345678", "Almacenes Ruiz"}}});
    }

    // Field 5 of the row the table stands on, so it means something once a check has found a row.
    QString empresaActual() { return estado.sesion.tablaAbierta(ranuras::EmpresasModelos).value(5).toString(); }

    // Members are destroyed in reverse order: estado, with its tables and its pointer to errores,
    // goes before the list and the folder it depends on. Keep it last.
    testkit::TempProgramFolder carpeta;
    ErroresVistos errores;
    EstadoFiscarn estado;
};

TEST_F(Consultas, TheChecksPositionTheTableOnTheChosenRow) {
    estado.DevueltoConsulta = lineaEmpresa("Almacenes Ruiz", "00007");
    EXPECT_TRUE(CompruebaEmpresa(estado));
    EXPECT_EQ(empresaActual(), "Almacenes Ruiz");
    // Neither row has the code 00009, so the seek itself fails here, unlike the blank lines of the
    // next test.
    estado.DevueltoConsulta = lineaEmpresa("Otra", "00009");
    EXPECT_FALSE(CompruebaEmpresa(estado));

    // The NIF starts at column 43 (41 + 2) in a field 12 wide; its three trailing blanks must not
    // spoil the match with the stored B12345678.
    estado.DevueltoConsulta = QString("Almacenes Ruiz").leftJustified(41, u' ') + "  " + "B12345678   ";
    EXPECT_TRUE(CompruebaNif(estado));
    EXPECT_EQ(estado.sesion.tablaAbierta(ranuras::NIFS).value(1).toString(), "Almacenes Ruiz");
    EXPECT_TRUE(errores.numeros.isEmpty());
}

TEST_F(Consultas, ALookupLeftWithoutAChoiceSeeksNothing) {
    estado.DevueltoConsulta = lineaEmpresa("Talleres Zubiri", "00001");
    // A row has to be current first, or there would be nothing to compare afterwards. In DAO a
    // failed Seek leaves the current record undefined, so a blank line must be turned away before
    // seeking.
    ASSERT_TRUE(CompruebaEmpresa(estado));
    for (const QString& nada : {QString(), QString("   ")}) {
        estado.DevueltoConsulta = nada;
        EXPECT_FALSE(CompruebaEmpresa(estado));
        EXPECT_EQ(empresaActual(), "Talleres Zubiri") << "the table stays where it was";
    }
    EXPECT_TRUE(errores.numeros.isEmpty());
}

TEST_F(Consultas, ATableThatIsNotOpenIsReportedAndAnswersFalse) {
    // Empties the table's slot. The line below still carries a NIF that was in the table, so the
    // false answer comes from the slot and not from the text.
    estado.sesion.MiT[ranuras::NIFS].reset();
    estado.DevueltoConsulta = QString(41, u' ') + "  " + "B12345678   ";
    EXPECT_FALSE(CompruebaNif(estado));
    EXPECT_EQ(errores.numeros, QList<int>{91});
}

using Asignacion = void (*)(EstadoFiscarn&, VentanaModelo&, int);

TEST_F(Consultas, EachAssignmentCopiesItsPiecesIntoItsBoxes) {
    const QString cuenta = "2100  0001  23  0123456789";
    const QString barcelona = QString("BARCELONA").leftJustified(25, u' ');
    const QString delegacion = barcelona + "  08600";
    // The boxes start as "x", so an empty string in cajas means a box that was cleared:
    // AsignaDelegacion empties box 6 between the name and the code. Trailing blanks belong to the
    // piece, as in "CL " from column 17 or "A ". The account line yields 4, 4, 2 and 10 characters
    // from columns 0, 6, 12 and 16.
    const struct {
        const char* nombre;
        Asignacion asigna;
        QString linea;
        QStringList cajas; // from box 5 on
    } casos[] = {
        {"AsignaCalle", AsignaCalle, QString("Calle").leftJustified(15, u' ') + "  CL ", {"CL "}},
        {"AsignaTipoContrato", AsignaTipoContrato, "1 - Contrato de caracter general.", {"1"}},
        {"AsignaClave", AsignaClave, "A Empleados por cuenta ajena en general.", {"A "}},
        {"AsignaSubclave", AsignaSubclave, "03 - Subclave", {"03"}},
        {"AsignaSituacion", AsignaSituacion, "2 - Situación", {"2 "}},
        {"AsignaDiscapacidad", AsignaDiscapacidad, "1 - Grado", {"1 "}},
        {"AsignaProvincia", AsignaProvincia, QString::fromUtf8("01 - ÁLAVA"), {"01"}},
        {"AsignaCuentaBancaria", AsignaCuentaBancaria, cuenta, {"2100", "0001", "23", "0123456789"}},
        {"AsignaAdministracion", AsignaAdministracion, delegacion, {barcelona, "08600"}},
        {"AsignaDelegacion", AsignaDelegacion, delegacion, {barcelona, "", "08600"}},
    };
    for (const auto& c : casos) {
        VentanaPrueba ventana({{5, {"x"}}, {6, {"x"}}, {7, {"x"}}, {8, {"x"}}});
        estado.DevueltoConsulta = c.linea;
        c.asigna(estado, ventana, 5);
        // Four pieces compare boxes 5 to 8 and one piece box 5 alone; boxes beyond the expected
        // pieces are not looked at.
        EXPECT_EQ(ventana.textos(5, 4 + int(c.cajas.size())), c.cajas) << c.nombre;
    }
    EXPECT_TRUE(errores.numeros.isEmpty());
}

TEST_F(Consultas, WithoutAChoiceTheCodeListsEmptyTheirBoxAndTheOthersKeepIt) {
    const struct {
        Asignacion asigna;
        QString queda;
    } casos[] = {
        {AsignaCalle, "x"},   {AsignaTipoContrato, "x"}, {AsignaCuentaBancaria, "x"},
        {AsignaAdministracion, "x"}, {AsignaDelegacion, "x"}, {AsignaClave, ""},
        {AsignaSubclave, ""}, {AsignaSituacion, ""},    {AsignaDiscapacidad, ""},
        {AsignaProvincia, ""},
    };
    for (const auto& c : casos) {
        VentanaPrueba ventana({{5, {"x"}}, {6, {"x"}}, {7, {"x"}}, {8, {"x"}}});
        estado.DevueltoConsulta.clear();
        c.asigna(estado, ventana, 5);
        EXPECT_EQ(ventana.Text1(5), c.queda);
    }
}

TEST_F(Consultas, ABoxKeepsWhatItsLimitAllows) {
    // The second value of a box is its length limit: the piece is "2 ", as in the table of cases
    // above, and a limit of 1 leaves "2".
    VentanaPrueba ventana({{5, {"", 1}}});
    estado.DevueltoConsulta = "2 - Situación";
    AsignaSituacion(estado, ventana, 5);
    EXPECT_EQ(ventana.Text1(5), "2");
}

// The delegation's name, the administration's name and the code stand side by side.
TEST_F(Consultas, ANewDelegationEmptiesTheAdministrationAndAnAdministrationReplacesTheCode) {
    // Both functions put their code in box 5: the delegation starts at 3 and skips over the
    // emptied box 4, the administration starts at 4. The line pads SABADELL to 25, but box 4 holds
    // 20.
    VentanaPrueba ventana({{3, {"", 25}}, {4, {"VIEJA ADMINISTRACION", 20}}, {5, {"08601", 5}}});
    estado.DevueltoConsulta = QString("BARCELONA").leftJustified(25, u' ') + "  08600";
    AsignaDelegacion(estado, ventana, 3);
    EXPECT_EQ(ventana.textos(3, 5), (QStringList{QString("BARCELONA").leftJustified(25, u' '), "", "08600"}));
    estado.DevueltoConsulta = QString("SABADELL").leftJustified(25, u' ') + "  08602";
    AsignaAdministracion(estado, ventana, 4);
    EXPECT_EQ(ventana.textos(4, 5), (QStringList{QString("SABADELL").leftJustified(20, u' '), "08602"}));
}

TEST_F(Consultas, AMissingBoxIsReportedAndTheBoxesWrittenBeforeKeepTheirText) {
    // The account needs boxes 5 to 8 and this window ends at 6. Writing goes from left to right
    // and stops at the first gap, so two missing boxes give a single 340.
    VentanaPrueba ventana({{5, {""}}, {6, {""}}});
    estado.DevueltoConsulta = "2100  0001  23  0123456789";
    AsignaCuentaBancaria(estado, ventana, 5);
    EXPECT_EQ(ventana.textos(5, 6), (QStringList{"2100", "0001"}));
    EXPECT_EQ(errores.numeros, QList<int>{340});
}

} // namespace
} // namespace fiscarn::prueba
