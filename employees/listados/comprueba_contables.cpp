/*
 * Checks the criteria fields of the accounting listings and of the contracts of model 09.
 * CompruebaContable hands the field just left to its mode's function, which brings the text to its
 * stored form, seeks it and completes, keeps or empties the field. BuscaDatosModo reads the row
 * that the check left current, so it must run after a successful seek and before that table is
 * moved. CompletaContableAlPulsar fills fields from a key press, and the model 09 check calls it
 * too for an empty field. The tables are recordsets taken from the session, so a check that picks
 * another index puts the common one back.
 */
#include "employees/listados/comprueba_contables.h"

#include "employees/listados/listado.h"

#include "store/schema/campos.h"

#include "general/core/bas_general.h"

#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace obrant::listados {
namespace {

using general::TextoCampo;
namespace Contratos = campos::CON090200;

// The index that the checks put back after seeking on another one. Movement numbers and contracts
// are also sought on it.
const QString kIndiceComun = QStringLiteral("Icampo0_1");

// Brings a typed code to the width of the stored one. Under "00000;; " the text "12" gives
// "00012", while an empty text or a zero gives a blank, which Criterios::vacio counts as empty.
QString codigoContable(const QString& campo, const char* mascara) {
    return rt::Format(rt::Val(campo), QLatin1String(mascara));
}

// What a seek that finds nothing leaves: the field and its name emptied, and the focus back on the field.
Aviso vuelve(Criterios& c, int indice) {
    // No message goes with the focus: the emptied field is the only sign to the user that nothing
    // was found.
    c.limpia(indice);
    return {QString(), indice};
}

// An empty field is left alone here, since CompletaContableAlPulsar is what fills it with the
// first or last concept. A code not found empties the row but lets the focus go on, unlike vuelve.
Aviso conceptos(store::Sesion& sesion, int indice, Criterios& c) {
    dao::Recordset& tabla = sesion.tablaAbierta(ConceptosContables);
    if (c.vacio(indice) || tabla.RecordCount() == 0) return {};
    c[indice] = codigoContable(c[indice], "00000;; ");
    if (Busca(tabla, QStringLiteral("="), {c[indice]})) {
        c[indice] = TextoContable(tabla, "campo0");
        c[indice + 1] = TextoContable(tabla, "campo1");
    } else {
        c.limpia(indice);
    }
    return {};
}

// By code, the client is sought on an index; by either name, the whole table is walked and the
// code goes beside the name. Nothing happens while the recordset that the relation calls for has
// not been opened.
Aviso clientes(store::Sesion& sesion, int indice, Criterios& c, const ContextoContable& x) {
    // By trade name the names and their codes are those of the trade-name table, else of the clients.
    dao::Recordset* rs = x.relacion == 2 ? x.RsComerciales.get() : x.RsClientes.get();
    if (c.vacio(indice) || !rs || rs->RecordCount() == 0) return {};
    if (x.relacion == 0) {
        c[indice] = codigoContable(c[indice], "00000;; ");
        rs->setIndex(QStringLiteral("Icampo0"));
        // The from-field accepts the first code at or above the one typed, the to-field only the
        // exact code.
        if (!Busca(*rs, indice == 1 ? QStringLiteral(">=") : QStringLiteral("="), {c[indice]}))
            return vuelve(c, indice);
        BuscaDatosModo(sesion, Modo::Mclima01, indice, c, x);
        return {};
    }
    // By company name or trade name: the last client of that name.
    const char* nombre = x.relacion == 1 ? "campo1" : "campo2";
    // The comparison ignores case and the blanks round the typed text. With no match, both fields
    // stay as they were.
    const QString buscado = c[indice].trimmed();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        if (TextoContable(*rs, nombre).compare(buscado, Qt::CaseInsensitive) == 0)
            c[indice + 1] = TextoContable(*rs, "campo0");
    return {};
}

// What a field means depends on the relation: with 2, a movement number; with 0, a client in
// fields 1 and 3; with 1, a client in field 1 and dates in fields 3 and 5. CriterioNumerico
// repeats this split and has to change with it.
Aviso saldos(store::Sesion& sesion, int indice, Criterios& c, const ContextoContable& x) {
    if (x.relacion == 2) {
        dao::Recordset& movimientos = sesion.tablaAbierta(MovimientosSaldos);
        if (c.vacio(indice) || movimientos.RecordCount() == 0) return {};
        c[indice] = codigoContable(c[indice], "00000;; ");
        // The walk stops on the first movement with that number, and that row must stay current
        // because BuscaDatosModo reads the number and text from it.
        for (movimientos.MoveFirst(); !movimientos.Eof(); movimientos.MoveNext())
            if (TextoContable(movimientos, "campo1") == c[indice]) {
                BuscaDatosModo(sesion, Modo::MSaldos, indice, c, x);
                return {};
            }
        c.limpia(indice);
        return {};
    }
    if (indice == 1 || (x.relacion == 0 && indice == 3)) {
        c[indice] = codigoContable(c[indice], "00000;; ");
        dao::Recordset& clientes = sesion.tablaAbierta(ClientesContables);
        const bool blanco = c.vacio(indice);
        // An empty from-field seeks from the empty key and so takes the first client; an empty
        // to-field seeks down from 99999 and takes the last. The nearest client also counts: with
        // clients 00010 and 00020, a from-value of 7 becomes 00010 and a to-value of 15 also
        // becomes 00010.
        const bool hallado = indice == 1 ? Busca(clientes, QStringLiteral(">="), {blanco ? QString() : c[1]})
                                         : Busca(clientes, QStringLiteral("<="),
                                                 {blanco ? QStringLiteral("99999") : c[indice]});
        if (hallado)
            BuscaDatosModo(sesion, Modo::MSaldos, indice, c, x);
        else
            c.limpia(indice);
        return {};
    }
    if (x.relacion != 1 || (indice != 3 && indice != 5)) return {};
    // The date is checked and written back before the table is looked at, so it is normalised even
    // when there are no movements.
    c[indice] = x.validaFecha(c[indice], indice);
    dao::Recordset& movimientos = sesion.tablaAbierta(MovimientosSaldos);
    if (movimientos.RecordCount() == 0) return {};
    movimientos.setIndex(QStringLiteral("Icampo4_3"));
    const bool blanco = c.vacio(indice);
    // The key is the client of field 1 followed by the date. An empty from-date becomes the lowest
    // key, an empty to-date the last day of the company's year.
    const bool hallado =
        indice == 3 ? Busca(movimientos, QStringLiteral(">="), {c[1], blanco ? QString() : c[3]})
                    : Busca(movimientos, QStringLiteral("<="),
                            {c[1], blanco ? QStringLiteral("31/12/") + sesion.empresa().anio : c[5]});
    // A seek by >= or <= can stop on a row of another caller. Such a row completes nothing, and
    // the field keeps the date as validaFecha returned it.
    if (!hallado)
        c.limpia(indice);
    else if (TextoContable(movimientos, "campo0") == x.codigoLlamador)
        BuscaDatosModo(sesion, Modo::MSaldos, indice, c, x);
    // The index goes back only after BuscaDatosModo has read the row found on the date index.
    movimientos.setIndex(kIndiceComun);
    return {};
}

// Seeks the caller's first invoice from the from-date or last invoice up to the to-date, and shows
// that invoice's date, client and total. The field ends up with the date of the invoice found,
// which may differ from the one typed.
Aviso ingresos(store::Sesion& sesion, int indice, Criterios& c, const ContextoContable& x) {
    c[indice] = x.validaFecha(c[indice], indice);
    dao::Recordset& facturas = sesion.tablaAbierta(FacturasIngresos);
    if (facturas.RecordCount() == 0) return {};
    facturas.setIndex(QStringLiteral("Icampo0_4_2_3"));
    const bool blanco = c.vacio(indice);
    // The key has four parts, as the index does. The last two are empty in the from-key and high
    // in the to-key, so that invoices of the limit dates themselves fall inside the range.
    const bool hallado =
        indice == 1
            ? Busca(facturas, QStringLiteral(">="), {x.codigoLlamador, c[1], QString(), QString()})
            : Busca(facturas, QStringLiteral("<="),
                    {x.codigoLlamador, blanco ? QStringLiteral("31/12/") + sesion.empresa().anio : c[3],
                     QStringLiteral("ZZZ"), QStringLiteral("999999")});
    Aviso aviso;
    // Found, but under another caller's code, the row is ignored: the checked date stays and there
    // is no notice.
    if (!hallado)
        aviso = vuelve(c, indice);
    else if (TextoContable(facturas, "campo0") == x.codigoLlamador)
        BuscaDatosModo(sesion, Modo::MIngMa01, indice, c, x);
    facturas.setIndex(kIndiceComun);
    return aviso;
}

// The early returns come before an index is chosen, so they have none to put back; from setIndex
// on, each path must reach the end of the function.
Aviso movimientos(store::Sesion& sesion, int indice, Criterios& c, const ContextoContable& x) {
    dao::Recordset& tabla = sesion.tablaAbierta(MovimientosProveedores);
    Aviso aviso;
    if (x.relacion == 1) {
        c[indice] = codigoContable(c[indice], "000000;; ");
        if (tabla.RecordCount() == 0) return {};
        tabla.setIndex(kIndiceComun);
        // An empty to-field seeks down from 999999, the highest six-digit number, and so reaches
        // the caller's last movement. A typed 45 is sought as 000045.
        const bool hallado =
            indice == 1 ? Busca(tabla, QStringLiteral(">="), {x.codigoLlamador, c[1]})
                        : Busca(tabla, QStringLiteral("<="),
                                {x.codigoLlamador, c.vacio(indice) ? QStringLiteral("999999") : c[indice]});
        if (!hallado) {
            aviso = vuelve(c, indice);
        } else if (TextoContable(tabla, "campo0") == x.codigoLlamador) {
            // The number found replaces the typed one, since the seek may have stopped on a
            // neighbour.
            c[indice] = TextoContable(tabla, "campo1");
            c[indice + 1] = TextoContable(tabla, "campo6");
        }
    } else if (x.relacion == 2) {
        // Both fields are sought from the from-date: what the to-date would be compared with is not known.
        c[indice] = x.validaFecha(general::QuitaBarrasFecha(c[indice]), indice);
        if (tabla.RecordCount() == 0) return {};
        tabla.setIndex(QStringLiteral("Icampo0_4_2_3"));
        // A row found writes nothing: the field keeps the checked date.
        if (!Busca(tabla, QStringLiteral(">="), {x.codigoLlamador, c[1], QString(), QString()}))
            aviso = vuelve(c, indice);
    } else {
        return {};
    }
    tabla.setIndex(kIndiceComun);
    return aviso;
}

Aviso fichaImportes(store::Sesion& sesion, int indice, Criterios& c, const ContextoContable& x) {
    if (indice == 1) {
        dao::Recordset& clientes = sesion.tablaAbierta(ClientesContables);
        if (clientes.RecordCount() == 0) return {};
        // A seek that finds nothing leaves the field unchanged, so the range that
        // CompletaContableAlPulsar writes there, such as 00001/00450, is not wiped when the field
        // is left.
        if (Busca(clientes, QStringLiteral("="), {rt::Format(c[1], QStringLiteral("00000"))})) {
            c[1] = TextoContable(clientes, "campo0");
            c[2] = TextoContable(clientes, "campo1");
        }
        return {};
    }
    if (indice != 3 && indice != 5) return {};
    // The default, 1 January or 31 December of the company's year, is set before validaFecha so
    // that it is brought to the same form as a typed date.
    if (c.vacio(indice))
        c[indice] = (indice == 3 ? QStringLiteral("0101") : QStringLiteral("3112")) + sesion.empresa().anio;
    c[indice] = x.validaFecha(c[indice], indice);
    return {};
}

// The contracts of model 09: as the incident modes, on their own table.
Aviso contratos09(store::Sesion& sesion, int indice, Criterios& c) {
    if (indice != 1 && indice != 3) return {};
    dao::Recordset& tabla = sesion.tablaAbierta(ranuras::CON090200);
    if (tabla.RecordCount() == 0) return {};
    tabla.setIndex(kIndiceComun);
    if (Busca(tabla, QStringLiteral("="), {rt::Format(c[indice], QStringLiteral("00000"))})) {
        c[indice] = TextoCampo(tabla, Contratos::campo0);
        c[indice + 1] = TextoCampo(tabla, Contratos::campo1);
        return {};
    }
    // Emptiness is tested before limpia, which would make a refused code look like a field left
    // empty.
    if (!c.vacio(indice)) {
        c.limpia(indice);
        return {QStringLiteral("No Existe ese Trabajador"), indice};
    }
    // Enter is passed as pressed because the model 09 branch fills nothing without it.
    CompletaContableAlPulsar(sesion, Modo::MCON09, indice, true, c);
    return {};
}

} // namespace

QString TextoContable(dao::Recordset& tabla, const char* campo) {
    return general::QuitaNulo(tabla.value(QLatin1String(campo)));
}

// The recordset stays on the row found, and callers read their fields from it; after a false
// result they must not.
bool Busca(dao::Recordset& tabla, const QString& comparacion, const std::vector<rt::Variant>& clave) {
    tabla.Seek(comparacion, clave);
    dao::DBEngine::Idle();
    return !tabla.NoMatch();
}

Aviso CompruebaContable(store::Sesion& sesion, Modo modo, int indice, Criterios& c,
                        const ContextoContable& contexto) {
    // Some modes have their field numbers filtered here, while saldos, fichaImportes and
    // contratos09 decide for themselves which fields they handle.
    switch (modo) {
    case Modo::Mconma01:
        return indice == 1 || indice == 3 ? conceptos(sesion, indice, c) : Aviso{};
    case Modo::Mclima01:
        return indice == 1 || indice == 3 ? clientes(sesion, indice, c, contexto) : Aviso{};
    case Modo::MSaldos:
        return saldos(sesion, indice, c, contexto);
    case Modo::MIngMa01:
        return indice == 1 || indice == 3 ? ingresos(sesion, indice, c, contexto) : Aviso{};
    case Modo::MSupMa01:
        return indice == 1 || indice == 3 ? movimientos(sesion, indice, c, contexto) : Aviso{};
    case Modo::MFImMa01:
        return fichaImportes(sesion, indice, c, contexto);
    case Modo::MCON09:
        return contratos09(sesion, indice, c);
    default:
        return {};
    }
}

// Must agree with the checks above: a field is numeric exactly where its check pads it as a code.
// Thus field 3 of the balances is a number by client or by movements, but a date by client and
// date.
bool CriterioNumerico(Modo modo, int indice, int relacion) {
    const bool desdeOHasta = indice == 1 || indice == 3;
    switch (modo) {
    case Modo::Mconma01:
    case Modo::MCON09:
        return desdeOHasta;
    case Modo::Mclima01:
        return desdeOHasta && relacion == 0;
    case Modo::MSaldos:
        return relacion == 2 || indice == 1 || (relacion == 0 && indice == 3);
    case Modo::MSupMa01:
        return desdeOHasta && relacion == 1;
    case Modo::MFImMa01:
        return indice == 1;
    default:
        return false;
    }
}

void BuscaDatosModo(store::Sesion& sesion, Modo modo, int indice, Criterios& c, const ContextoContable& x) {
    const auto fecha = [](const rt::Variant& valor) { return rt::Format(valor, QStringLiteral("DD/MM/YY")); };
    switch (modo) {
    case Modo::MIngMa01: {
        dao::Recordset& factura = sesion.tablaAbierta(FacturasIngresos);
        dao::Recordset& clientes = sesion.tablaAbierta(ClientesContables);
        QString cliente;
        // The client is sought in its own table, which leaves the invoice row current for the date
        // and total below. With no clients at all the name stays empty; with clients but no match,
        // the text says so.
        if (clientes.RecordCount() > 0)
            cliente =
                Busca(clientes, QStringLiteral("="), {factura.value(QStringLiteral("campo5"))})
                    ? TextoContable(clientes, "campo0") + QLatin1Char(' ') + TextoContable(clientes, "campo1")
                    : QStringLiteral("Cliente Inexistente");
        c[indice] = fecha(factura.value(QStringLiteral("campo4")));
        c[indice + 1] = cliente + QStringLiteral(" Total Factura: ") + TextoContable(factura, "campo31");
        return;
    }
    case Modo::Mclima01:
        // The check has already made sure that RsClientes is open and on the row found. Only the
        // name is written.
        c[indice + 1] = TextoContable(*x.RsClientes, "campo1");
        return;
    case Modo::MSaldos: {
        // Balances are completed from one of two tables, and this condition must match the table
        // that saldos sought: clients here, movements for the dates and for the movement numbers.
        if (x.relacion == 0 || (x.relacion == 1 && indice == 1)) {
            dao::Recordset& clientes = sesion.tablaAbierta(ClientesContables);
            c[indice] = TextoContable(clientes, "campo0");
            c[indice + 1] = TextoContable(clientes, "campo1");
            return;
        }
        dao::Recordset& movimientos = sesion.tablaAbierta(MovimientosSaldos);
        c[indice] = x.relacion == 1 ? fecha(movimientos.value(QStringLiteral("campo3")))
                                    : TextoContable(movimientos, "campo1");
        c[indice + 1] = TextoContable(movimientos, "campo5");
        return;
    }
    default:
        return;
    }
}

void CompletaContableAlPulsar(store::Sesion& sesion, Modo modo, int indice, bool intro, Criterios& c) {
    // Joins the first and last codes in the table's current order: clients 00001 to 00450 give
    // "00001/00450". A single client gives its code twice.
    if (modo == Modo::MFImMa01 && intro && indice == 1 && c.vacio(1)) {
        dao::Recordset& clientes = sesion.tablaAbierta(ClientesContables);
        if (clientes.RecordCount() == 0) return;
        clientes.MoveFirst();
        const QString primero = TextoContable(clientes, "campo0");
        clientes.MoveLast();
        c[1] = primero + QLatin1Char('/') + TextoContable(clientes, "campo0");
        c[2] = QStringLiteral("TODOS LOS CLIENTES");
    } else if (modo == Modo::Mconma01 && (indice == 1 || indice == 3)) {
        dao::Recordset& conceptos = sesion.tablaAbierta(ConceptosContables);
        if (conceptos.RecordCount() == 0) return;
        if (indice == 1)
            conceptos.MoveFirst();
        else
            conceptos.MoveLast();
        c[indice] = TextoContable(conceptos, "campo0");
        c[indice + 1] = TextoContable(conceptos, "campo1");
    } else if (modo == Modo::MCON09 && intro && (indice == 1 || indice == 3) && c.vacio(indice)) {
        dao::Recordset& contratos = sesion.tablaAbierta(ranuras::CON090200);
        if (contratos.RecordCount() == 0) return;
        if (indice == 1) {
            contratos.MoveFirst();
            c[1] = TextoCampo(contratos, Contratos::campo0);
        } else {
            // The to-field stays empty: the last contract's second field goes beside the from-field.
            contratos.MoveLast();
            c[2] = TextoCampo(contratos, Contratos::campo1);
        }
    }
}

} // namespace obrant::listados
