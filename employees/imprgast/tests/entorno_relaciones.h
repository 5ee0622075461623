#pragma once

#include "entorno_contable.h"

namespace obrant::prueba {

// Beside the clients and the work table of EntornoContable, the accounting tables of the relations with
// amounts in CONTA.MDB: concepts (slot 302), movements (303, on their number), balance clients (301),
// provisions and disbursements (207, on "ICampo0_1": key and movement number) and the invoices' amounts
// (205, on "ICampo0_4_2_3"); and the company-year database E0000101.MDB with the issued invoices
// (MAse_facimpresas). Amounts are texts with a decimal comma, dates are dates.
class EntornoRelaciones : public EntornoContable {
protected:
    EntornoRelaciones();

    // Rows of a table of CONTA.MDB or of E0000101.MDB, replacing what it held.
    void filas(const QString& tabla, const testkit::Rows& filas);
    // A row of the amounts table: key, invoice number, date, taxable base and total.
    static testkit::Row importes(const QString& clave, const QString& factura, const rt::Variant& fecha,
                                 const rt::Variant& base, const rt::Variant& total);
    // The conversion rate of the company.
    void cambio(const QString& cambioEuro);
    // Chooses a member of an option array of the dialog.
    static void elige(forms::Ventana& d, const QString& opcion, int miembro);
    // Puts the criteria boxes 1, 3 and 5 as the accounting window leaves them.
    static void cajas(forms::Ventana& d, const QString& uno, const QString& tres, const QString& cinco = {});

    std::shared_ptr<dao::Database> ejercicio;
};

// The rows a relation shows, each cut to the fields given and joined by "/"; "nada" when no window opened.
QString vistas(const Rejilla& r, std::initializer_list<int> campos);

// A date of the stand-in tables.
rt::Variant dia(int d, int m, int a = 2001);

} // namespace obrant::prueba
