#include "contracts/perlant/mcon01.h"
#include "contracts/perlant/mcon21.h"
#include "contracts/perlant/mcon21a.h"
#include "contracts/perlant/mcon21b.h"
#include "contracts/perlant/modelos_perlant.h"
#include "contracts/perlant/modulo_perlant.h"

#include "entorno_perlant.h"

#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "platform/dao/dao.h"

namespace perlant::prueba {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;

// Positions on paper agree to a thousandth of a millimetre.
bool cerca(QPointF a, QPointF b) {
    return (a - b).manhattanLength() < 0.001;
}

class ReglasTest : public EntornoPerlant {
protected:
    ReglasTest() {
        tabla(ranuras::TrabajadoresFijo,
              {testkit::rowWith(
                   {{F::campo0, "00012"}, {F::campo1, "PEREZ"}, {F::campo2, "LOPEZ"}, {F::campo3, "JUAN"}}),
               testkit::rowWith({{F::campo0, "00030"}, {F::campo1, "ROS"}}),
               testkit::rowWith({{F::campo0, "00031"},
                                 {F::campo1, "GARCIA"},
                                 {F::campo2, "LOPEZ"},
                                 {F::campo3, "ANA"},
                                 {F::campo5, "33333333P"}}),
               // A worker whose name and surnames hold no value at all.
               testkit::rowWith({{F::campo0, "00040"}, {F::campo5, "40404040D"}})});
        tabla(ranuras::TrabajadoresVar,
              {testkit::rowWith({{V::campo0, "00012"}, {V::campo1, "002"}, {V::campo49, "001"}}),
               testkit::rowWith({{V::campo0, "00031"}, {V::campo1, "001"}, {V::campo49, "001"}})});
    }
};

// For each model: a worker fills the window with his name in the model's form, the contract typed on it is
// kept field by field, comes back under its key, and prints its boxes at their tags on the sheet the
// printer's split gives them (21b's box 52, whose tag lacks its closing bracket, among them).
TEST_F(ReglasTest, EachModelFillsKeepsShowsAndPrintsItsContract) {
    const struct {
        const mudral::ModelSpec& modelo;
        int cajaNombre;
        const char* nombre;
        QPointF dondeNombre;
        int cajaDorso;
        QPointF dondeDorso;
    } casos[] = {
        {MCON01(), 22, "ANA GARCIA LOPEZ", {25, 116}, 46, {25, 16}},
        {MCON21(), 26, "ANA GARCIA LOPEZ", {25, 116}, 50, {25, 16}},
        {MCON21a(), 25, "GARCIA LOPEZ, ANA", {25, 112}, 87, {25, 164}},
        {MCON21b(), 22, "GARCIA LOPEZ, ANA", {25, 122}, 52, {30, 12}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo.nombre);
        const int N = c.modelo.cajas;
        // Each case prints on a recording printer of its own, which the dialog has not chosen before.
        moduloPerlant().imprContrato = {};
        porLaEntrada(c.modelo, [&](mudral::VentanaContrato& v) {
            tecleaYDeja(v, 1, "31");
            EXPECT_EQ(testkit::boxText(v, c.cajaNombre), c.nombre);
            EXPECT_EQ(testkit::boxText(v, 2), "001");
            EXPECT_EQ(testkit::boxText(v, c.modelo.relleno.dniTrabajador), "33333333P");
            tecleaYDeja(v, 3, "010203");
            testkit::setBox(v, c.cajaDorso, "X");
            testkit::setBox(v, N, "03");
            const QStringList enPantalla = cajas(v, 1, N);

            const QList<printer::RecordedPage> hojas = hojasImpresas(v);
            ASSERT_EQ(hojas.size(), 2);
            EXPECT_TRUE(cerca(impresoEn(hojas[0], c.nombre, ajusteDe(hojas[0], v)), c.dondeNombre));
            EXPECT_TRUE(cerca(impresoEn(hojas[1], "X", mudral::prueba::AjusteDorso), c.dondeDorso));
            EXPECT_FALSE(hojas[0].textList().contains("Nº de Trabajador"));

            testkit::press(v, "Grabar");
            EXPECT_EQ(mensajes.prompts(), QStringList());
            EXPECT_EQ(cajas(v, 1, N), QStringList(N));
            ASSERT_EQ(contratos(c.modelo).size(), 1u);
            EXPECT_EQ(contratos(c.modelo)[0], enPantalla);

            // The worker is the one the window held: only the situation fills it again.
            tecleaYDeja(v, 1, "31");
            tecleaYDeja(v, 2, "1");
            tecleaYDeja(v, 3, "010203");
            EXPECT_EQ(cajas(v, 1, N), enPantalla);
        });
    }
}

// Escape saves or closes by the model's rule: model 01 closes when the worker is 0 or the situation or the
// date is blank once trimmed; 21b goes on to save when the situation holds any text at all, and closes when
// the date's number is 0.
TEST_F(ReglasTest, EscapeFollowsTheModelsRule) {
    enum Resultado { Guarda, Cierra, Rehusa };
    const struct {
        const mudral::ModelSpec& modelo;
        const char* trabajador;
        const char* situacion;
        const char* fecha;
        Resultado resultado;
    } casos[] = {
        {MCON01(), "00012", "002", "01/02/03", Guarda},  {MCON01(), " ", "002", "01/02/03", Cierra},
        {MCON01(), "00012", "   ", "01/02/03", Cierra},  {MCON01(), "00012", "002", "  ", Cierra},
        {MCON21b(), "00012", "002", "01/02/03", Guarda}, {MCON21b(), " ", "002", "01/02/03", Cierra},
        {MCON21b(), "00012", "   ", "01/02/03", Rehusa}, {MCON21b(), "00012", "002", "  ", Cierra},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo.nombre) + " [" + c.trabajador + "] [" + c.situacion + "] [" +
                     c.fecha + "]");
        forms::ScriptedMessages vistos;
        tabla(c.modelo.tabla, {});
        auto v = abre(c.modelo);
        dejaElTrabajadorEnBlanco(*v);
        testkit::enterBox(*v, 13);
        for (const auto& [caja, texto] :
             {std::pair{1, c.trabajador}, std::pair{2, c.situacion}, std::pair{3, c.fecha}})
            v->control("Text1", caja).setProp("Text", QString::fromLatin1(texto));
        testkit::pressKey(*v, Qt::Key_Escape);
        EXPECT_EQ(v->isLoaded(), c.resultado != Cierra);
        EXPECT_EQ(contratos(c.modelo).size(), c.resultado == Guarda ? 1u : 0u);
        EXPECT_EQ(vistos.prompts(),
                  c.resultado == Rehusa ? QStringList{"Es preciso introducir la situación"} : QStringList());
    }
}

// Nothing is kept under a key that lacks a part, in model 21 as in the others: the message names it and its
// box takes the focus.
TEST_F(ReglasTest, ASaveWithoutTheWholeKeyIsRefused) {
    const struct {
        const char* trabajador;
        const char* aviso;
        int foco;
    } casos[] = {{"", "Es preciso introducir el Trabajador", 1},
                 {"30", "Es preciso introducir la situación", 2},
                 {"12", "Es preciso introducir la fecha de inicio", 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        forms::ScriptedMessages vistos;
        auto v = abre(MCON21());
        if (*c.trabajador) tecleaYDeja(*v, 1, c.trabajador);
        testkit::setBox(*v, 40, "Lunes");
        testkit::press(*v, "Grabar");
        EXPECT_EQ(vistos.prompts(), QStringList{c.aviso});
        EXPECT_TRUE(enfocada(*v, c.foco));
        EXPECT_EQ(testkit::boxText(*v, 40), "Lunes");
        EXPECT_TRUE(contratos(MCON21()).empty());
    }
}

// Model 21b keeps the situation as typed, a number to three digits, and fills for any number, 0 too; the
// others take its number, and a situation of 0 fills nothing. A situation is a figure of digits in every
// model: one that is none is told as the box is left, kept, and fills nothing. The representative comes
// from the company records.
TEST_F(ReglasTest, LeavingTheSituationFollowsTheModelsRule) {
    const struct {
        const mudral::ModelSpec& modelo;
        const char* tecleada;
        const char* queda;
        bool rellena;
    } casos[] = {
        {MCON21b(), "7", "007", true}, {MCON21b(), "0", "000", true}, {MCON21b(), "abc", "abc", false},
        {MCON21b(), "", "", false},    {MCON01(), "7", "007", true},  {MCON01(), "0", " ", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo.nombre) + " " + c.tecleada);
        const qsizetype dichos = mensajes.prompts().size();
        auto v = abre(c.modelo);
        dejaElTrabajadorEnBlanco(*v);
        tecleaYDeja(*v, 2, c.tecleada);
        EXPECT_EQ(testkit::boxText(*v, 2), c.queda);
        EXPECT_EQ(testkit::boxText(*v, 7), c.rellena ? "Ana Goñi Arrieta" : "");
        const bool cifra = QString::fromLatin1(c.tecleada) != u"abc";
        EXPECT_EQ(mensajes.prompts().mid(dichos),
                  cifra ? QStringList()
                        : QStringList{"«abc» no es una cifra de esta casilla, que admite una cifra entera sin "
                                      "signo."});
    }
}

// The models that read the worker by a query open the company database on the library's handle at every fill,
// the situation's too; the others leave the handle alone when only the situation is left.
TEST_F(ReglasTest, TheWorkerQueryOpensTheCompanyDatabaseAtEveryFill) {
    const QString empresa = schema::activeDatabasePath(estado(), schema::DatabaseKind::Company);
    for (const mudral::ModelSpec* modelo : modelosPerlant()) {
        SCOPED_TRACE(modelo->nombre);
        estado().MiBD.reset();
        auto v = abre(*modelo);
        dejaElTrabajadorEnBlanco(*v);
        tecleaYDeja(*v, 2, "2");
        EXPECT_EQ(estado().MiBD != nullptr, modelo->trabajadorPorConsulta);
        if (estado().MiBD) {
            EXPECT_EQ(estado().MiBD->Name(), empresa);
        }
    }
}

// A worker whose name and surnames hold no value fills the rest of his items; the name comes empty.
TEST_F(ReglasTest, AWorkerWithoutANameFillsTheRest) {
    for (const mudral::ModelSpec* modelo : {&MCON21a(), &MCON21b()}) {
        SCOPED_TRACE(modelo->nombre);
        auto v = abre(*modelo);
        tecleaYDeja(*v, 1, "40");
        EXPECT_EQ(testkit::boxText(*v, modelo->relleno.nombreTrabajador), "");
        EXPECT_EQ(testkit::boxText(*v, modelo->relleno.dniTrabajador), "40404040D");
        EXPECT_EQ(testkit::boxText(*v, modelo->relleno.razonSocial), "Talleres Zubiri, S.L.");
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// Model 01's boxes take no more than their fields hold, so whatever the window took it saves.
TEST_F(ReglasTest, Model01sBoxesTakeNoMoreThanTheirFields) {
    auto v = abre(MCON01());
    tecleaYDeja(*v, 1, "12");
    tecleaYDeja(*v, 3, "010203");
    const QString largo(50, u'9');
    const std::pair<int, int> anchos[] = {{38, 15}, {39, 15}, {40, 15}, {41, 8}, {42, 8}};
    for (const auto& [caja, ancho] : anchos) {
        testkit::typeInto(*v, caja, largo);
        EXPECT_EQ(testkit::boxText(*v, caja), largo.left(ancho)) << caja;
    }
    testkit::press(*v, "Grabar");
    EXPECT_EQ(mensajes.prompts(), QStringList());
    ASSERT_EQ(contratos(MCON01()).size(), 1u);
    for (const auto& [caja, ancho] : anchos) EXPECT_EQ(contratos(MCON01())[0][caja - 1], largo.left(ancho));
}

// Deleting a key that no contract is kept under says so, the table empty or not.
TEST_F(ReglasTest, DeletingAKeyNotKeptSaysSoEvenOnAnEmptyTable) {
    for (const mudral::ModelSpec* modelo : modelosPerlant()) {
        SCOPED_TRACE(modelo->nombre);
        forms::ScriptedMessages vistos;
        auto v = abre(*modelo);
        tecleaYDeja(*v, 1, "12");
        tecleaYDeja(*v, 3, "010203");
        testkit::press(*v, "Borrar");
        EXPECT_EQ(vistos.prompts(), QStringList{"No existe el Registro que se pretende borrar"});
        EXPECT_EQ(testkit::boxText(*v, 1), "00012");
    }
}

} // namespace
} // namespace perlant::prueba
