/*
 * Prints a listing from tables of cells: a heading, a heading with its foot, or one body line per
 * call. Each method sets the font from the size text and picks the shift for the listing code and
 * the paper; imprimeCelda then turns the cell's texts into a position. The printer must already be
 * set up in millimetres, as nothing here does so. Cells take the fixed vertical adjustment, not
 * the one colocaHoja works out for contract sheets.
 */
#include "contracts/impresion/listado_impr_contrato.h"

#include "general/core/bas_general.h"

#include "platform/runtime/numbers.h"

#include <cmath>
#include <initializer_list>

namespace mudral {
namespace {

constexpr int TypeMismatch = 13;
constexpr float TamanoPorDefecto = 9;

// The header text's place on a page of continuous paper.
constexpr double XCabecera = 193;
// Comes out at 28 - 12.7 = 15.3 mm, as imprimeCelda takes the vertical adjustment off.
constexpr double YCabecera = 28;

// What a listing code moves on continuous paper, and whether its page shows the header text. The last row,
// without codes, takes every other code.
struct Desplazamiento {
    // Rows are tried in order and an empty list ends the search, so a row placed after the one
    // without codes would not be reached.
    std::initializer_list<const char*> codigos;
    int x;
    int y;
    bool cabecera = false;
};

// The tables are not interchangeable: "190" goes down 7 mm here, 4 with the foot and 6 in the
// body, while "415", listed in both heading tables, falls to the body table's last row and goes
// down 3.
const Desplazamiento Cabeceras[] = {
    {{"347", "415", "349_1", "349_2", "349_3", "349_4"}, 2, 0},
    {{"190"}, 0, 7},
    {{}, 0, 3, true},
};

const Desplazamiento CabecerasYPie[] = {
    {{"347_1"}, 1, 8},      {{"347_2"}, 1, 7}, {{"415", "349_1", "349_2", "349_3", "349_4"}, 2, 0},
    {{"190", "180"}, 0, 4}, {{}, 0, 3, true},
};

const Desplazamiento Cuerpos[] = {
    {{"347_1", "347_2"}, 1, 7},
    {{"349_1", "349_2", "349_3", "349_4"}, 2, 0},
    {{"190"}, 0, 6},
    {{"180"}, 0, 4},
    {{}, 0, 3},
};

// Loose sheets move nothing.
template <size_t N>
Desplazamiento desplazamiento(const Desplazamiento (&tabla)[N], const QString& codigo, bool papelContinuo) {
    // The header text is off in this result too, so it does not print on loose sheets.
    if (!papelContinuo) return {{}, 0, 0};
    for (const Desplazamiento& fila : tabla) {
        if (fila.codigos.size() == 0) return fila;
        for (const char* c : fila.codigos)
            if (codigo == QLatin1String(c)) return fila;
    }
    return {{}, 0, 0};
}

double numero(const QString& texto) {
    const std::optional<double> valor = rt::textToNumber(texto);
    // Text that is not a number stops the print here, before its cell is placed.
    if (!valor) rt::raise(TypeMismatch);
    return *valor;
}

bool numeraLineas(const QString& codigo) {
    return codigo == u"A2" || codigo == u"C2" || codigo == u"194A2";
}

void imprimeCelda(printer::Printer& prn, const CeldaListado& celda, double dx, double dy) {
    const double ancho = std::floor(prn.TextWidth(celda.texto));
    // The alignment is the share of the text's width, cut to whole units, that lies left of X.
    // With X 100 and a width of 40.7, a share of 1 starts the text at 60, 0.5 at 80 and 0 at 100.
    prn.setCurrentX(float(numero(celda.x) - ancho * rt::Val(celda.alineacion) + dx));
    prn.setCurrentY(float(numero(celda.y) - AjusteVerticalContratos + dy));
    prn.Print({celda.texto});
}

// The header text when the code's row shows it, then the page table's first `filas` rows.
void imprimeFilas(printer::Printer& prn, const Desplazamiento& d, const QList<CeldaListado>& pagina,
                  qsizetype filas, const QString& cabecera) {
    if (d.cabecera && !cabecera.isEmpty())
        imprimeCelda(prn, {QString::number(XCabecera), QString::number(YCabecera), cabecera, {}}, 0, 0);
    // A count of 0 or less prints no cell, which covers the -1 that ImprimeCab passes for an empty
    // page.
    for (qsizetype i = 0; i < filas; ++i) imprimeCelda(prn, pagina[i], d.x, d.y);
}

} // namespace

ListadoImprContrato::ListadoImprContrato(ImpresoraContratos& impresora, QString& tamanoFuente)
    : impresora_(impresora), prn_(impresora.impresora()), tamanoFuente_(tamanoFuente) {}

void ListadoImprContrato::fuente() {
    auto tamano = float(general::ConvierteNumero(tamanoFuente_));
    if (tamano == 0) {
        // The size text is rewritten as well, so later calls read 9 from it.
        tamanoFuente_ = QStringLiteral("9");
        tamano = TamanoPorDefecto;
    }
    impresora_.reponeFuente(tamano);
}

void ListadoImprContrato::ImprimeCab(const QString& codigo, const QList<CeldaListado>& pagina,
                                     const QString& cabecera) {
    fuente();
    const Desplazamiento d = desplazamiento(Cabeceras, codigo, impresora_.estado().papelContinuo);
    // The table's last row is left out here; ImprimeCabPie prints it with the rest and then ends
    // the page.
    imprimeFilas(prn_, d, pagina, pagina.size() - 1, cabecera);
}

void ListadoImprContrato::ImprimeCabPie(const QString& codigo, const QList<CeldaListado>& pagina,
                                        const QString& cabecera) {
    fuente();
    const Desplazamiento d = desplazamiento(CabecerasYPie, codigo, impresora_.estado().papelContinuo);
    imprimeFilas(prn_, d, pagina, pagina.size(), cabecera);
    prn_.NewPage();
}

void ListadoImprContrato::ImprimeCuerpo(int linea, float alto, const QString& codigo,
                                        QList<CeldaListado>& cuerpo, const EmpresaListado& empresa) {
    impresora_.atrapa([&] {
        fuente();
        const bool papelContinuo = impresora_.estado().papelContinuo;
        const Desplazamiento d = desplazamiento(Cuerpos, codigo, papelContinuo);
        // Lines count from 0, so the request for paper comes once per sheet's first line, before
        // any of its cells is drawn.
        if (!papelContinuo && linea == 0)
            impresora_.aviso(QStringLiteral("Introduzca Nueva Hoja\n%1\n%2 NIF: %3")
                                 .arg(empresa.nombre, empresa.codigo, empresa.nif));
        if (numeraLineas(codigo) && !cuerpo.isEmpty()) cuerpo[0].texto = QString::number(linea + 1);
        for (const CeldaListado& celda : cuerpo)
            imprimeCelda(prn_, celda, d.x, d.y + double(linea) * double(alto));
    });
}

} // namespace mudral
