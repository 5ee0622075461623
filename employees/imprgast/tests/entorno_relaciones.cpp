/*
 * Adds the tables of the relations to the accounting setup: the constructor creates five tables in
 * CONTA.MDB, puts an open, indexed recordset of each in its session slot, and creates the year's
 * database. A test then loads rows with filas, sets the dialog's options and boxes, and compares
 * the window's rows through vistas.
 */
#include "entorno_relaciones.h"

#include "platform/forms/buttons.h"
#include "platform/runtime/dates.h"

namespace obrant::prueba {

rt::Variant dia(int d, int m, int a) {
    return rt::Date{rt::daySerial(a, m, d)};
}

// A window without rows gives an empty string, not "nada". A field past the end of a row gives an
// empty piece: fields {0, 5} of the row "A", "B" give "A/".
QString vistas(const Rejilla& r, std::initializer_list<int> campos) {
    if (!r.abierta) return "nada";
    QStringList filas;
    for (const QStringList& f : r.filas) {
        QStringList fila;
        for (int c : campos) fila << f.value(c);
        filas << fila.join('/');
    }
    return filas.join(' ');
}

namespace {

// "campo0 TEXT(40), ..." for `n` fields, those of `fechas` dates.
QString campos(int n, std::initializer_list<int> fechas) {
    QStringList c;
    // For example, campos(3, {1}) gives "campo0 TEXT(40), campo1 DATETIME, campo2 TEXT(40)".
    for (int i = 0; i < n; ++i)
        c << QString("campo%1 %2").arg(i).arg(std::count(fechas.begin(), fechas.end(), i) ? "DATETIME" : "TEXT(40)");
    return c.join(", ");
}

} // namespace

EntornoRelaciones::EntornoRelaciones() {
    const struct {
        int ranura;
        const char* tabla;
        int campos;
        std::initializer_list<int> fechas;
        const char* indice;
        const char* clave;
    } tablas[] = {
        {302, "Conceptos", 3, {}, "ICampo0", "campo0"},
        {303, "Movimientos", 10, {3}, "ICampo1", "campo1"},
        {301, "SaldosClientes", 2, {}, "ICampo0", "campo0"},
        {207, "Suplidos", 10, {4}, "ICampo0_1", "campo0, campo1"},
        {205, "Ingresos", 32, {4}, "ICampo0_4_2_3", "campo0, campo4, campo2, campo3"},
    };
    for (const auto& t : tablas) {
        conta->Execute(QString("CREATE TABLE %1 (%2)").arg(t.tabla, campos(t.campos, t.fechas)));
        conta->Execute(QString("CREATE INDEX %1 ON %2 (%3)").arg(t.indice, t.tabla, t.clave));
    }
    // The dialog's criteria boxes seek the register by date on this one.
    conta->Execute("CREATE INDEX Icampo0_4_2_3 ON Suplidos (campo0, campo4, campo2, campo3)");
    for (const auto& t : tablas) {
        // DAO takes an index on table-type recordsets only, and the index must already exist, so
        // this loop has to follow the one that creates them.
        auto rs = conta->OpenRecordset(t.tabla, dao::dbOpenTable);
        rs->setIndex(t.indice);
        sesion.session.MiT[t.ranura] = rs;
    }
    ejercicio = dao::DBEngine::CreateDatabase(sesion.session.RutaDatos + "E0000101.MDB");
    ejercicio->Execute("CREATE TABLE MAse_facimpresas (" + campos(10, {2}) + ")");
}

void EntornoRelaciones::filas(const QString& tabla, const testkit::Rows& filas) {
    // Any name other than MAse_facimpresas, case included, goes to CONTA.MDB.
    dao::Database& base = tabla == "MAse_facimpresas" ? *ejercicio : *conta;
    base.Execute("DELETE * FROM " + tabla);
    testkit::addRows(base, tabla, filas);
}

testkit::Row EntornoRelaciones::importes(const QString& clave, const QString& factura, const rt::Variant& fecha,
                                         const rt::Variant& base, const rt::Variant& total) {
    // As many fields as Ingresos has, so 30 and 31 are the last two; those not set below stay
    // null. Fields 0, 4, 2 and 3 form the table's index key, and field 2 holds blanks, not null.
    testkit::Row fila(32, rt::Null);
    fila[0] = clave;
    fila[2] = QString("   ");
    fila[3] = factura;
    fila[4] = fecha;
    fila[30] = base;
    fila[31] = total;
    return fila;
}

void EntornoRelaciones::cambio(const QString& cambioEuro) {
    // Repeats the company set by the EntornoImprgast constructor; unless both stay alike, changing
    // the rate also changes the name or date.
    sesion.setCompany({.codigo = "00001",
                       .nombre = "ALFA, S.A.",
                       .anio = "01",
                       .fecha = "31/03/01",
                       .imputacion = {},
                       .cambioEuro = cambioEuro});
}

void EntornoRelaciones::elige(forms::Ventana& d, const QString& opcion, int miembro) {
    d.get<forms::OptionButton>(opcion, miembro).SetValue(true);
}

void EntornoRelaciones::cajas(forms::Ventana& d, const QString& uno, const QString& tres, const QString& cinco) {
    // Boxes 2 and 4 keep their text, while box 5 is emptied when no value is given for it.
    d.control("Text1", 1).setProp("Text", uno);
    d.control("Text1", 3).setProp("Text", tres);
    d.control("Text1", 5).setProp("Text", cinco);
}

} // namespace obrant::prueba
