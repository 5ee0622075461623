/*
 * Produces five client listings in three column layouts, each for a typed range of names or codes.
 * Two read the trade-name rows of the management database and look up each client in the client
 * table; one reads that database's own MClientes; two walk the client table through ClonMaestro,
 * and one of these looks up the trade-name row. Rows are gathered in memory and written at the
 * end, so an early return leaves the work table's rows untouched. The work table's clone is given
 * no index, so the order of gathering is the order shown.
 */
#include "employees/contables/listados_clientes.h"

#include "employees/listados/comprueba_contables.h"

#include "platform/dao/dao.h"
#include "platform/runtime/text.h"

namespace obrant::contables {
namespace {

using lookup::GridColumn;
using lookup::ListingRow;

const QString kIndiceCodigo = QStringLiteral("ICampo0");

// The columns of the three layouts: by trade name with the bank account, by company name with the address,
// by code with the trade name and the bank account.
const std::vector<GridColumn>& columnasBanco() {
    // filaBanco must give its cells in this order: four of its own, then the four that banco
    // appends.
    static const std::vector<GridColumn> c{{QStringLiteral("Nombre Comercial"), 0, 3200},
                                           {QStringLiteral("Codigo"), 1, 750},
                                           {QStringLiteral("C.I.F."), 0, 1100},
                                           {QStringLiteral("Teléfono"), 0, 1200},
                                           {QStringLiteral("Banco"), 1, 700},
                                           {QStringLiteral("Sucursal"), 1, 700},
                                           {QStringLiteral("D.C."), 1, 400},
                                           {QStringLiteral("Cuenta"), 1, 1150}};
    return c;
}
const std::vector<GridColumn>& columnasDomicilio() {
    static const std::vector<GridColumn> c{
        {QStringLiteral("Razon Social"), 0, 2600}, {QStringLiteral("Codigo"), 0, 750},
        {QStringLiteral("Direccion"), 0, 2400},    {QStringLiteral("Población"), 0, 1900},
        {QStringLiteral("C. Postal"), 1, 750},     {QStringLiteral("Teléfono"), 1, 1000}};
    return c;
}
// Here the code leads and the trade name comes second; the four bank cells again close the row, so
// banco serves both layouts.
const std::vector<GridColumn>& columnasCodigo() {
    static const std::vector<GridColumn> c{
        {QStringLiteral("Codigo"), 1, 700},     {QStringLiteral("Nombre Comercial"), 0, 2200},
        {QStringLiteral("Poblacion"), 0, 2200}, {QStringLiteral("Telefono"), 1, 1100},
        {QStringLiteral("Banco"), 1, 600},      {QStringLiteral("Sucursal"), 1, 800},
        {QStringLiteral("D.C"), 1, 500},        {QStringLiteral("Cuenta"), 1, 1100}};
    return c;
}

QString lineaTitulo(const store::Sesion& sesion, int RelCli) {
    const char* const titulos[] = {"Listado de Clientes por Nº de Cliente",
                                   "Listado de Clientes por Razon Social",
                                   "Listado de Clientes por Nombre Comercial"};
    // An option outside 0 to 2 gives an empty title, and the line then holds just the blanks and
    // the date.
    const QString titulo = RelCli >= 0 && RelCli < 3 ? QString::fromUtf8(titulos[RelCli]) : QString();
    return LineaTitulo(titulo, sesion.FechaTrabajo);
}

// The bounds of a name range, upper-cased, trimmed or as typed.
struct Nombres {
    QString desde, hasta;
    // The bounds are upper-cased once here, to match what incluye does to each name. Trimming
    // changes the range, because a blank sorts before the letters: " ana" as typed would start at
    // the blank, while trimmed it starts at "ANA".
    Nombres(const Eleccion& e, bool recorta)
        : desde(rt::UCase(recorta ? rt::Trim(e.cajas[1]) : e.cajas[1])),
          hasta(rt::UCase(recorta ? rt::Trim(e.cajas[3]) : e.cajas[3])) {}
    // The upper bound is a whole text, not a prefix: from "L" to "M", "Lopez" is in, but "Martin"
    // is out because "MARTIN" sorts after "M".
    bool incluye(const QString& nombre) const { return EntreTextos(rt::UCase(nombre), desde, hasta); }
};

QString baseGestion(const store::Sesion& sesion) {
    // Company code "01" gives "E01GE.MDB".
    return QStringLiteral("E") + sesion.empresa().codigo + QStringLiteral("GE.MDB");
}

// A row of the address layout, from MClientes or the client table, whose first six fields agree.
ListingRow filaDomicilio(dao::Recordset& c) {
    // The town (campo4) goes before the postal code (campo3), as columnasDomicilio heads them, so
    // the fields do not run in number order.
    return {Campo(c, "campo1"), Campo(c, "campo0"), Campo(c, "campo2"),
            Campo(c, "campo4"), Campo(c, "campo3"), Campo(c, "campo5")};
}

// The bank fields of a trade-name row: bank, branch, control digits and account.
void banco(ListingRow& fila, dao::Recordset& comercial) {
    // Appends at the end of the row, so the caller must have filled the cells before the bank
    // columns first.
    for (const char* nombre : {"campo3", "campo4", "campo5", "campo6"})
        fila.push_back(Campo(comercial, nombre));
}

// A row of the bank layout: a trade-name row and its client; a client the table does not hold shows only
// the code of the trade-name row.
ListingRow filaBanco(dao::Recordset& comercial, dao::Recordset& clientes) {
    const rt::Variant codigo = Campo(comercial, "campo0");
    // The seek is what places the cursor on the client, so it must come before any field of
    // clientes is read.
    if (!listados::Busca(clientes, QStringLiteral("="), {codigo})) return {rt::Null, codigo};
    ListingRow fila{Campo(comercial, "campo2"), Campo(clientes, "campo0"), Campo(clientes, "campo7"),
                    Campo(clientes, "campo5")};
    banco(fila, comercial);
    return fila;
}

// The listings of layout A: the trade-name rows in the trimmed range, by trade name. The management
// listing ends without a word when MAse_clientes is empty, the client-table one when the client table is.
enum class Calla { SinComerciales, SinClientes };

Informe porNombreComercial(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, Calla calla) {
    cursores.ClonListado = ClonTrabajo(sesion, listados::ListadoTrabajo);
    // Done before any early return, so ClonMaestro is on the client table even when the listing
    // ends in silence.
    ClonMaestroClientes(sesion, cursores);
    dao::Recordset& clientes = *cursores.ClonMaestro;
    if (calla == Calla::SinClientes && clientes.RecordCount() < 1) return {};
    const store::BaseDatos gestion = AbreContable(sesion, baseGestion(sesion));
    if (!gestion) return {};
    const auto comerciales = gestion->OpenRecordset(
        QStringLiteral("SELECT * From MAse_clientes ORDER BY MAse_clientes.Campo2"), dao::dbOpenDynaset);
    // End of file on the query just opened means that it has no rows at all. Rows that exist but
    // fall outside the range lead to the no-data message instead.
    if (calla == Calla::SinComerciales && comerciales->Eof()) return {};
    const Nombres rango(e, true);
    std::vector<ListingRow> filas;
    // Every row is tested, with no stop at the first one past the range: the query sorts by the
    // database's collation, while the range compares character codes, so a name with "Ñ" can come
    // before "O" here and still compare after "Z". A row that raises error 3021 is left out whole,
    // and the walk goes on.
    for (; !comerciales->Eof(); comerciales->MoveNext())
        if (rango.incluye(listados::TextoContable(*comerciales, "campo2")))
            PasaSinRegistro([&] { filas.push_back(filaBanco(*comerciales, clientes)); });
    return Resultado(Rellena(*cursores.ClonListado, filas), lineaTitulo(sesion, e.RelCli), columnasBanco());
}

} // namespace

std::shared_ptr<dao::Recordset> TablaComerciales(store::Sesion& sesion) {
    const store::BaseDatos gestion = AbreContable(sesion, baseGestion(sesion));
    if (!gestion) return nullptr;
    // Opened as a table because DAO allows an index and Seek only on that type, and
    // GeneraListadoClientesCodigo needs both.
    return gestion->OpenRecordset(QStringLiteral("MAse_clientes"), dao::dbOpenTable);
}

void ClonMaestroClientes(const store::Sesion& sesion, Cursores& cursores) {
    cursores.ClonMaestro = sesion.tablaAbierta(listados::ClientesContables).Clone();
    // The index must be set before a seek: the listings look clients up by code on this cursor.
    cursores.ClonMaestro->setIndex(kIndiceCodigo);
    dao::DBEngine::Idle();
}

Informe GeneraListadoClientesBanco(store::Sesion& sesion, const Eleccion& e, Cursores& cursores) {
    // Differs from GeneraListadoClientesNombre only in the empty table that ends it in silence.
    return porNombreComercial(sesion, e, cursores, Calla::SinComerciales);
}

Informe GeneraListadoClientesNombre(store::Sesion& sesion, const Eleccion& e, Cursores& cursores) {
    // With clients present and MAse_clientes empty, this one gives the no-data message.
    return porNombreComercial(sesion, e, cursores, Calla::SinClientes);
}

// The one listing here that leaves ClonMaestro as it was, since it does not use the client table
// of the array.
Informe GeneraListadoClientesDomicilio(store::Sesion& sesion, const Eleccion& e, Cursores& cursores) {
    cursores.ClonListado = ClonTrabajo(sesion, listados::ListadoTrabajo);
    const store::BaseDatos gestion = AbreContable(sesion, baseGestion(sesion));
    if (!gestion) return {};
    const auto clientes = gestion->OpenRecordset(
        QStringLiteral("SELECT * From MClientes ORDER BY MClientes.Campo1"), dao::dbOpenDynaset);
    const Nombres rango(e, false);
    std::vector<ListingRow> filas;
    for (; !clientes->Eof(); clientes->MoveNext())
        if (rango.incluye(listados::TextoContable(*clientes, "campo1")))
            filas.push_back(filaDomicilio(*clientes));
    return Resultado(Rellena(*cursores.ClonListado, filas), lineaTitulo(sesion, e.RelCli),
                     columnasDomicilio(), true);
}

Informe GeneraListadoClientesCodigo(store::Sesion& sesion, const Eleccion& e, Cursores& cursores) {
    cursores.ClonListado = ClonTrabajo(sesion, listados::ListadoTrabajo);
    ClonMaestroClientes(sesion, cursores);
    dao::Recordset& clientes = *cursores.ClonMaestro;
    if (clientes.RecordCount() < 1) return {};
    const auto comerciales = TablaComerciales(sesion);
    if (!comerciales) return {};
    comerciales->setIndex(kIndiceCodigo);
    const QString& desde = e.cajas[1];
    const QString& hasta = e.cajas[3];
    if (!listados::Busca(clientes, QStringLiteral(">="), {desde})) return {};
    std::vector<ListingRow> filas;
    for (; !clientes.Eof(); clientes.MoveNext()) {
        const rt::Variant codigo = Campo(clientes, "campo0");
        // The walk follows the code index, so the first code past the upper bound ends it: up to
        // "0020", the code "0021" stops the loop.
        if (!EntreTextos(codigo, desde, hasta)) break;
        PasaSinRegistro([&] {
            // A client without a trade-name row keeps its line, with Null as trade name and four
            // cells instead of eight, since banco is not called.
            const bool hallado = listados::Busca(*comerciales, QStringLiteral("="), {codigo});
            ListingRow fila{codigo, hallado ? Campo(*comerciales, "campo2") : rt::Null,
                            Campo(clientes, "campo4"), Campo(clientes, "campo5")};
            if (hallado) banco(fila, *comerciales);
            filas.push_back(std::move(fila));
        });
    }
    return Resultado(Rellena(*cursores.ClonListado, filas), lineaTitulo(sesion, e.RelCli), columnasCodigo());
}

Informe GeneraListadoClientesRazon(store::Sesion& sesion, const Eleccion& e, Cursores& cursores) {
    cursores.ClonListado = ClonTrabajo(sesion, listados::ListadoTrabajo);
    ClonMaestroClientes(sesion, cursores);
    dao::Recordset& clientes = *cursores.ClonMaestro;
    if (clientes.RecordCount() < 1) return {};
    // Box 2 holds a starting code, while boxes 1 and 3 bound the name. From "0005" with "A" to
    // "F", clients below "0005" are passed over whatever their name.
    if (!listados::Busca(clientes, QStringLiteral(">="), {e.cajas[2]})) return {};
    const Nombres rango(e, false);
    std::vector<ListingRow> filas;
    // In code order the names are scattered, so the walk runs to the end of the table.
    for (; !clientes.Eof(); clientes.MoveNext())
        if (rango.incluye(listados::TextoContable(clientes, "campo1")))
            filas.push_back(filaDomicilio(clientes));
    return Resultado(Rellena(*cursores.ClonListado, filas), lineaTitulo(sesion, e.RelCli),
                     columnasDomicilio());
}

} // namespace obrant::contables
