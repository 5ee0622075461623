/*
 * Prints the texts of a fixed-layout page at positions taken from tables or given by the caller. A
 * layout method, called through formato, comes first, since the passes then read the position
 * tables. The first-page and grid passes go box by box through caja, the captions have their own
 * table, and the fixed prints take their text from the first page's window. Every Y is reduced by
 * the margin given to the constructor.
 */
#include "formprint/paginas/pasadas_fijas.h"

#include "contracts/impresion/posicion_etiqueta.h"

#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"

namespace tipral {
namespace {

using mudral::ControlContrato;
using mudral::Matriz;

constexpr int TypeMismatch = 13;
constexpr int ObjectVariableNotSet = 91;
constexpr int AtributoX = 1;
constexpr int AtributoY = 2;
constexpr int PrimeraFilaSegundoBloque = 10;

struct Posicion {
    double x;
    double y;
};

double numero(const QString& texto) {
    const std::optional<double> valor = rt::textToNumber(texto);
    if (!valor) rt::raise(TypeMismatch);
    return *valor;
}

// An X that is blank, zero or negative means the item has no place and its Y is not read. Past
// that test both texts must convert as whole numbers, or 13 is raised.
std::optional<Posicion> colocado(const MatrizTextos& tabla, int item) {
    const QString& x = tabla(item, AtributoX);
    if (rt::Val(x) <= 0) return std::nullopt;
    return Posicion{numero(x), numero(tabla(item, AtributoY))};
}

} // namespace

std::vector<int> filas(int desde, int hasta) {
    std::vector<int> todas;
    for (int fila = desde; fila <= hasta; ++fila) todas.push_back(fila);
    return todas;
}

PasadasFijas::PasadasFijas(printer::Printer& impresora, const TablasPosicion& tablas,
                           const PaginaFija& pagina, double margenSuperior)
    : prn_(impresora), tablas_(tablas), pagina_(pagina), margen_(margenSuperior) {}

void PasadasFijas::formato(int numero) {
    pagina_.formato(numero);
}

// Only the fixed prints need the first page; without one they raise 91.
const mudral::ModeloContrato& PasadasFijas::primera() const {
    if (!pagina_.primeraPagina) rt::raise(ObjectVariableNotSet);
    return *pagina_.primeraPagina;
}

void PasadasFijas::imprimeEn(double x, double y, const QString& texto) {
    prn_.setCurrentX(float(x));
    prn_.setCurrentY(float(y));
    prn_.Print({texto});
}

// `indice` picks the box and `item` the table row, which differ in a grid. The position is looked
// up first, so a box without one is never fetched. With Y 100, margin 12.7, h 17 and dy 4 the text
// prints at 108.3.
void PasadasFijas::caja(int indice, int item, double h, double dx, double dy) {
    const std::optional<Posicion> en = colocado(tablas_.MatrizPosiciones, item);
    if (!en) return;
    const ControlContrato c = mudral::elemento(pagina_.modelo, Matriz::Text1, indice);
    imprimeEn(en->x - mudral::corrimientoAlineacion(prn_, c.texto, c.alineacion) + dx,
              en->y - margen_ + h + dy, c.texto);
}

void PasadasFijas::primeraPagina(double dx, const std::function<double(int)>& dy) {
    const int cuantos = pagina_.modelo.Count(Matriz::Text1);
    for (int i = 1; i <= cuantos; ++i) caja(i, i, 0, dx, dy(i));
}

void PasadasFijas::primeraPagina(double dx, double dy) {
    primeraPagina(dx, [dy](int) { return dy; });
}

void PasadasFijas::rejilla(int columnas, const std::vector<int>& filasRejilla, double paso, bool salto,
                           double dx, double dy) {
    int base = 0;
    for (const int fila : filasRejilla) {
        // From row 10 on, the table rows after the tenth serve as the model row. With 7 columns
        // and a step of 8.5, row 12, column 3 is box 87, placed by item 13 and lowered 17. Row 10
        // must be in the list for the base to change.
        if (salto && fila == PrimeraFilaSegundoBloque) base = PrimeraFilaSegundoBloque;
        for (int columna = 1; columna <= columnas; ++columna)
            caja(columnas * fila + columna, base + columna, (fila - base) * paso, dx, dy);
    }
}

void PasadasFijas::cabeceras(double dx, double dy) {
    const int cuantas = pagina_.modelo.Count(Matriz::Cabe);
    for (int i = 0; i < cuantas; ++i) {
        // Captions count from 0 but their table rows from 1.
        const std::optional<Posicion> en = colocado(tablas_.MatrizCabeceras, i + 1);
        if (!en) continue;
        imprimeEn(en->x + dx, en->y - margen_ + dy, mudral::elemento(pagina_.modelo, Matriz::Cabe, i).texto);
    }
}

void PasadasFijas::fija(int indice, double x, double y) {
    const ControlContrato c = mudral::elemento(primera(), Matriz::Text1, indice);
    imprimeEn(x, y - margen_, c.texto);
}

// The shift is measured on this page's own box, while the text printed is the first page's.
void PasadasFijas::fijaAlineada(int indice, double x, double y) {
    const ControlContrato propio = mudral::elemento(pagina_.modelo, Matriz::Text1, indice);
    const double corrimiento = mudral::corrimientoAlineacion(prn_, propio.texto, propio.alineacion);
    const ControlContrato c = mudral::elemento(primera(), Matriz::Text1, indice);
    imprimeEn(x - corrimiento, y - margen_, c.texto);
}

} // namespace tipral
