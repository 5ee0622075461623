/*
 * Builds the register of provisions and outlays filed under one key, in two variants that share a
 * single walk of the movements. By movement number it seeks the first number and stops at the
 * first row outside the range; by invoice date it reads the whole table and skips what does not
 * match. Each chosen row is joined to its client, its amount is added to a running total, and that
 * total closes the listing. The rate and the dates are checked before the shared cursors are
 * replaced, so a refused report leaves them as they were.
 */
#include "employees/contables/relaciones.h"
#include "employees/contables/relaciones_comun.h"

#include "employees/listados/comprueba_contables.h"

#include "platform/dao/dao.h"

namespace obrant::contables {
namespace {

enum class Por { Movimiento, Fecha };

// Any other class gives an empty text, which Rellena stores as Null.
QString tipo(dao::Recordset& mov) {
    const QString clase = listados::TextoContable(mov, "campo8");
    if (clase == QLatin1String("1")) return QStringLiteral("Provisión");
    if (clase == QLatin1String("2")) return QStringLiteral("Suplido");
    return QString();
}

Informe libro(store::Sesion& sesion, const Eleccion& e, Cursores& cursores, Por por) {
    static const std::vector<lookup::GridColumn> columnas{
        {QStringLiteral("Fec. Fac"), 1, 700}, {QStringLiteral("Nº Doc."), 1, 1000},
        {QStringLiteral("Tipo"), 0, 1000},    {QStringLiteral("Cliente"), 0, 2000},
        {QStringLiteral("N.I.F."), 1, 1100},  {QStringLiteral("Descripción"), 0, 2250},
        {QStringLiteral("Total"), 1, 1000}};
    const auto moneda = MonedaInforme(sesion, e, Moneda::Conversion::DosSentidos);
    if (!moneda) return Aviso(kSinCambio);
    std::optional<rt::Date> desde, hasta;
    if (por == Por::Fecha) {
        // Box 1 is tested first, so it takes the focus when both dates are wrong.
        if (!(desde = FechaCaja(e.cajas[1]))) return AvisoFecha(1);
        if (!(hasta = FechaCaja(e.cajas[3]))) return AvisoFecha(3);
    }
    cursores.ClonListado = ClonTrabajo(sesion, listados::ListadoTrabajo);
    cursores.ClonMaestro = sesion.tablaAbierta(listados::MovimientosProveedores).Clone();
    cursores.ClonMaestro->setIndex(kIndiceTrabajo);
    dao::DBEngine::Idle();
    dao::Recordset& mov = *cursores.ClonMaestro;
    if (mov.RecordCount() < 1) return {};
    if (por == Por::Movimiento) {
        // With no movement at or after this key and number the report ends in silence, and the
        // work table keeps its earlier rows.
        if (!listados::Busca(mov, QStringLiteral(">="), {e.clave, e.cajas[1]})) return {};
    } else {
        mov.MoveFirst();
    }
    dao::Recordset& clientes = sesion.tablaAbierta(listados::ClientesContables);
    // An empty client table leaves name and tax number Null; "Cliente Inexistente" needs a table
    // with rows and a code that is Null or not found.
    const bool hayClientes = clientes.RecordCount() >= 1;
    std::vector<lookup::ListingRow> filas;
    QString suma;
    for (; !mov.Eof(); mov.MoveNext()) {
        const bool elegido = DeLaClave(mov, e.clave) &&
                             (por == Por::Fecha ? EntreFechas(Campo(mov, "campo4"), *desde, *hasta)
                                                : EntreTextos(Campo(mov, "campo1"), e.cajas[1], e.cajas[3]));
        if (!elegido) {
            // Rows come in order of key and number, so the first one outside ends the range: up to
            // "0020", the row "0021" stops the walk. Dates follow no such order, so there the walk
            // must go on.
            if (por == Por::Movimiento) break;
            continue;
        }
        rt::Variant nombre, nif;
        if (hayClientes) {
            const rt::Variant codigo = Campo(mov, "campo5");
            if (!codigo.isNull() && listados::Busca(clientes, QStringLiteral("="), {codigo})) {
                nombre = Campo(clientes, "campo1");
                nif = Campo(clientes, "campo7");
            } else {
                nombre = QStringLiteral("Cliente Inexistente");
            }
        }
        const QString importe = ImporteMarcado(*moneda, mov, "campo7");
        // Adds the text shown in the row, so the total agrees with the column.
        suma = moneda->Suma(suma, importe);
        filas.push_back({FechaCorta(Campo(mov, "campo4")),
                         listados::TextoContable(mov, "campo2") + QLatin1Char('/') +
                             listados::TextoContable(mov, "campo3"),
                         tipo(mov), nombre, nif, Campo(mov, "campo6"), importe});
    }
    // Written even when no movement matched, so Rellena gets at least one row.
    filas.push_back({rt::Null, rt::Null, rt::Null, rt::Null, rt::Null, QStringLiteral("Suma Importes"), suma});
    const QString titulo = QStringLiteral("Libro Registro de Provisiones y Suplidos por ") +
                           (por == Por::Fecha ? QStringLiteral("Fecha de Factura en ")
                                              : QStringLiteral("Nº de Movimiento en ")) +
                           (moneda->euros() ? QStringLiteral("Euros") : QStringLiteral("Pesetas"));
    return Resultado(Rellena(*cursores.ClonListado, filas), LineaTitulo(titulo, sesion.FechaTrabajo), columnas,
                     true);
}

} // namespace

Informe GeneraLibroSuplidosMovimiento(store::Sesion& sesion, const Eleccion& e, Cursores& cursores) {
    return libro(sesion, e, cursores, Por::Movimiento);
}

Informe GeneraLibroSuplidosFecha(store::Sesion& sesion, const Eleccion& e, Cursores& cursores) {
    return libro(sesion, e, cursores, Por::Fecha);
}

} // namespace obrant::contables
