#include "payroll/impresion/impresora_nominas.h"

#include "payroll/parametrizacion/parametros_nomina.h"
#include "store/schema/campos.h"

#include "platform/runtime/numbers.h"

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace rendak {
namespace {

namespace N = campos::Nomina;
namespace P = parametros_nomina;

constexpr double AltoPagina = 290.5;
// The window's tags are the places on the official form; blank paper prints them this much higher.
constexpr double SubidaEtiquetas = 12.7;

struct Fijo {
    const char* texto;
    int x;
    int y;
};

const Fijo Textos[] = {
    {"RECIBI", 160, 228},
    {"Firma y sello de la Empresa", 35, 215},
    {"DETERMINACION DE LAS BASES DE COTIZACIÓN A LA SEG. SOCIAL Y DE LA BASE SUJETA A RETENCIÓN DEL IRPF", 17,
     248},
    {"1.Base de cotización por contingencias comunes", 17, 253},
    {"TOTAL:", 57, 272},
    {"Base Cotiz. por conting. profesionales(AT y EP):", 114, 253},
    {"Base horas extraordinarias:", 114, 258},
    {"Base I.R.P.F:", 114, 263},
};

struct Linea {
    int x1, y1, x2, y2;
};

// The boxes of the form: company, worker, body and bases, with their separators.
const Linea Lineas[] = {
    {14, 2, 98, 2},      {14, 2, 14, 27},      {98, 2, 98, 27},     {14, 27, 98, 27},     {102, 2, 202, 2},
    {102, 2, 102, 27},   {202, 2, 202, 27},    {102, 27, 202, 27},  {14, 35, 202, 35},    {14, 35, 14, 244},
    {202, 35, 202, 244}, {14, 244, 202, 244},  {98, 43, 98, 143},   {98, 155, 98, 204},   {14, 248, 202, 248},
    {14, 248, 14, 278},  {202, 248, 202, 278}, {14, 278, 202, 278}, {108, 256, 108, 276},
};

// A tag's position: the column in its characters 6 to 8, the line in 10 to 12.
double parteEtiqueta(const QString& tag, int desde) {
    return rt::textToNumber(tag.mid(desde, 3)).value_or(0);
}

// The form's accrual columns: the salary one left of the rule at 98 mm, the non-salary one right of it; each
// takes its lines 5 mm apart from the first line's, at the tags' height.
constexpr double ReglaColumnas = 98;
constexpr int PrimeraLinea = 65;
constexpr int Interlineado = 5;
struct Columna {
    int texto;
    int importe;
};
constexpr Columna Columnas[] = {{19, 94}, {104, 196}};

int columnaDe(double x) {
    return x < ReglaColumnas ? 0 : 1;
}

// A line of the accrual columns: its column and its number from the first line down.
using LineaDevengo = std::pair<int, int>;

// Where the sheet prints the accrual lines that the layout moves, by the text and amount boxes of their
// window lines. A row with a concept and a position goes in the column its position stands in (its text's,
// else its amount's), on that column's next line in the layout's order, so that a column holds as many
// concepts as the layout gives it. Every other window line (its row without a position, or without a
// concept) prints at its own place, and a moved row passes over a line such a window line fills.
using LugarDevengo = std::pair<double, double>;
std::map<int, LugarDevengo> lugaresDevengos(const LectorParametros& r, const ModeloNomina& modelo) {
    std::vector<std::pair<int, int>> movidas; // the text box of each moved row, with its column
    std::set<LineaDevengo> ocupadas;
    for (int fila = 0; fila < P::FilasDevengo; ++fila) {
        const int p = P::posicion(P::campoFila(fila));
        const int texto = N::campo23 + 3 * fila;
        std::optional<Punto> punto;
        if (!r.blanco(p, AnchoPosicion)) {
            punto = r.posicionConcepto(p);
            if (!punto) punto = r.posicion(p + AnchoConcepto);
        }
        if (punto) {
            movidas.emplace_back(texto, columnaDe(punto->x));
            continue;
        }
        for (const int caja : {texto, texto + 1}) {
            const CajaNomina* c = modelo.Text1(caja);
            if (!c || c->tag.trimmed().isEmpty() || c->texto.trimmed().isEmpty()) continue;
            const double y = parteEtiqueta(c->tag, 9);
            ocupadas.insert(
                {columnaDe(parteEtiqueta(c->tag, 5)), int(std::lround((y - PrimeraLinea) / Interlineado))});
        }
    }
    std::map<int, LugarDevengo> lugares;
    int siguiente[2] = {0, 0};
    for (const auto& [texto, c] : movidas) {
        int& linea = siguiente[c];
        while (ocupadas.count({c, linea})) ++linea;
        const double y = PrimeraLinea + Interlineado * linea++;
        lugares[texto] = {double(Columnas[c].texto), y};
        lugares[texto + 1] = {double(Columnas[c].importe), y};
    }
    return lugares;
}

} // namespace

void ImpresoraNominas::Blanco(const ModeloNomina& modelo) {
    // The lines come from the company's layout: without it the totals would stand without what makes them.
    const std::optional<LectorParametros> lector = parametros(ParametrosOficial);
    if (!lector) return;
    const std::map<int, LugarDevengo> devengos = lugaresDevengos(*lector, modelo);
    d_ = {rt::Val(ajustes_.oficial.horizontal.trimmed()), rt::Val(ajustes_.oficial.vertical.trimmed())};
    preparaPagina(AltoPagina);

    const auto enSuEtiqueta = [this](const CajaNomina& caja, const QString& texto) {
        imprime(parteEtiqueta(caja.tag, 5), parteEtiqueta(caja.tag, 9) - SubidaEtiquetas, texto,
                caja.alineacion);
    };
    const auto enSuLugar = [&](int i, const CajaNomina& caja, const QString& texto) {
        const auto lugar = devengos.find(i);
        if (lugar == devengos.end()) return enSuEtiqueta(caja, texto);
        imprime(lugar->second.first, lugar->second.second - SubidaEtiquetas, texto, caja.alineacion);
    };
    const auto rotulo = [&](const CajaNomina& caja) {
        if (caja.tag.trimmed().size() > 3 && !caja.texto.trimmed().isEmpty()) enSuEtiqueta(caja, caja.texto);
    };
    const bool pesetas = ajustes_.moneda == QLatin1String("P");

    for (int i = 4; i <= 49; ++i)
        if (const CajaNomina* caja = modelo.Label1(i)) rotulo(*caja);
    if (pesetas) rotulo(modelo.Label3());
    for (const Fijo& fijo : Textos) imprime(fijo.x, fijo.y, QString::fromUtf8(fijo.texto), 0);

    for (int i = N::campo4; i <= ModeloNomina::UltimaCaja; ++i) {
        // Field 141 shares its tag with field 179, which prints in its place.
        if (i == N::campo141) continue;
        const CajaNomina* caja = modelo.Text1(i);
        if (!caja || caja->tag.trimmed().isEmpty()) continue;
        const bool nombreCatalogo = !ajustes_.reducido && esTextoConcepto(i, *caja);
        enSuLugar(i, *caja, nombreCatalogo ? textoConcepto_(modelo.texto(i - 1)) : caja->texto);
    }
    if (pesetas) enSuEtiqueta(modelo.Text2(), modelo.Text2().texto);

    const double profesionales =
        valor(modelo, N::campo124) != 0 ? valor(modelo, N::campo124) : valor(modelo, N::campo127);
    imprime(74, 272, importe(valor(modelo, N::campo120) + valor(modelo, N::campo119)), 0);
    imprime(184, 253, numeroLlano(profesionales), 0);
    imprime(184, 258, importe(valor(modelo, N::campo133) + valor(modelo, N::campo130)), 0);
    imprime(184, 263, numeroLlano(valor(modelo, N::campo137)), 0);

    for (const Linea& l : Lineas)
        prn_.Line(float(l.x1 + d_.dx), float(l.y1 + d_.dy), float(l.x2 + d_.dx), float(l.y2 + d_.dy));
    prn_.NewPage();
}

} // namespace rendak
