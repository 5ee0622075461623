/*
 * Shows a table as a list of text lines and puts the table on the row of the line picked.
 * ConsultaContable builds one line per row with linea, hands them all to the caller's elige, and
 * buscaElegida cuts the key out of the text that comes back. Nothing but that text ties a line to
 * its row, so the column widths in linea and the cut positions in buscaElegida have to change
 * together.
 */
#include "employees/contables/consultas_contables.h"

#include "employees/listados/comprueba_contables.h"

#include "platform/dao/dao.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace obrant::contables {
namespace {

// A field in a column of its own width: cut, or filled with blanks.
QString columna(const QString& valor, int ancho) {
    return rt::LSet(valor, ancho);
}

// A Null date gives an empty text, so the row is still listed.
QString fecha(dao::Recordset& tabla, const char* campo) {
    const rt::Variant valor = tabla.value(QLatin1String(campo));
    return valor.isNull() ? QString() : rt::Format(valor, QStringLiteral("DD/MM/YY"));
}

QString linea(Consulta consulta, dao::Recordset& t) {
    switch (consulta) {
    case Consulta::Conceptos:
        // The name takes 35 characters and the blank one, so the code starts at 37, where
        // buscaElegida cuts it.
        return columna(listados::TextoContable(t, "campo1"), 35) + QLatin1Char(' ') +
               listados::TextoContable(t, "campo0");
    case Consulta::Ingresos: {
        // The description keeps its ten characters, so the number after it stands where the key is cut.
        const rt::Variant descripcion = t.value(QStringLiteral("campo7"));
        // The lines are all built before the list is shown, so one Null description ends the whole
        // lookup with error 94 and elige is not called.
        if (descripcion.isNull()) rt::raise(94);
        // 5 + 1 + 10 + 1 characters stand before campo1, which therefore starts at 18; the fields
        // after it are for reading only and can vary in length.
        return columna(listados::TextoContable(t, "campo0"), 5) + QLatin1Char(' ') +
               columna(descripcion.toString(), 10) + QLatin1Char(' ') + listados::TextoContable(t, "campo1") +
               QStringLiteral(" Fecha : ") + fecha(t, "campo4") + QStringLiteral(" Cliente Nº : ") +
               listados::TextoContable(t, "campo5");
    }
    case Consulta::ClientesCodigo:
        return columna(listados::TextoContable(t, "campo0"), 20) + QLatin1Char(' ') +
               listados::TextoContable(t, "campo1") + QStringLiteral("  ") +
               listados::TextoContable(t, "campo2");
    case Consulta::ClientesRazon:
        // 35 characters and 10 blanks put the code at 46, the same place as in the list by campo2,
        // so both share one search.
        return columna(listados::TextoContable(t, "campo1"), 35) + rt::Space(10) +
               listados::TextoContable(t, "campo0");
    case Consulta::ClientesNombre:
        return columna(listados::TextoContable(t, "campo2"), 35) + rt::Space(10) +
               listados::TextoContable(t, "campo0");
    case Consulta::ClientesClave:
        return columna(listados::TextoContable(t, "campo1"), 15) + QLatin1Char(' ') +
               listados::TextoContable(t, "campo5") + rt::Space(4) + listados::TextoContable(t, "campo4");
    case Consulta::ClientesFecha:
        return columna(fecha(t, "campo3"), 15) + QLatin1Char(' ') + listados::TextoContable(t, "campo4") +
               rt::Space(4) + listados::TextoContable(t, "campo5") + rt::Space(4) +
               listados::TextoContable(t, "campo1");
    }
    return {};
}

// What the list is of: its window reads "Consulta de " and this.
QString asunto(Consulta consulta) {
    switch (consulta) {
    case Consulta::Conceptos:
        return QStringLiteral("Conceptos");
    case Consulta::Ingresos:
        return QStringLiteral("Ingresos");
    default:
        return QStringLiteral("Clientes");
    }
}

// The search for the line chosen: the comparison and the keys cut out of it by position (from 1).
bool buscaElegida(Consulta consulta, dao::Recordset& t, const QString& elegida) {
    const auto corte = [&](int desde, int largo) { return rt::Mid(elegida, desde, largo); };
    const QString igual = QStringLiteral("=");
    const QString hasta = QStringLiteral("<=");
    switch (consulta) {
    case Consulta::Conceptos:
        return listados::Busca(t, igual, {corte(37, 5)});
    case Consulta::Ingresos:
        return listados::Busca(t, igual, {corte(1, 2), corte(18, 6)});
    case Consulta::ClientesCodigo:
        return listados::Busca(t, igual, {corte(1, 5)});
    case Consulta::ClientesRazon:
    case Consulta::ClientesNombre:
        return listados::Busca(t, igual, {corte(46, 5)});
    case Consulta::ClientesClave:
        // The first key goes as text here and as a number in the case below.
        return listados::Busca(t, hasta, {QStringLiteral("99"), corte(1, 5)});
    case Consulta::ClientesFecha:
        return listados::Busca(t, hasta, {99, corte(49, 5)});
    }
    return false;
}

} // namespace

bool ConsultaContable(store::Sesion& sesion, Consulta consulta, int ranura, const EligeLinea& elige) {
    dao::Recordset& tabla = sesion.tablaAbierta(ranura);
    // Leaves before MoveFirst, which fails in DAO on a table without records.
    if (tabla.RecordCount() == 0) return false;
    std::vector<rt::Variant> lineas;
    for (tabla.MoveFirst(); !tabla.Eof(); tabla.MoveNext()) lineas.emplace_back(linea(consulta, tabla));
    const QString elegida = elige(lineas, asunto(consulta));
    // The loop has left the table past its last row, with no current record.
    tabla.MoveFirst();
    return buscaElegida(consulta, tabla, elegida);
}

} // namespace obrant::contables
