/*
 * Supplies the steps for printing interior sheets from a listing's records: block geometry by
 * format code, filling and clearing the tables, the tests that close a sheet or recognise a
 * block's group, and the place of each item on paper. The group tests compare the record with a
 * key kept in column 4 of row 1, so that cell must be filled before they are asked. The format
 * code selects the behaviour in several separate places, which have to agree when a code is added
 * or changed.
 */
#include "taxforms/listados/hojas_interiores.h"

#include "taxforms/man190/man190.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"

#include "platform/dao/recordset.h"
#include "platform/runtime/numbers.h"

#include <cmath>
#include <map>

namespace listados {
namespace {

namespace M = campos::Man190;
constexpr int Texto = fiscarn::TablaHoja::Texto;
constexpr int Clave = fiscarn::TablaHoja::Clave;

} // namespace

rt::Variant ValorListado(dao::Recordset& registro, int n) {
    return registro.value(QStringLiteral("campo%1").arg(n));
}

QString CampoListado(dao::Recordset& registro, int n) {
    return general::QuitaNulo(ValorListado(registro, n));
}

std::optional<Bloque> BloqueDeFormato(const QString& formato, bool continuo) {
    static const std::map<QString, Bloque> bloques = {
        {"190", {59.3, 4, 33, 6}},   {"180", {25.3, 8, 9, 6}},    {"415", {8.5, 10, 8, 7}},
        {"347_1", {38, 5, 8, 5}},    {"347_2", {46.5, 5, 2, 0}},  {"349_1", {8.5, 20, 5, 6}},
        {"349_2", {8.5, 20, 4, 6}},  {"349_3", {8.5, 20, 8, 6}},  {"349_4", {8.5, 20, 7, 6}},
        {"A1", {42, 5, 24, 5}},      {"C1", {29.5, 7, 15, 5}},    {"A2", {21, 10, 7, 15}},
        {"C2", {21, 10, 6, 8}},      {"194A1", {42, 5, 18, 5}},   {"194A2", {21, 10, 6, 11}},
    };
    const auto b = bloques.find(formato);
    if (b == bloques.end()) return std::nullopt;
    // The entry is copied before its height changes, so the shared static table keeps the
    // single-sheet value for later calls.
    Bloque bloque = b->second;
    if (continuo && (formato == u"A1" || formato == u"194A1")) bloque.alto = 42.1;
    return bloque;
}

Sumas190 SumasAnuales190(dao::Recordset& perceptor) {
    Sumas190 sumas{};
    for (int mes = 1; mes <= 12; ++mes)
        for (int c = 0; c < int(sumas.size()); ++c)
            sumas[c] +=
                general::ConvierteNumero(general::QuitaNulo(perceptor.value(man190::CampoMes(mes, c))));
    return sumas;
}

void LlenaTabla190(dao::Recordset& perceptor, const Sumas190& sumas, fiscarn::TablaHoja& cuerpo) {
    const auto lee = [&](int campo) { return general::QuitaNulo(perceptor.value(campo)); };
    const bool representante = lee(M::campo79) == u"X";
    // Both NIF rows are written for every payee, one of them empty, so the NIF of the previous
    // payee cannot stay in the other box.
    cuerpo[1][Texto] = representante ? QString() : lee(M::campo1);
    cuerpo[2][Texto] = representante ? lee(M::campo1) : QString();
    // Rows 3 to 6 and 12 to 33, in the block's order.
    static constexpr int campos[] = {M::campo6,  M::campo80, M::campo3,  M::campo4,  M::campo2,  M::campo81,
                                     M::campo82, M::campo83, M::campo5,  M::campo84, M::campo85, M::campo92,
                                     M::campo93, M::campo94, M::campo95, M::campo86, M::campo87, M::campo88,
                                     M::campo89, M::campo90, M::campo91, M::campo96, M::campo97, M::campo98,
                                     M::campo99, M::campo100};
    int fila = 3;
    for (const int campo : campos) {
        cuerpo[fila][Texto] = lee(campo);
        // The row runs 3, 4, 5, 6 and then jumps to 12, which leaves rows 7 to 11 for the five
        // sums. The 26 fields thus end at row 33, and a field added to the list would need a
        // further row in the layout.
        fila = fila == 6 ? 12 : fila + 1;
    }
    for (int i = 0; i < int(sumas.size()); ++i) cuerpo[7 + i][Texto] = rt::CStr(sumas[i]);
}

bool HayDatosFilas(const fiscarn::TablaHoja& tabla, int inicio, int fin) {
    for (int fila = inicio; fila <= fin; ++fila)
        if (!tabla[fila][Texto].trimmed().isEmpty()) return true;
    return false;
}

void BorraTabla(fiscarn::TablaHoja& tabla, int inicio, int fin) {
    for (int fila = inicio; fila <= fin; ++fila) tabla[fila][Texto].clear(), tabla[fila][Clave].clear();
}

Margen MargenPapel(Pieza pieza, const QString& formato, bool continuo) {
    if (!continuo) return {};
    // The block codes carry a suffix, while the header alone is also tested against the plain
    // "347"; the two spellings are not interchangeable here.
    const bool es347 = formato == u"347_1" || formato == u"347_2";
    const bool es349 = formato.startsWith(u"349_");
    switch (pieza) {
    case Pieza::Cabecera:
        if (formato == u"347" || formato == u"415" || es349) return {2, 0};
        if (formato == u"190") return {0, 4};
        return {0, 3, true};
    case Pieza::CabeceraPie:
        if (es347) return {1, 5};
        if (formato == u"415" || es349) return {2, 6};
        if (formato == u"190" || formato == u"180") return {0, 4};
        return {0, 3, true};
    case Pieza::Cuerpo:
        if (es347) return {1, 5};
        if (es349) return {2, 6};
        if (formato == u"190" || formato == u"180") return {0, 4};
        return {0, 3};
    }
    return {};
}

QPointF PosicionItem(const std::array<QString, 6>& fila, double ancho, double bajada, const Margen& margen) {
    constexpr double MargenSuperior = 12.700000002;
    // Column 5 acts as a factor on the width: 1 moves the text left by its whole millimetres, 0
    // leaves it starting at column 1. With column 1 at 100, a width of 12.7 and no offset, x is
    // 88.
    const double x = general::ConvierteNumero(fila[1]) - std::trunc(ancho) * rt::Val(fila[5]) + margen.dx;
    // With column 2 at 50, a block 25.3 down the sheet and an offset of 4, y is about 66.6.
    const double y = general::ConvierteNumero(fila[2]) + bajada - MargenSuperior + margen.dy;
    return {x, y};
}

QString CuentaHojas(int filas, int porHoja) {
    // The remainder adds one sheet: 11 rows at 5 give 2 + 1, shown as "03". No rows give "00", a
    // count of 100 keeps its three digits, and `porHoja` must not be zero.
    const int hojas = filas / porHoja + (filas % porHoja != 0 ? 1 : 0);
    return QString::number(hojas).rightJustified(2, u'0');
}

bool NecesitaSaltoPagina(int linea, int ultima, const QString& formato, const QString& clave,
                         dao::Recordset& registro, const fiscarn::TablaHoja& cabecera) {
    // The full sheet is tested first, so in that case the record is not read at all.
    if (linea == ultima || CampoListado(registro, 0) != clave) return true;
    // Zero means that the format has no groups. The other numbers must name the same field that
    // LLenaCabecera writes into column 4 of the header's row 1.
    const int grupo = formato == u"A2" || formato == u"C2" ? 2 : formato == u"194A2" ? 1 : 0;
    return grupo != 0 && CampoListado(registro, grupo) != cabecera[1][Clave];
}

bool ComparaCabecera(const QString& formato, dao::Recordset& registro, const fiscarn::TablaHoja& cuerpo) {
    // These are the grouped codes of LlenaTabla, which stores this same field in the block's row
    // 1; if the two differed, a record would not be recognised as part of its own group.
    const int grupo = formato == u"A1" || formato == u"C1" ? 2 : formato == u"194A1" ? 1 : 0;
    return grupo != 0 && CampoListado(registro, grupo) == cuerpo[1][Clave];
}

} // namespace listados
