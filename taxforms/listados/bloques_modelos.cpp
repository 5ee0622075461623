#include "taxforms/listados/bloques_modelos.h"

#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/listados/hojas_interiores.h"

#include "general/core/bas_general.h"

#include "platform/dao/recordset.h"
#include "platform/runtime/numbers.h"

#include <map>
#include <vector>

namespace listados {
namespace {

using fiscarn::TablaHoja;
constexpr int Texto = TablaHoja::Texto;
constexpr int Clave = TablaHoja::Clave;

// Where a cell's text comes from: a field by its number, or one of these.
enum Origen : int { Nada = -1, Vacio = -2, Importes = -3, Retenciones = -4 };

// A row's column 3 and column 4, each from its origin (Nada leaves the cell as it is).
struct Item {
    int fila;
    int texto;
    int clave = Nada;
};
using Items = std::vector<Item>;

// Rows `desde` to `hasta`, each from the field `desfase` numbers further on.
Items seguidos(int desde, int hasta, int desfase) {
    Items items;
    for (int fila = desde; fila <= hasta; ++fila) items.push_back({fila, fila + desfase});
    return items;
}

Items operator+(Items a, const Items& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The record's running totals of forms 193 and 194: twelve pairs of fields from `primero` on.
void sumaPares(dao::Recordset& registro, int primero, fiscarn::EstadoFiscarn& estado) {
    estado.TotalImportes = 0;
    estado.TotalRetenciones = 0;
    for (int par = 0; par < 12; ++par) {
        estado.TotalImportes += general::ConvierteNumero(CampoListado(registro, primero + 2 * par));
        estado.TotalRetenciones += general::ConvierteNumero(CampoListado(registro, primero + 2 * par + 1));
    }
}

// The running totals that the block shows.
struct Totales {
    double importes = 0;
    double retenciones = 0;
};

QString origen(int de, dao::Recordset& registro, const Totales& totales) {
    switch (de) {
    case Vacio: return {};
    case Importes: return rt::CStr(totales.importes);
    case Retenciones: return rt::CStr(totales.retenciones);
    default: return CampoListado(registro, de);
    }
}

void escribe(TablaHoja& tabla, const Items& items, dao::Recordset& registro, const Totales& totales = {}) {
    for (const Item& item : items) {
        if (item.texto != Nada) tabla[item.fila][Texto] = origen(item.texto, registro, totales);
        if (item.clave != Nada) tabla[item.fila][Clave] = origen(item.clave, registro, totales);
    }
}

// The formats that write fixed rows, after their own first rows where they have them.
const std::map<QString, Items>& filasFijas() {
    static const std::map<QString, Items> filas = {
        {"180", {{3, 4}, {4, 9}, {5, 1}, {6, Importes}, {7, 35}, {8, Retenciones}}},
        {"415", seguidos(1, 8, 1)},
        {"347_1", {{3, 4}, {4, 5}, {5, 1}, {6, 10}, {7, 11}}},
        {"349_1", {{1, 3}, {2, 4}, {3, 6}, {4, 7}, {5, 11}}},
        {"349_2", {{1, 3}, {2, 4}, {3, 6}, {4, 7}}},
        {"349_3", Items{{1, 3}, {2, 4}, {3, 6}} + seguidos(4, 8, 3)},
        {"349_4", Items{{1, 3}, {2, 4}, {3, 6}} + seguidos(4, 7, 3)},
        {"A2", {{1, Vacio}, {2, 14, Importes}, {3, 15, Retenciones}, {4, 3}, {5, 16}, {6, 17}, {7, 18}}},
        {"C2", {{1, Vacio}, {2, 15, Importes}, {3, 3, Retenciones}, {4, 16}, {5, 17}, {6, 18}}},
        {"194A2", {{1, Vacio}, {2, 12, Importes}, {3, 2, Retenciones}, {4, 9}, {5, 10}, {6, 11}}},
    };
    return filas;
}

// A grouped format: the field of its key, the rows whose text says the first part is taken, and the parts.
struct Agrupado {
    int clave;
    int ultimaPrimera;
    Items primera;
    Items segunda;
};
const std::map<QString, Agrupado>& agrupados() {
    static const std::map<QString, Agrupado> formatos = {
        {"A1",
         {2, 12,
          seguidos(1, 7, 3) + Items{{9, Importes}, {10, 12}, {11, Retenciones}, {12, 13}, {13, 14}, {14, 15},
                                    {15, 3}, {16, 16}, {17, 17}, {18, 18}},
          {{19, 14}, {20, 15}, {21, 3}, {22, 16}, {23, 17}, {24, 18}}}},
        {"C1",
         {2, 5,
          {{1, Importes}, {2, 13}, {3, Retenciones}, {4, 4}, {5, 15}, {6, 15, Importes}, {7, 3, Retenciones},
           {8, 16}, {9, 17}, {10, 18}},
          {{11, 15}, {12, 3}, {13, 16}, {14, 17}, {15, 18}}}},
        {"194A1",
         {1, 12,
          seguidos(1, 5, 2) + Items{{6, Importes}, {7, 8}, {8, Retenciones}, {9, 12}, {10, 2},
                                    {11, 9, Importes}, {12, 10, Retenciones}, {13, 11}},
          {{14, 12}, {15, 2}, {16, 9}, {17, 10}, {18, 11}}}},
    };
    return formatos;
}

// The first field of the amount pairs of a format of forms 193 ("A1", "C1", "A2", "C2") and 194; 0 for
// the others.
int primerPar(const QString& formato) {
    if (formato == u"A1" || formato == u"C1" || formato == u"A2" || formato == u"C2") return 19;
    if (formato == u"194A1" || formato == u"194A2") return 13;
    return 0;
}

// The NIF of forms 180 and 347 in its first or its second row by a mark field: the second when `segunda`.
void dosCasillas(TablaHoja& cuerpo, dao::Recordset& registro, bool segunda) {
    const QString nif = CampoListado(registro, 2);
    cuerpo[1][Texto] = segunda ? QString() : nif;
    cuerpo[2][Texto] = segunda ? nif : QString();
}

// Whether a mark field puts form 347's NIF into the second row: "X", or no value.
bool segunda347(dao::Recordset& registro, int n) {
    const rt::Variant valor = ValorListado(registro, n);
    return valor.isNull() || valor.toString() == u"X";
}

} // namespace

void LlenaTabla(const QString& formato, dao::Recordset& registro, fiscarn::EstadoFiscarn& estado) {
    TablaHoja& cuerpo = estado.TablaCuerpo;
    const auto totales = [&] { return Totales{estado.TotalImportes, estado.TotalRetenciones}; };
    if (const auto grupo = agrupados().find(formato); grupo != agrupados().end()) {
        const Agrupado& g = grupo->second;
        cuerpo[1][Clave] = CampoListado(registro, g.clave);
        if (HayDatosFilas(cuerpo, 1, g.ultimaPrimera)) return escribe(cuerpo, g.segunda, registro);
        sumaPares(registro, primerPar(formato), estado);
        return escribe(cuerpo, g.primera, registro, totales());
    }
    if (const int par = primerPar(formato)) sumaPares(registro, par, estado);
    if (formato == u"180") {
        // Field 10 empty puts the NIF into the first row; any text, or no value, into the second.
        const rt::Variant representante = ValorListado(registro, 10);
        dosCasillas(cuerpo, registro, representante.isNull() || !representante.toString().isEmpty());
        const QString devengo = CampoListado(registro, 3);
        cuerpo[9][Texto] = devengo == fiscarn::EjercicioEnUso(estado.sesion) ? QString() : devengo;
    } else if (formato == u"347_1") {
        dosCasillas(cuerpo, registro, segunda347(registro, 12));
        if (CampoListado(registro, 3) == u"S") cuerpo[8][Texto] = QStringLiteral("X");
    } else if (formato == u"347_2") {
        dosCasillas(cuerpo, registro, segunda347(registro, 14));
        for (int fila = 3; fila < cuerpo.size(); ++fila) cuerpo[fila][Texto] = CampoListado(registro, fila);
    }
    if (const auto filas = filasFijas().find(formato); filas != filasFijas().end())
        escribe(cuerpo, filas->second, registro, totales());
}

void LLenaCabecera(const QString& formato, dao::Recordset& registro, fiscarn::TablaHoja& cabecera) {
    static const std::map<QString, Items> items = {
        {"A2", Items{{1, Nada, 2}} + seguidos(4, 11, 0) + Items{{12, Vacio}, {13, 12}, {14, Vacio}, {15, 13}}},
        {"C2", {{1, Nada, 2}, {5, 13}, {7, 4}, {8, 15}}},
        {"194A2", Items{{1, Nada, 1}} + seguidos(4, 7, -1) + Items{{8, Vacio}, {9, 8}, {10, Vacio}, {11, 7}}},
    };
    const auto formatoItems = items.find(formato);
    if (formatoItems == items.end()) return;
    escribe(cabecera, formatoItems->second, registro);
}

void AcumulaEnCabecera(const QString& formato, const fiscarn::TablaHoja& cuerpo, fiscarn::TablaHoja& cabecera) {
    // A header item takes its own value plus the amounts of the block's cells, or only their amount when it
    // is set; `juntas` reads the cells' texts joined, in the order given, as one amount.
    struct Celda {
        int fila, columna = Texto;
    };
    struct Total {
        int item;
        std::vector<Celda> celdas;
        bool fija = false;
        bool juntas = false;
    };
    static const std::map<QString, std::vector<Total>> totales = {
        {"190", {{5, {{7}, {9}}}, {6, {{8}, {10}}}}},
        {"180", {{5, {{6}}}, {6, {{8}}}}},
        {"415", {{7, {{8}}}}},
        {"347_1", {{5, {{6}}}}},
        {"349_1", {{6, {{4}}}}},
        {"349_2", {{6, {{4}}}}},
        {"349_3", {{6, {{5}, {4}}, false, true}}},
        {"349_4", {{6, {{5}, {4}}, false, true}}},
        {"A1", {{4, {{9}}}, {5, {{11}}}}},
        {"C1", {{4, {{6, Clave}}}, {5, {{7, Clave}}}}},
        {"194A1", {{4, {{11, Clave}}}, {5, {{12, Clave}}}}},
        {"A2", {{12, {{2, Clave}}, true}, {14, {{3, Clave}}, true}}},
        {"C2", {{4, {{2, Clave}}, true}, {6, {{3, Clave}}, true}}},
        {"194A2", {{8, {{2, Clave}}, true}, {10, {{3, Clave}}, true}}},
    };
    const auto formatoTotales = totales.find(formato);
    if (formatoTotales == totales.end()) return;
    for (const Total& total : formatoTotales->second) {
        double suma = total.fija ? 0 : general::ConvierteNumero(cabecera[total.item][Texto]);
        QString juntas;
        for (const Celda& celda : total.celdas) {
            const QString& texto = cuerpo[celda.fila][celda.columna];
            if (total.juntas) juntas += texto;
            else suma += general::ConvierteNumero(texto);
        }
        if (total.juntas) suma += general::ConvierteNumero(juntas);
        cabecera[total.item][Texto] = rt::CStr(suma);
    }
}

} // namespace listados
