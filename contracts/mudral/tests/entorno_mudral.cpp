#include "entorno_mudral.h"

#include "contracts/mudral/modelos_mudral.h"

#include "contracts/impr_contrato/modelo_ventana.h"
#include "contracts/impresion/estado_impr_contrato.h"
#include "contracts/impresion/impresora_contratos.h"
#include "store/schema/campos.h"
#include "testkit/session_fixture.h"

#include "platform/runtime/dates.h"

namespace mudral::prueba {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace C = campos::Centros;

EntornoMudral::EntornoMudral() {
    moduloMudral() = {};
    estado().RutaPrograma = programa.programFolder();
    estado().RutaDatos = programa.dataFolder();
    estado().AnioTrabajo = QStringLiteral("01");
    estado().FechaTrabajo = rt::DateSerial(2001, 3, 15);
    testkit::setCompany(estado(), {.codigo = "00001",
                                   .nombre = "Talleres Zubiri, S.L.",
                                   .anio = "01",
                                   .fecha = "15/03/01",
                                   .imputacion = {},
                                   .cambioEuro = "166,386"});
    tabla(ranuras::Empresas, {testkit::rowWith({{0, "00001"},
                                                {4, "B31000001"},
                                                {5, "Talleres Zubiri, S.L."},
                                                {6, "CL"},
                                                {7, "Mayor"},
                                                {8, "12"},
                                                {9, ""},
                                                {10, "2"},
                                                {11, "A"},
                                                {12, "31001"},
                                                {13, "Pamplona"}})});
    tabla(ranuras::EmpresasNom,
          {testkit::rowWith(
              {{0, "00001"}, {4, "Metalurgia"}, {5, "Ana Goñi Arrieta"}, {7, "15123456K"}, {8, "Gerente"}})});
    tabla(ranuras::Centros, {testkit::rowWith({{C::campo0, "001"},
                                               {C::campo1, "Taller"},
                                               {C::campo2, "Polígono Landaben, calle C 4"},
                                               {C::campo3, "Pamplona"},
                                               {C::campo4, "31012"},
                                               {C::campo7, "31"},
                                               {C::campo8, "1234567"},
                                               {C::campo9, "89"},
                                               {C::campo10, "31"},
                                               {C::campo11, "7654321"},
                                               {C::campo12, "12"},
                                               {C::campo13, "31"},
                                               {C::campo14, "1111111"},
                                               {C::campo15, "33"}})});
    tabla(ranuras::TrabajadoresFijo, {testkit::rowWith({{F::campo0, "00012"},
                                                        {F::campo1, "PEREZ"},
                                                        {F::campo2, "LOPEZ"},
                                                        {F::campo3, "JUAN"},
                                                        {F::campo5, "12345678Z"},
                                                        {F::campo6, "31"},
                                                        {F::campo7, "12345678"},
                                                        {F::campo8, "90"},
                                                        {F::campo9, "CL"},
                                                        {F::campo10, "Estafeta"},
                                                        {F::campo11, "3"},
                                                        {F::campo12, ""},
                                                        {F::campo13, "1"},
                                                        {F::campo14, "B"},
                                                        {F::campo19, rt::DateSerial(1970, 4, 15)}})});
    tabla(ranuras::TrabajadoresVar, {testkit::rowWith({{V::campo0, "00012"},
                                                       {V::campo1, "001"},
                                                       {V::campo19, "100"},
                                                       {V::campo48, "0"},
                                                       {V::campo49, "001"}}),
                                     testkit::rowWith({{V::campo0, "00012"},
                                                       {V::campo1, "002"},
                                                       {V::campo19, "100"},
                                                       {V::campo48, "0"},
                                                       {V::campo49, "001"}})});
    for (const ModelSpec* modelo : modelosMudral()) tabla(modelo->tabla, {});
}

EntornoMudral::~EntornoMudral() {
    // The tables go before their folder does.
    moduloMudral() = {};
}

void EntornoMudral::tabla(ranuras::Ranura ranura, const testkit::Rows& filas) {
    testkit::putTable(estado(), ranura, filas);
}

std::vector<QStringList> EntornoMudral::contratos(const ModelSpec& modelo) {
    dao::Recordset& t = *estado().tabla(modelo.tabla);
    t.setIndex(QStringLiteral("ICampo0_1_2"));
    return testkit::rowsOf(t, modelo.cajas, QStringLiteral("dd/mm/yy"));
}

std::unique_ptr<VentanaContrato> EntornoMudral::abre(const ModelSpec& modelo) {
    auto ventana = std::make_unique<VentanaContrato>(modelo, sesion, moduloMudral().imprContrato);
    ventana->Show();
    return ventana;
}

std::unique_ptr<VentanaContrato> EntornoMudral::abreConTrabajador(const ModelSpec& modelo) {
    auto ventana = abre(modelo);
    tecleaYDeja(*ventana, 1, "12");
    return ventana;
}

void tecleaYDeja(forms::Ventana& v, int caja, const QString& texto) {
    testkit::setBox(v, caja, texto);
    v.control(QStringLiteral("Text1"), caja + 1).SetFocus();
}

QStringList cajas(const forms::Ventana& v, int desde, int hasta) {
    QStringList textos;
    for (int i = desde; i <= hasta; ++i) textos << testkit::boxText(v, i);
    return textos;
}

bool enfocada(const forms::Ventana& v, int caja) {
    return v.ActiveControl() == &v.control(QStringLiteral("Text1"), caja);
}

QList<printer::RecordedPage> hojasImpresas(const forms::Ventana& v) {
    auto dispositivo = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn{dispositivo};
    EstadoImprContrato estado;
    estado.impresora = dispositivo;
    estado.indiceFuente = 0;
    QStringList errores;
    ImpresoraContratos impresora(
        prn, estado, [](const QString&) {}, [&](const rt::Error& error) { errores << error.what(); });
    const ModeloVentana modelo(v);
    EXPECT_TRUE(impresora.ImprimePagina(modelo));
    EXPECT_TRUE(impresora.SaltoPagina(modelo));
    prn.EndDoc();
    EXPECT_EQ(errores, QStringList());
    if (dispositivo->documents().size() != 1) return {};
    return dispositivo->documents()[0].pages;
}

QPointF impresoEn(const printer::RecordedPage& hoja, const QString& texto) {
    for (const printer::RecordedText& t : hoja.texts)
        if (t.text == texto) return QPointF(t.xMm(), t.yMm() + AjusteVerticalContratos);
    return QPointF(-1, -1);
}

} // namespace mudral::prueba
