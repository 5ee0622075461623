#include "formprint/paginas/modelos_fijos.h"

#include "formprint/paginas/etiquetas_buscadas.h"

#include <array>

namespace tipral {
namespace {

// The paper and the page kind of a block: the index of its layout method in a case's table.
enum Bloque { PrimeraSueltas, PrimeraContinuo, SiguienteSueltas, SiguienteContinuo };

Bloque bloque(bool primera, bool continuo) {
    if (primera) return continuo ? PrimeraContinuo : PrimeraSueltas;
    return continuo ? SiguienteContinuo : SiguienteSueltas;
}

struct Desplazamiento {
    double dx = 0;
    double dy = 0;
};

struct Fija {
    int miembro;
    double x;
    double y;
};

// --- Model 600: eleven administrations -------------------------------------------------------------------

// How a later page of model 600 prints: the grid of seven boxes a row and the captions, or one of the three
// administrations whose sheet is laid out otherwise.
enum class Siguiente600 { Rejilla, Andalucia, Castilla, Valenciana };

// A row of model 600's "Tipo de Impreso" list: the administration's text beside the layout it prints, so
// that the list and the printer read one table.
struct Caso600 {
    const char* administracion;
    std::array<int, 4> formatos; // by Bloque
    // First page on continuous paper; Comunidad de Madrid moves members 67 onwards further down.
    Desplazamiento primera;
    double dyDesde67;
    Siguiente600 siguiente;
    // The grid's row step on loose sheets and on continuous paper, and the shifts of the grid and of the
    // captions on continuous paper.
    double pasoSueltas;
    double pasoContinuo;
    Desplazamiento rejilla;
    Desplazamiento cabeceras;
};

using S = Siguiente600;
constexpr Caso600 Casos600[] = {
    {"Nacional", {10, 10, 9, 9}, {0, 3}, 3, S::Rejilla, 8.5, 8.5, {0, 0}, {0, 3}},
    {"Gobierno de Canarias", {4, 4, 4, 4}, {0, 4}, 4, S::Rejilla, 9.5, 9.5, {0, 4}, {0, 4}},
    {"Comunidad de Madrid", {11, 11, 11, 11}, {0, 3}, 9, S::Rejilla, 8.5, 8.5, {0, 3}, {0, 3}},
    {"Govern Balear", {12, 12, 12, 12}, {0, 0}, 0, S::Rejilla, 8.5, 8.5, {0, 0}, {0, 0}},
    {"Junta de Andalucia", {15, 15, 15, 15}, {0, 4}, 4, S::Andalucia, 17, 17, {0, 4}, {0, 0}},
    {"Junta de Castilla y León", {6, 6, 6, 6}, {0, 4}, 4, S::Castilla, 0, 0, {0, 4}, {0, 4}},
    {"Generalitat de Catalunya", {2, 7, 2, 7}, {0, 0}, 0, S::Rejilla, 8.5, 8.5, {0, 0}, {0, 0}},
    {"Generalitat Valenciana", {5, 5, 5, 5}, {3, 4}, 4, S::Valenciana, 8.5, 8.5, {2, 4}, {2, 4}},
    {"Xunta de Galicia", {3, 7, 3, 7}, {0, 0}, 0, S::Rejilla, 10, 8.5, {0, 0}, {0, 0}},
    {"Principado de Asturias", {13, 13, 2, 2}, {0, 0}, 0, S::Rejilla, 8.5, 8.5, {0, 0}, {0, 0}},
    {"Gobierno de La Rioja", {14, 14, 2, 2}, {0, 0}, 0, S::Rejilla, 8.5, 8.5, {0, 0}, {0, 0}},
};
constexpr int Andalucia = 4;
constexpr int PrimerMiembroMadridBajo = 67;
constexpr int Madrid = 2;
constexpr int ColumnasRejilla600 = 7;
// A later page's extra drop on continuous paper where the sheet is laid out otherwise.
constexpr double BajadaContinuo = 4;

constexpr Fija AndaluciaSueltas = {46, 20, 220};
constexpr Fija AndaluciaArriba[] = {{10, 10, 54}, {11, 60, 54}};
constexpr Fija AndaluciaAbajo[] = {{34, 21, 230}, {46, 155, 235}};
constexpr Fija ValencianaSueltas[] = {{1, 35, 20}, {4, 35, 31}, {8, 146, 19}, {7, 146, 28}};
constexpr Fija ValencianaContinuo[] = {{1, 37, 24}, {4, 37, 35}, {8, 148, 23}, {7, 148, 32}};

template <std::size_t N> void fijas(PasadasFijas& p, const Fija (&lista)[N], double bajada = 0) {
    for (const Fija& f : lista) p.fija(f.miembro, f.x, f.y + bajada);
}

void siguiente600(PasadasFijas& p, const Caso600& caso, bool continuo) {
    const auto en = [continuo](Desplazamiento d) { return continuo ? d : Desplazamiento{}; };
    const Desplazamiento rejilla = en(caso.rejilla);
    const Desplazamiento cabeceras = en(caso.cabeceras);
    switch (caso.siguiente) {
    case S::Rejilla:
        p.rejilla(ColumnasRejilla600, filas(0, 19), continuo ? caso.pasoContinuo : caso.pasoSueltas, true,
                  rejilla.dx, rejilla.dy);
        p.cabeceras(cabeceras.dx, cabeceras.dy);
        return;
    case S::Andalucia: {
        const double bajada = continuo ? BajadaContinuo : 0;
        fijas(p, AndaluciaArriba, bajada);
        std::vector<int> filasRejilla = filas(0, 2);
        for (const int fila : filas(10, 13)) filasRejilla.push_back(fila);
        p.rejilla(ColumnasRejilla600, filasRejilla, caso.pasoSueltas, true, rejilla.dx, rejilla.dy);
        fijas(p, AndaluciaAbajo, bajada);
        return;
    }
    case S::Castilla:
        for (const auto& [desde, hasta] : {std::pair{1, 42}, std::pair{71, 98}})
            for (int miembro = desde; miembro <= hasta; ++miembro)
                p.caja(miembro, miembro, 0, rejilla.dx, rejilla.dy);
        p.cabeceras(cabeceras.dx, cabeceras.dy);
        return;
    case S::Valenciana:
        if (continuo)
            fijas(p, ValencianaContinuo);
        else
            fijas(p, ValencianaSueltas);
        p.rejilla(ColumnasRejilla600, filas(0, 19), caso.pasoSueltas, true, rejilla.dx, rejilla.dy);
        p.cabeceras(cabeceras.dx, cabeceras.dy);
        return;
    }
}

void ImpresionModelo600(PasadasFijas& p, int fila, bool primera, bool continuo) {
    const Caso600& caso = Casos600[fila];
    p.formato(caso.formatos[bloque(primera, continuo)]);
    if (!primera) return siguiente600(p, caso, continuo);
    if (!continuo) {
        if (fila == Andalucia) p.fija(AndaluciaSueltas.miembro, AndaluciaSueltas.x, AndaluciaSueltas.y);
        return p.primeraPagina(0, 0);
    }
    p.primeraPagina(caso.primera.dx, [&caso, fila](int miembro) {
        return fila == Madrid && miembro >= PrimerMiembroMadridBajo ? caso.dyDesde67 : caso.primera.dy;
    });
}

// --- Models 610, 620, 650 and 651 ------------------------------------------------------------------------

// A row of the "Tipo de Impreso" list of models 610, 620, 650 and 651: the administration, and the dy of its
// first page on continuous paper (loose sheets shift nothing).
struct Fila6xx {
    const char* administracion;
    double dyContinuo;
};
constexpr Fila6xx Filas610[] = {{"Nacional", 3}, {"Comunidad de Madrid", 4}, {"Generalitat Valenciana", 4}};
constexpr Fila6xx Filas620[] = {
    {"Principado de Asturias", 3}, {"Comunidad de Madrid", 4}, {"Generalitat Valenciana", 4}};
constexpr Fila6xx Filas651[] = {{"Nacional", 3}, {"Comunidad de Madrid", 4}, {"Generalitat Valenciana", 3}};
constexpr Fila6xx Filas650[] = {{"Principado de Asturias", 3},
                                {"Comunidad de Madrid", 4},
                                {"Generalitat Valenciana", 4},
                                {"Gobierno de Canarias", 4}};

// A later page of model 610: eight boxes a row.
struct Siguiente610 {
    int formato;
    int ultimaFila;
    double paso;
    bool salto;
    double dyRejilla;
    double dyCabeceras;
};
constexpr int ColumnasRejilla610 = 8;
// By row, loose sheets then continuous paper.
constexpr Siguiente610 Siguientes610[][2] = {
    {{1, 19, 7, false, 0, 0}, {1, 20, 8.5, true, 0, 3}},
    {{2, 20, 8.5, false, 0, 0}, {2, 20, 8.5, true, 4, 4}},
    {{1, 20, 8.5, false, 0, 0}, {1, 20, 8.5, true, 4, 4}},
};
static_assert(std::size(Siguientes610) == std::size(Filas610));

// Model 650's fixed prints on loose sheets, by row, made before the first-page pass.
const std::vector<Fija> FijasSueltas650[] = {
    {},
    {{67, 190, 150}},
    {{67, 190, 140}},
    {{67, 190, 159}, {99, 90, 248}},
};
static_assert(std::size(FijasSueltas650) == std::size(Filas650));

// The first page of a model whose layout method is Formato<row + 1>, with the continuous-paper dy of its row.
template <std::size_t N>
void primeraSola(PasadasFijas& p, const Fila6xx (&filas)[N], int fila, bool continuo) {
    p.formato(fila + 1);
    p.primeraPagina(0, continuo ? filas[fila].dyContinuo : 0);
}

void ImpresionModelo610(PasadasFijas& p, int fila, bool primera, bool continuo) {
    if (primera) return primeraSola(p, Filas610, fila, continuo);
    const Siguiente610& caso = Siguientes610[fila][continuo ? 1 : 0];
    p.formato(caso.formato);
    p.rejilla(ColumnasRejilla610, filas(0, caso.ultimaFila), caso.paso, caso.salto, 0, caso.dyRejilla);
    p.cabeceras(0, caso.dyCabeceras);
}

// Models 620, 650 and 651 have a first page only.
void ImpresionModelo620(PasadasFijas& p, int fila, bool primera, bool continuo) {
    if (primera) primeraSola(p, Filas620, fila, continuo);
}

void ImpresionModelo651(PasadasFijas& p, int fila, bool primera, bool continuo) {
    if (primera) primeraSola(p, Filas651, fila, continuo);
}

void ImpresionModelo650(PasadasFijas& p, int fila, bool primera, bool continuo) {
    if (!primera) return;
    p.formato(fila + 1);
    if (!continuo)
        for (const Fija& f : FijasSueltas650[fila]) p.fijaAlineada(f.miembro, f.x, f.y);
    p.primeraPagina(0, continuo ? Filas650[fila].dyContinuo : 0);
}

// --- The five printers ------------------------------------------------------------------------------------

template <class Fila, std::size_t N> QStringList textos(const Fila (&filas)[N]) {
    QStringList lista;
    for (const Fila& f : filas) lista << QString::fromUtf8(f.administracion);
    return lista;
}

// Each model's printer beside its list's rows, row n of the list being the case n of the printer.
struct ModeloFijo {
    const char* numero;
    void (*imprime)(PasadasFijas& p, int fila, bool primera, bool continuo);
    QStringList administraciones;
};

const ModeloFijo* modeloFijo(const QString& numero) {
    static const ModeloFijo modelos[] = {
        {"600", ImpresionModelo600, textos(Casos600)}, {"610", ImpresionModelo610, textos(Filas610)},
        {"620", ImpresionModelo620, textos(Filas620)}, {"650", ImpresionModelo650, textos(Filas650)},
        {"651", ImpresionModelo651, textos(Filas651)},
    };
    for (const ModeloFijo& m : modelos)
        if (numero == QLatin1String(m.numero)) return &m;
    return nullptr;
}

} // namespace

QStringList AdministracionesModelo(const QString& modelo) {
    const ModeloFijo* fijo = modeloFijo(modelo);
    return fijo ? fijo->administraciones : QStringList();
}

bool ImpresionModeloFijo(const QString& modelo, printer::Printer& impresora, const TablasPosicion& tablas,
                         const PaginaFija& pagina, const EleccionFija& eleccion) {
    const ModeloFijo* fijo = modeloFijo(modelo);
    if (!fijo) return false;
    const bool primera = numeroPagina(pagina.modelo.Name()) == 1;
    PasadasFijas p(impresora, tablas, pagina, eleccion.margenSuperior);
    const int fila = eleccion.administracion.value_or(-1);
    if (fila >= 0 && fila < fijo->administraciones.size()) fijo->imprime(p, fila, primera, eleccion.continuo);
    return true;
}

} // namespace tipral
