#include "taxforms/modelo190/caratula_190.h"
#include "taxforms/modelo190/declaracion_190.h"

#include "taxforms/core/fichero_hacienda.h"

#include "store/schema/campos.h"
#include "testkit/raised_error.h"
#include "testkit/schema_tables.h"
#include "testkit/temp_program_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace modelo190 {
namespace {

namespace E = campos::Empresas;
namespace C = campos::C190;
namespace M = campos::Man190;

QByteArray esperado(const char* nombre) {
    QFile f(QStringLiteral(FICHEROS_190 "/") + nombre);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    return f.readAll();
}

testkit::Row empresa(const QString& codigo) {
    return testkit::rowWith(41, {{E::campo0, codigo},
                                 {E::campo3, "08601"},
                                 {E::campo4, "b1234567"},
                                 {E::campo5, "Construcciones Pérez, S.L."},
                                 {E::campo6, "CL"},
                                 {E::campo7, "Mayor de Gràcia del Pont"},
                                 {E::campo8, "12"},
                                 {E::campo12, "08901"},
                                 {E::campo13, "L'Hospitalet de Llobregat"},
                                 {E::campo15, "93-4567890"}});
}

testkit::Row resumen(const QString& codigo) {
    return testkit::rowWith(23, {{C::campo1, codigo},
                                 {C::campo2, "2000"},
                                 {C::campo7, "123"},
                                 {C::campo8, "X"},
                                 {C::campo10, "456"},
                                 {C::campo11, "3"},
                                 {C::campo12, "12345,50"},
                                 {C::campo13, "2345"},
                                 {C::campo17, "15/01/2001"},
                                 {C::campo20, "José Núñez"},
                                 {C::campo21, "Gerente"}});
}

// A payee row of company 00001 with its key, name and the fields given by number.
testkit::Row perceptor(const QString& nif, const QString& anio, const QString& clave, const QString& subclave,
                       const QString& relacion, const QString& nombre, std::map<int, rt::Variant> campos) {
    campos.insert({{M::campo0, "00001"},
                   {M::campo1, nif},
                   {M::campo2, anio},
                   {M::campo3, clave},
                   {M::campo4, subclave},
                   {M::campo5, relacion},
                   {M::campo6, nombre}});
    return testkit::rowWith(101, campos);
}

void agrega(dao::Recordset& tabla, const std::map<int, rt::Variant>& campos) {
    tabla.AddNew();
    for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
    tabla.Update();
}

class Declaracion190 : public ::testing::Test {
protected:
    Declaracion190() {
        empresas = testkit::buildTable(carpeta.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
                                       {"Empresas", {empresa("00001")}});
        resumenes = testkit::buildTable(carpeta.dataFolder(), "TRIBEL00.MDB", schema::DatabaseKind::TaxForms,
                                        {"C190", {resumen("00001")}});
        perceptores = testkit::buildTable(
            carpeta.dataFolder(), "TRIBEL00.MDB", schema::DatabaseKind::TaxForms,
            {"Man190",
             {// The representative's mark, two months of money and one of every other column.
              perceptor("12345678Z", "2000", "A", "00", "1", "García López, Ana",
                        {{M::campo7, "1000,50"},
                         {M::campo13, "1000"},
                         {M::campo8, "150"},
                         {M::campo9, "200"},
                         {M::campo10, "30"},
                         {M::campo11, "0"},
                         {M::campo12, "64"},
                         {M::campo79, "X"},
                         {M::campo80, "08"},
                         {M::campo81, "0"},
                         {M::campo82, "1970"},
                         {M::campo83, "0"},
                         {M::campo84, "2"},
                         {M::campo86, "1"},
                         {M::campo91, "1"},
                         {M::campo92, "1500"},
                         {M::campo93, "64"},
                         {M::campo96, "1"},
                         {M::campo97, "0"}}),
              // Accented capitals and "Ñ"; money and kind below zero; a spouse whose NIF begins with a
              // letter.
              perceptor("87654321X", "2000", "A", "00", "1", "Muñoz Pérez, José",
                        {{M::campo7, "-1000,40"},
                         {M::campo19, "-500"},
                         {M::campo9, "-10"},
                         {M::campo80, "28"},
                         {M::campo82, "1965"},
                         {M::campo83, "1"},
                         {M::campo84, "1"},
                         {M::campo85, "X1234567L"}}),
              // An earlier year's arrears, in December.
              perceptor("11111111H", "1999", "B", "01", "2", "Ruiz Gil, Pedro",
                        {{M::campo73, "300"},
                         {M::campo74, "45"},
                         {M::campo80, "45"},
                         {M::campo82, "1980"},
                         {M::campo84, "3"}}),
              testkit::rowWith(101, {{M::campo0, "00002"},
                                     {M::campo1, "22222222J"},
                                     {M::campo2, "2000"},
                                     {M::campo3, "A"},
                                     {M::campo4, "00"},
                                     {M::campo5, "1"},
                                     {M::campo7, "9"}})}});
        empresas->Seek("=", {QStringLiteral("00001")});
        resumenes->Seek("=", {QStringLiteral("00001")});
    }

    // Company 00005, the summary of company 00001's and the payees of the fields given (each with a NIF and a
    // name unless given): its return's lines.
    QStringList declaracion00005(std::vector<std::map<int, rt::Variant>> filas) {
        if (!otra_) {
            agrega(*empresas, {{E::campo0, "00005"}});
            testkit::Row fila = resumen("00005");
            std::map<int, rt::Variant> valores;
            for (std::size_t c = 0; c < fila.size(); ++c) valores[int(c)] = fila[c];
            agrega(*resumenes, valores);
            otra_ = true;
        }
        perceptores->Seek(">=",
                          {QStringLiteral("00005"), QString(), QString(), QString(), QString(), QString()});
        while (!perceptores->NoMatch() && !perceptores->Eof() &&
               perceptores->value(M::campo0).toString() == "00005") {
            perceptores->Delete();
            perceptores->MoveNext();
        }
        for (std::map<int, rt::Variant>& campos : filas) {
            campos.insert({{M::campo0, "00005"},
                           {M::campo1, "33333333P"},
                           {M::campo2, "2000"},
                           {M::campo3, "A"},
                           {M::campo4, "00"},
                           {M::campo5, "1"},
                           {M::campo6, "Soto, Luis"}});
            agrega(*perceptores, campos);
        }
        empresas->Seek("=", {QStringLiteral("00005")});
        resumenes->Seek("=", {QStringLiteral("00005")});
        return LineasDeclaracion190(*empresas, *resumenes, *perceptores, "2000");
    }
    QStringList soloPerceptor(const std::map<int, rt::Variant>& campos) { return declaracion00005({campos}); }

    // The lines as the tax files hold them.
    QByteArray fichero(const QStringList& lineas) {
        const QString ruta = carpeta.path("SALIDA");
        fiscarn::EscribeFicheroHacienda(ruta, lineas);
        return carpeta.readFile("SALIDA");
    }

    testkit::TempProgramFolder carpeta;
    std::shared_ptr<dao::Recordset> empresas, resumenes, perceptores;

private:
    bool otra_ = false;
};

TEST_F(Declaracion190, TheReturnAndBothCarrierSheetsAreTheLayoutsByteForByte) {
    EXPECT_EQ(fichero(LineasDeclaracion190(*empresas, *resumenes, *perceptores, "2000")), esperado("TP2000"));
    EXPECT_EQ(fichero({LineaCaratula(Caratula::Laser, *empresas, *resumenes, "2000")}),
              esperado("CART190.laser"));
    EXPECT_EQ(fichero({LineaCaratula(Caratula::Validacion, *empresas, *resumenes, "2000")}),
              esperado("CART190.validacion"));
}

TEST_F(Declaracion190, ACompanyWithoutPayeesAndAnEmptySummaryGiveTheDeclarantRecordAlone) {
    agrega(*empresas, {{E::campo0, "00003"}});
    agrega(*resumenes, {{C::campo1, "00003"}});
    empresas->Seek("=", {QStringLiteral("00003")});
    resumenes->Seek("=", {QStringLiteral("00003")});
    const QStringList lineas = LineasDeclaracion190(*empresas, *resumenes, *perceptores, "2000");
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas[0].mid(107, 13), "1900000000000") << "no receipt number";
    EXPECT_EQ(lineas[0].mid(122, 13), "0000000000000") << "no previous return";
    EXPECT_EQ(lineas[0].mid(8, 9), "000000000");
    EXPECT_EQ(lineas[0].mid(144, 16), " 000000000000000");
}

// An amount its field cannot carry refuses the whole return, naming the payee and the field: below zero where
// the layout has no sign.
TEST_F(Declaracion190, AnAmountItsFieldCannotCarryRefusesTheReturnNamingWhoAndWhere) {
    const struct {
        std::map<int, rt::Variant> perceptor;
        int numero;
        const char* texto;
    } casos[] = {
        {{{M::campo8, "-1500"}},
         5,
         "Perceptor 33333333P (Soto, Luis), las retenciones (posiciones 95 a 107): el importe -1500 es "
         "negativo y "
         "el campo no lleva signo."},
        {{{M::campo10, "-3"}}, 5, "Perceptor 33333333P (Soto, Luis), los ingresos a cuenta efectuados"},
        {{{M::campo11, "-0,6"}}, 5, "los ingresos a cuenta repercutidos (posiciones 135 a 147)"},
        {{{M::campo92, "-20"}}, 5, "las reducciones (posiciones 181 a 193)"},
    };
    for (const auto& c : casos) {
        try {
            soloPerceptor(c.perceptor);
            ADD_FAILURE() << c.texto;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), c.numero) << c.texto;
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.texto)))
                << error.description().toStdString();
        }
    }
}

// A payee's fields by the layout's rules.
TEST_F(Declaracion190, PayeeFieldsFollowTheLayoutsRules) {
    const struct {
        std::map<int, rt::Variant> campos;
        int posicion; // from 1
        const char* esperado;
    } casos[] = {
        {{{M::campo7, "1234,50"}}, 81, " 0000000001235"},
        {{{M::campo7, "1234,49"}}, 81, " 0000000001234"},
        {{{M::campo2, ""}}, 148, "0000"},
        {{{M::campo2, "2001"}}, 148, "2001"},
        {{{M::campo85, "12345678z"}}, 160, "12345678z"},
        {{{M::campo85, "0000"}}, 160, "         "},
        {{{M::campo1, "b1234567"}}, 18, "0B1234567"},
        {{{M::campo6, "Ibáñez-Ñuñez"}}, 36, "IB ÑEZ ÑUÑEZ  "},
    };
    for (const auto& c : casos) {
        std::map<int, rt::Variant> campos = c.campos;
        const QStringList lineas = soloPerceptor(campos);
        ASSERT_EQ(lineas.size(), 2);
        const QString esperado = QString::fromUtf8(c.esperado);
        EXPECT_EQ(lineas[1].mid(c.posicion - 1, esperado.size()), esperado) << c.esperado;
    }
}

// The two signed sums of a payee, cash and kind, take their mark from the sum itself: one that rounds to
// zero is still negative (the mend: -0,40 went out blank, its sign taken from the rounded figure), on the
// laser input and on the diskette alike; the declarant's total is the sum of what its records carry.
TEST_F(Declaracion190, ANegativeSumThatRoundsToZeroKeepsItsSign) {
    const struct {
        std::map<int, rt::Variant> campos;
        const char* dineraria; // positions 81-94
        const char* especie;   // positions 108-121
        const char* total;     // the declarant's, positions 145-160
    } casos[] = {
        {{{M::campo7, "-0,40"}}, "N0000000000000", " 0000000000000", " 000000000000000"},
        {{{M::campo7, "-0,10"}, {M::campo13, "-0,30"}},
         "N0000000000000",
         " 0000000000000",
         " 000000000000000"},
        {{{M::campo9, "-0,40"}}, " 0000000000000", "N0000000000000", " 000000000000000"},
        {{{M::campo7, "-1500,40"}, {M::campo9, "0,40"}},
         "N0000000001500",
         " 0000000000000",
         "N000000000001500"},
        {{{M::campo7, "0,40"}, {M::campo9, "-0,50"}}, " 0000000000000", "N0000000000001", "N000000000000001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dineraria + std::string(" ") + c.especie);
        soloPerceptor(c.campos);
        for (const Soporte soporte : {Soporte::Laser, Soporte::Disquete}) {
            const QStringList lineas =
                LineasDeclaracion190(*empresas, *resumenes, *perceptores, "2000", soporte);
            ASSERT_EQ(lineas.size(), 2);
            EXPECT_EQ(lineas[1].mid(80, 14), QString(c.dineraria));
            EXPECT_EQ(lineas[1].mid(107, 14), QString(c.especie));
            EXPECT_EQ(lineas[0].mid(144, 16), QString(c.total));
        }
    }
}

} // namespace
} // namespace modelo190
