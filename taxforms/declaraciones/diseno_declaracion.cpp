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
                                          .grupos = grupos(),
                                          .sumandos = sumandos(),
                                          .cajaTotal = 43,
                                          .formato = "100 N",
                                          .contextoAyuda = 44001,
                                          .escape = EscapeGraba::ConEjercicio,
                                          .laser = true,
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
        d.laser = false;
        return d;
    }();
    return diseno;
}

} // namespace fiscarn
