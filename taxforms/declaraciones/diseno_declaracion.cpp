#include "taxforms/declaraciones/diseno_declaracion.h"

#include "store/schema/ranuras.h"

namespace fiscarn {
namespace {

// The colours of the title bars, as the painter takes them (decimal &H00BBGGRR).
constexpr const char* Azul = "16711680";        // 0, 0, 255
constexpr const char* CianPalido = "16777152";  // 192, 255, 255
constexpr const char* Verde = "32768";          // 0, 128, 0
constexpr const char* VerdePalido = "12648384"; // 192, 255, 192

constexpr IndicesModelo Indices{
    .Negativa = 44, .Efectivo = 45, .Adeudo = 46, .ImporteI = 47, .CuentaAdeudo = 48, .CampoFecha = 53};

// Sections I to IV: work, professional activities, farming and prizes, each with its six boxes.
std::vector<GrupoClaves> grupos() {
    return {{"ABCDEF", {19, 20, 21, 22, 23, 24}},
            {"GIJ", {25, 26, 27, 28, 29, 30}},
            {"H", {31, 32, 33, 34, 35, 36}},
            {"K", {37, 38, 39, 40, 41, 42}}};
}

std::vector<BarraTitulo> barras() {
    return {{0, "Identificación (1)", Azul, CianPalido},
            {1, "Devengo (2)", Azul, CianPalido},
            {2, "Liquidación (3)", Verde, VerdePalido},
            {3, "Negativa(4)", Azul, CianPalido},
            {4, "Espacio Para la Administración", Azul, CianPalido},
            {5, "Ingreso (5)", Azul, CianPalido},
            {6, "Declarante (6)", Azul, CianPalido}};
}

// The withholdings and payments on account of the four sections, into box 43 (printed box 25).
std::vector<int> sumandos() {
    return {21, 24, 27, 30, 33, 36, 39, 42};
}

// Of each section's six boxes all but its two payee counts, and the total.
std::vector<int> conSigno() {
    return {20, 21, 23, 24, 26, 27, 29, 30, 32, 33, 35, 36, 38, 39, 41, 42, 43};
}

// The later layouts: the complementary return's deduction and result, the payment part before the
// signature, the negative and complementary marks after it.
constexpr IndicesModelo IndicesComplementaria{
    .Negativa = 54, .Efectivo = 44, .Adeudo = 45, .ImporteI = 43, .CuentaAdeudo = 46, .CampoFecha = 51};

// Their sections' amounts, the image rights' row of three boxes with one count, then the total and the
// result.
std::vector<int> conSignoComplementaria() {
    return {20, 21, 23, 24, 26, 27, 29, 30, 32, 33, 35, 36, 38, 39, 40, 42};
}

// Their sections: work; economic activities; prizes; image rights, whose cash and kind share a row (its
// payees are those paid in cash).
std::vector<GrupoClaves> gruposComplementaria() {
    return {{"ABCDEF", {19, 20, 21, 22, 23, 24}},
            {"GHI", {25, 26, 27, 28, 29, 30}},
            {"K", {31, 32, 33, 34, 35, 36}},
            {"J", {37, 38, 39, 0, 38, 39}}};
}

std::vector<BarraTitulo> barrasComplementaria(int desde) {
    return {{0, "Identificación (1)", Azul, CianPalido},    {desde, "Devengo (2)", Azul, CianPalido},
            {desde + 1, "Liquidación (3)", Verde, VerdePalido}, {desde + 2, "Ingreso (4)", Azul, CianPalido},
            {desde + 3, "Firma (7)", Azul, CianPalido},         {desde + 4, "Negativa (5)", Azul, CianPalido},
            {desde + 5, "Complementaria (6)", Azul, CianPalido}};
}

} // namespace

const DisenoDeclaracion& Modelo110() {
    static const DisenoDeclaracion diseno{.nombre = "M110Pa01",
                                          .layout = "m110pa01",
                                          .titulo = "Modelo 110",
                                          .periodicidad = "Trimestral",
                                          .tabla = ranuras::M110,
                                          .cajas = 55,
                                          .indices = Indices,
                                          .marcas = {44, 45, 46},
                                          .conSigno = conSigno(),
                                          .grupos = grupos(),
                                          .sumandos = sumandos(),
                                          .cajaTotal = 43,
                                          .cajaDeduccion = 0,
                                          .cajaResultado = 0,
                                          .formato = "100 N",
                                          .contextoAyuda = 44001,
                                          .escape = EscapeGraba::ConEjercicio,
                                          .imagenCuentas = 48,
                                          .ayudaBorrar = true,
                                          .avisoImpresora = nullptr,
                                          .avisoLaser = nullptr,
                                          .barras = barras()};
    return diseno;
}

// Return 111 is return 110 kept by month, in its own table.
const DisenoDeclaracion& Modelo111() {
    static const DisenoDeclaracion diseno = [] {
        DisenoDeclaracion d = Modelo110();
        d.nombre = "M111pa01";
        d.layout = "m111pa01";
        d.titulo = "Modelo 111";
        d.periodicidad = "Mensual";
        d.tabla = ranuras::M111;
        d.contextoAyuda = 12000;
        d.escape = EscapeGraba::EjercicioDistintoDeCero;
        return d;
    }();
    return diseno;
}

const DisenoDeclaracion& ModeloN110() {
    static const DisenoDeclaracion diseno{
        .nombre = "N110Pa01",
        .layout = "n110pa01",
        .titulo = "Modelo 110",
        .periodicidad = "Trimestral",
        .tabla = ranuras::N110,
        .cajas = 56,
        .indices = IndicesComplementaria,
        .marcas = {44, 45, 54, 55},
        .conSigno = conSignoComplementaria(),
        .grupos = gruposComplementaria(),
        .sumandos = {21, 24, 27, 30, 33, 36, 39},
        .cajaTotal = 40,
        .cajaDeduccion = 41,
        .cajaResultado = 42,
        .formato = "100 N",
        .contextoAyuda = 44001,
        .escape = EscapeGraba::ConEjercicio,
        .imagenCuentas = 48,
        .ayudaBorrar = false,
        .avisoImpresora =
            "Impresión del modelo 110 no disponible por falta de existencia en la Agencia Tributaria.",
        .avisoLaser =
            "Impresión del modelo 110 no disponible por falta de envio de PDF por la Agencia Tributaria.",
        .barras = barrasComplementaria(1)};
    return diseno;
}

const DisenoDeclaracion& ModeloN111() {
    static const DisenoDeclaracion diseno = [] {
        DisenoDeclaracion d = ModeloN110();
        d.nombre = "N111Pa01";
        d.layout = "n111pa01";
        d.titulo = "Modelo 111";
        d.periodicidad = "Mensual";
        d.tabla = ranuras::N111;
        d.avisoImpresora =
            "Impresión del modelo 111 no disponible por falta de existencia en la Agencia Tributaria.";
        d.avisoLaser = "Impresión del modelo 111 no disponible por falta de envio de PDF por la Agencia Tributaria.";
        return d;
    }();
    return diseno;
}

// Return 110 in euros: its amounts with two decimals, its sections typed (nothing is extracted).
const DisenoDeclaracion& ModeloE110() {
    static const DisenoDeclaracion diseno = [] {
        DisenoDeclaracion d = ModeloN110();
        d.nombre = "E110Pa01";
        d.layout = "e110pa01";
        d.titulo = "Modelo 110 en euros";
        d.tabla = ranuras::E110;
        d.grupos = {};
        d.formato = "112 N";
        d.imagenCuentas = 46;
        d.avisoImpresora = "Impresión del modelo 110 en Euros, no disponible por falta de existencia en la "
                           "Agencia Tributaria.";
        d.avisoLaser = "Impresión del modelo 110 en Euros, no disponible por falta de envio de PDF por la "
                       "Agencia Tributaria.";
        // The emblem stands in the place of the second strip.
        d.barras = barrasComplementaria(2);
        return d;
    }();
    return diseno;
}

} // namespace fiscarn
