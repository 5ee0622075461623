#include "taxforms/listados/listado_modelos.h"
#include "taxforms/listados/hojas_interiores.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"

#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"

#include <array>
#include <vector>

namespace listados {
namespace {

constexpr int AnchoImporte = 12;
constexpr int Vacia = -1; // a column the detail rows leave empty

// The records a listing takes: from the first at or after `valores` and `vacias` empty texts, while
// campo0, campo1, ... equal `valores`.
struct Seleccion {
    QStringList valores;
    int vacias = 0;
};

QString importe(double suma) {
    return general::FormateaImporte(AnchoImporte, suma, QStringLiteral("100 N"),
                                    general::ReglaRedondeo::Fiscal);
}

// The first record at or after the keys (a record whose key equals them is listed too); false when none.
bool busca(dao::Recordset& modelo, const Seleccion& seleccion) {
    std::vector<rt::Variant> claves;
    for (const QString& valor : seleccion.valores) claves.emplace_back(valor);
    for (int i = 0; i < seleccion.vacias; ++i) claves.emplace_back(QString());
    modelo.Seek(QStringLiteral(">="), claves);
    dao::DBEngine::Idle();
    return !modelo.NoMatch();
}

bool tomado(dao::Recordset& modelo, const Seleccion& seleccion) {
    if (modelo.Eof()) return false;
    for (int campo = 0; campo < int(seleccion.valores.size()); ++campo)
        if (CampoListado(modelo, campo) != seleccion.valores[campo]) return false;
    return true;
}

void siguiente(dao::Recordset& modelo) {
    modelo.MoveNext();
    dao::DBEngine::Idle();
}

// A row of the work table: column k from field k of the list.
void anadeFila(dao::Recordset& pendientes, const QStringList& columnas) {
    pendientes.AddNew();
    for (int k = 0; k < int(columnas.size()); ++k) pendientes.setValue(k, columnas[k]);
    pendientes.Update();
    dao::DBEngine::Idle();
}

QStringList columnasDe(dao::Recordset& registro, const std::vector<int>& fuentes) {
    QStringList columnas;
    for (int fuente : fuentes) columnas << (fuente == Vacia ? QString() : CampoListado(registro, fuente));
    return columnas;
}

// A listing with a totals row: the record's field of each column, the amount each record adds (with the
// text of `signo` put in front of it, when there is one), and the columns of the label and the total.
struct FilasSumadas {
    std::vector<int> fuentes;
    int importe = 0;
    int signo = Vacia;
    int etiqueta = 0;
    int total = 0;
};

bool sumaFilas(dao::Recordset& modelo, dao::Recordset& pendientes, const Seleccion& seleccion,
               const FilasSumadas& filas) {
    if (!busca(modelo, seleccion)) return false;
    double total = 0;
    for (; tomado(modelo, seleccion); siguiente(modelo)) {
        anadeFila(pendientes, columnasDe(modelo, filas.fuentes));
        const QString signo = filas.signo == Vacia ? QString() : CampoListado(modelo, filas.signo);
        total += general::ConvierteNumero(signo + CampoListado(modelo, filas.importe));
    }
    QStringList totales(int(filas.fuentes.size()), QString());
    totales[filas.etiqueta] = EtiquetaTotalModelos;
    totales[filas.total] = importe(total);
    anadeFila(pendientes, totales);
    return true;
}

bool copiaFilas(dao::Recordset& modelo, dao::Recordset& pendientes, const Seleccion& seleccion,
                const std::vector<int>& fuentes) {
    if (!busca(modelo, seleccion)) return false;
    bool alguna = false;
    for (; tomado(modelo, seleccion); siguiente(modelo)) {
        anadeFila(pendientes, columnasDe(modelo, fuentes));
        alguna = true;
    }
    return alguna;
}

// The month-range sums of `importes` amounts a month, month m's first in campo(importes × m + 9): NIF,
// year and name from campo2 to campo4, the sums from column 4; the totals row with "TOTAL:" in column 3.
bool sumaMeses(dao::Recordset& modelo, dao::Recordset& pendientes, const Seleccion& seleccion,
               const Meses& meses, fiscarn::EstadoFiscarn& estado, int importes) {
    const std::array<double*, 3> delRegistro{&estado.TotalImportes, &estado.TotalRetenciones,
                                             &estado.TotalValoracion};
    for (int i = 0; i < importes; ++i) *delRegistro[i] = 0;
    if (!busca(modelo, seleccion)) return false;
    std::array<double, 3> totales{};
    for (; tomado(modelo, seleccion); siguiente(modelo)) {
        for (int k = importes * meses.desde + 9; k <= importes * meses.hasta + 9; k += importes)
            for (int i = 0; i < importes; ++i)
                *delRegistro[i] += general::ConvierteNumero(CampoListado(modelo, k + i));
        QStringList fila = columnasDe(modelo, {2, 3, 4, Vacia});
        for (int i = 0; i < importes; ++i) fila << importe(*delRegistro[i]);
        anadeFila(pendientes, fila);
        for (int i = 0; i < importes; ++i) {
            totales[i] += *delRegistro[i];
            *delRegistro[i] = 0;
        }
    }
    QStringList fila{QString(), QString(), QString(), EtiquetaTotalModelos};
    for (int i = 0; i < importes; ++i) fila << importe(totales[i]);
    anadeFila(pendientes, fila);
    return true;
}

} // namespace

bool Suma349(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa,
             const QString& periodo, Importe349 importe) {
    return sumaFilas(modelo, pendientes, {{empresa, periodo}, 4},
                     {{1, 2, 3, 4, 6, 7, 8, 9, 10, 11}, 7, importe == Importe349::Base ? Vacia : 8, 4, 5});
}

bool Suma415(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa,
             const QString& clave) {
    return sumaFilas(modelo, pendientes, {{empresa, clave}, 1}, {{2, 3, Vacia, 9}, 9, Vacia, 2, 3});
}

bool Suma347MA01(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa,
                 const QString& clave) {
    return sumaFilas(modelo, pendientes, {{empresa, clave}, 2}, {{2, 4, Vacia, 10}, 10, Vacia, 2, 3});
}

bool Suma347MA02(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa) {
    return sumaFilas(modelo, pendientes, {{empresa}, 1}, {{1, 3, 2, 4}, 4, Vacia, 2, 3});
}

bool Copia193(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa,
              const QString& clave) {
    return copiaFilas(modelo, pendientes, {{empresa, clave}, 2}, {2, 14, 3, 16, 17, 18});
}

bool Copia194(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa) {
    return copiaFilas(modelo, pendientes, {{empresa}, 2}, {1, 2, 9, 10, 11});
}

bool Suma180(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa, const QString& clave,
             const Meses& meses, fiscarn::EstadoFiscarn& estado) {
    return sumaMeses(modelo, pendientes, {{empresa, clave}, 2}, meses, estado, 2);
}

bool Suma190para110(dao::Recordset& modelo, dao::Recordset& pendientes, const QString& empresa,
                    const QString& clave, const Meses& meses, fiscarn::EstadoFiscarn& estado) {
    return sumaMeses(modelo, pendientes, {{empresa, clave}, 2}, meses, estado, 3);
}

} // namespace listados
