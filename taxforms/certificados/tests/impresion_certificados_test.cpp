// The certificate run over the form-190 payee records: which records make which certificate, and which boxes
// each record's sums go into.
#include "entorno_certificados.h"

#include "taxforms/certificados/impresion_certificados.h"
#include "taxforms/certificados/modelo_certificado.h"

#include "store/schema/ranuras.h"

#include "platform/runtime/error.h"

namespace fiscarn::prueba {
namespace {

// A certificate as handed to the page printer: the company the prompt names and its boxes that hold text.
struct Hoja {
    QString destinatario;
    std::map<int, QString> cajas;
    friend bool operator==(const Hoja&, const Hoja&) = default;
};

void PrintTo(const Hoja& h, std::ostream* os) {
    *os << h.destinatario.toStdString() << ":";
    for (const auto& [caja, texto] : h.cajas) *os << " " << caja << "=" << texto.toStdString();
}

class RecorridoCertificados : public EntornoCertificados {
protected:
    // As the certificate window leaves it.
    RecorridoCertificados() { modulo().sesion.MiT[ranuras::Man190]->setIndex("Icampo0_1_2_3_4_5"); }

    std::vector<Hoja> imprime(Anexo anexo, const QString& desde = "00001", const QString& hasta = "00007",
                              const QString& dePerceptor = "000000000000",
                              const QString& aPerceptor = "zzzzzzzzzzzz") {
        peticion.anexo = anexo;
        peticion.deEmpresa = desde;
        peticion.aEmpresa = hasta;
        peticion.dePerceptor = dePerceptor;
        peticion.aPerceptor = aPerceptor;
        modelo = std::make_unique<ModeloCertificado>(anexo);
        std::vector<Hoja> hojas;
        ImprimeCertificados(modulo(), peticion, modelo->cajas(), [&](const QString& destinatario) {
            Hoja h{destinatario, {}};
            for (int i = 1; i <= modelo->diseno().cajas; ++i)
                if (!modelo->cajas().Text1(i).isEmpty()) h.cajas[i] = modelo->cajas().Text1(i);
            hojas.push_back(h);
        });
        return hojas;
    }
    // The amount boxes of the certificates (15 and up, the signature block left out).
    static std::vector<std::map<int, QString>> importes(const std::vector<Hoja>& hojas, int firma) {
        std::vector<std::map<int, QString>> todos;
        for (const Hoja& h : hojas) {
            std::map<int, QString> m;
            for (const auto& [caja, texto] : h.cajas)
                if (caja >= 15 && (caja < firma || caja > firma + 4)) m[caja] = texto;
            todos.push_back(m);
        }
        return todos;
    }

    PeticionCertificados peticion{
        Anexo::I, {}, {}, {}, {}, {"Pamplona", "31", "diciembre", "2001", "Ana Ruiz"}, {}};
    std::unique_ptr<ModeloCertificado> modelo;
};

const Mes Nomina("100000", "15000");

// One payee of one company, with the pension contributions typed, a year's pay and an arrears line.
TEST_F(RecorridoCertificados, AnnexIGathersTheYearOfOnePayee) {
    perceptores(
        {{"00001", "12345678Z", "2000", "A", "01", "PÉREZ LÓPEZ, ANA", {Mes("5000", "700")}, "300", "150"},
         {"00001", "12345678Z", "2001", "A", "01", "PÉREZ LÓPEZ, ANA", todoElAnio(Nomina), "1000", "62000"}});
    peticion.planesPensiones = "1.234,56";
    const std::vector<Hoja> hojas = imprime(Anexo::I, "00001", "00001", "12345678Z", "12345678Z");
    ASSERT_EQ(hojas.size(), 1u);
    const std::map<int, QString> esperadas = {
        {1, "12345678Z"},  {2, "PÉREZ LÓPEZ, ANA"},
        {3, "B12345674"},  {4, "Zapatería Bernal, S.L."},
        {5, "C/"},         {6, "Mayor"},
        {7, "12"},         {8, "A"},
        {9, "3º"},         {10, "B"},
        {11, "948123456"}, {12, "Pamplona"},
        {13, "Navarra"},   {14, "31001"},
        {15, "180000"},    {16, "1200000"},
        {20, "1.234,56"},  {21, "1300"},
        {22, "62150"},     {23, "2000"},
        {24, "700"},       {25, "5000"},
        {48, "Pamplona"},  {49, "31"},
        {50, "diciembre"}, {51, "2001"},
        {52, "Ana Ruiz"},
    };
    EXPECT_EQ(hojas[0], (Hoja{"Zapatería Bernal, S.L.", esperadas}));
    for (int i = 1; i <= 52; ++i) EXPECT_EQ(modelo->cajas().Text1(i), "") << "emptied after the run: " << i;
}

// Which boxes of annex I a record feeds, by its key, subkey and year of accrual.
TEST_F(RecorridoCertificados, AnnexIRoutesEachRecordByKeyAndYear) {
    const Mes especie("100", "10", "40", "4", "1");
    const struct {
        const char* anio;
        const char* clave;
        const char* subclave;
        std::map<int, QString> cajas; // amount boxes; none: no certificate
    } casos[] = {
        {"2001", "F", "00", {{15, "10"}, {16, "100"}, {17, "40"}, {18, "4"}, {19, "1"}}},
        {"2001", "L", "01", {{41, "100"}}},
        {"2001", "L", "02", {{42, "100"}}},
        {"2001", "K", "00", {{43, "10"}, {44, "100"}, {45, "40"}, {46, "4"}, {47, "1"}}},
        {"2001", "B", "00", {}},
        {"1999", "L", "01", {{26, "1999"}, {27, "10"}, {28, "100"}, {41, "100"}}},
        {"1997", "C", "00", {{32, "1997"}, {33, "10"}, {34, "100"}}},
        {"1996", "A", "00", {}},
        {"2002", "E", "00", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.anio << " " << c.clave << " " << c.subclave);
        perceptores({{"00001", "12345678Z", c.anio, c.clave, c.subclave, "PÉREZ", {especie}}});
        const auto hojas = importes(imprime(Anexo::I), 48);
        if (c.cajas.empty())
            EXPECT_TRUE(hojas.empty());
        else
            EXPECT_EQ(hojas, std::vector{c.cajas});
    }
}

// A year in use of the last century is that year, as every form of a year takes it: its own records feed the
// year's boxes and the year before's the arrears (the mend: "99" was taken as 2099, and the year's own
// records were passed over).
TEST_F(RecorridoCertificados, AYearOfTheLastCenturyIsItsOwn) {
    modulo().sesion.AnioTrabajo = "99";
    const Mes especie("100", "10", "40", "4", "1");
    perceptores({{"00001", "12345678Z", "1999", "F", "00", "PÉREZ", {especie}},
                 {"00001", "12345678Z", "1998", "C", "00", "PÉREZ", {especie}}});
    EXPECT_EQ(importes(imprime(Anexo::I), 48), (std::vector<std::map<int, QString>>{{{15, "10"},
                                                                                     {16, "100"},
                                                                                     {17, "40"},
                                                                                     {18, "4"},
                                                                                     {19, "1"},
                                                                                     {23, "1998"},
                                                                                     {24, "10"},
                                                                                     {25, "100"}}}));
}

TEST_F(RecorridoCertificados, AnnexesIIAndIIITakeTheirKeys) {
    const Mes especie("100", "10", "40", "4", "1");
    perceptores({{"00001", "11111111H", "2001", "H", "01", "AGRÍCOLA", {especie}},
                 {"00001", "22222222J", "2001", "H", "03", "FORESTAL", {especie}},
                 {"00001", "33333333P", "1990", "G", "00", "PROFESIONAL", {especie}},
                 {"00001", "44444444A", "2001", "I", "00", "ARTÍCULO 70", {especie}},
                 {"00001", "55555555K", "2001", "J", "00", "IMAGEN", {especie}}});
    EXPECT_EQ(importes(imprime(Anexo::II), 35),
              (std::vector<std::map<int, QString>>{
                  {{20, "10"}, {21, "100"}, {22, "40"}, {23, "4"}, {24, "1"}},
                  {{25, "10"}, {26, "100"}, {27, "40"}, {28, "4"}, {29, "1"}},
                  {{15, "10"}, {16, "100"}, {17, "40"}, {18, "4"}, {19, "1"}},
                  {{30, "10"}, {31, "100"}, {32, "40"}, {33, "4"}, {34, "1"}},
              }));
    const std::vector<Hoja> imagen = imprime(Anexo::III);
    EXPECT_EQ(importes(imagen, 19),
              (std::vector<std::map<int, QString>>{{{15, "10"}, {16, "100"}, {17, "5"}, {18, "40"}}}));
    ASSERT_EQ(imagen.size(), 1u);
    EXPECT_EQ(imagen[0].cajas.at(23), "Ana Ruiz");
}

// Kept as it stands: each record's sum is rounded as it is added, so two halves make 2.
TEST_F(RecorridoCertificados, EachRecordIsRoundedAsItIsAdded) {
    perceptores({{"00001", "12345678Z", "2001", "A", "01", "PÉREZ", {Mes("0,5")}},
                 {"00001", "12345678Z", "2001", "F", "01", "PÉREZ", {Mes("0,5")}}});
    EXPECT_EQ(importes(imprime(Anexo::I), 48), (std::vector<std::map<int, QString>>{{{16, "2"}}}));
}

// One certificate per payee number within a company, each with the signature; the ranges by text, the payee
// numbers in either case; the records after the ranges are read and print nothing.
TEST_F(RecorridoCertificados, ACertificateForEachPayeeOfEachCompanyInTheRanges) {
    perceptores({{"00001", "a1111111", "2001", "A", "01", "UNO", {Mes("10")}},
                 {"00001", "A2222222", "2001", "A", "01", "DOS", {Mes("20")}},
                 {"00001", "A2222222", "2001", "F", "01", "DOS", {Mes("5")}},
                 {"00001", "B3333333", "2001", "A", "01", "TRES", {Mes("30")}},
                 {"00001", "C4444444", "2001", "A", "01", "SIN IMPORTES", {}},
                 {"00003", "A2222222", "2001", "A", "01", "DOS", {Mes("40")}},
                 {"00005", "A2222222", "2001", "A", "01", "DOS", {Mes("50")}},
                 {"00009", "A2222222", "2001", "A", "01", "DOS", {Mes("90")}}});
    std::vector<std::pair<QString, QString>> vistas;
    for (Hoja& h : imprime(Anexo::I, "00001", "00005", "A0", "c9"))
        vistas.emplace_back(h.destinatario + " " + h.cajas[1] + " " + h.cajas[4],
                            h.cajas[16] + " " + h.cajas[52]);
    EXPECT_EQ(vistas, (std::vector<std::pair<QString, QString>>{
                          {"Zapatería Bernal, S.L. a1111111 Zapatería Bernal, S.L.", "10 Ana Ruiz"},
                          {"Zapatería Bernal, S.L. A2222222 Zapatería Bernal, S.L.", "25 Ana Ruiz"},
                          {"Zapatería Bernal, S.L. B3333333 Zapatería Bernal, S.L.", "30 Ana Ruiz"},
                          {"Almacenes Ruiz A2222222 Almacenes Ruiz", "40 Ana Ruiz"},
                          // A company the companies table lacks: named by its code, without a payer.
                          {"00005 A2222222 ", "50 Ana Ruiz"},
                      }));
}

// One company and one payee without records: nothing, and the next payee is not certified in its place.
TEST_F(RecorridoCertificados, APayeeWithoutRecordsGetsNoCertificate) {
    perceptores({{"00001", "B3333333", "2001", "A", "01", "TRES", {Mes("30")}}});
    peticion.planesPensiones = "5000";
    EXPECT_TRUE(imprime(Anexo::I, "00001", "00001", "A2222222", "A2222222").empty());
    EXPECT_TRUE(imprime(Anexo::I, "00003", "00007").empty());
}

// A failure on the way goes to the caller and leaves the layout empty for the next run.
TEST_F(RecorridoCertificados, AFailureLeavesTheLayoutEmpty) {
    perceptores({{"00001", "A1111111", "2001", "A", "01", "UNO", {Mes("10")}},
                 {"00001", "A2222222", "2001", "A", "01", "DOS", {Mes("20")}}});
    modelo = std::make_unique<ModeloCertificado>(Anexo::I);
    peticion.deEmpresa = "00001";
    peticion.aEmpresa = "00001";
    peticion.dePerceptor = "000000000000";
    peticion.aPerceptor = "zzzzzzzzzzzz";
    int hojas = 0;
    EXPECT_THROW(ImprimeCertificados(modulo(), peticion, modelo->cajas(),
                                     [&](const QString&) {
                                         if (++hojas == 2) rt::raise(482);
                                     }),
                 rt::Error);
    EXPECT_EQ(hojas, 2);
    for (int i = 1; i <= 52; ++i) EXPECT_EQ(modelo->cajas().Text1(i), "") << i;
}

} // namespace
} // namespace fiscarn::prueba
