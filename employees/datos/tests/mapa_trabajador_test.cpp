/*
 * Checks the map that ties each numbered box of the employee window to a table field, a control
 * and a way of converting its text. The first test holds the map against the arithmetic of its
 * numbering, the second converts single values with ValorCampo and TextoCaja, and the third sends
 * a whole worker and situation through the map into the tables and back.
 */
#include "employees/datos/mapa_trabajador.h"

#include "empresa_prueba.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using obrant::CajaDeIndice;
using obrant::CajaTrabajador;
using obrant::Control;
using obrant::Forma;
using obrant::MapaTrabajador;

TEST(MapaTrabajador, EachIndexShowsTheFieldItsNumberNames) {
    ASSERT_EQ(MapaTrabajador().size(), 144u);
    for (const CajaTrabajador& caja : MapaTrabajador()) {
        SCOPED_TRACE(caja.indice);
        // Comparing addresses shows that the lookup returns the map's own entry, and also that no
        // number occurs twice.
        EXPECT_EQ(CajaDeIndice(caja.indice), &caja);
        // Boxes 1 to 91 show positions 0 to 90 of the worker's row. From 92 on the situation's row
        // starts at position 1, because its position 0 is the worker number, which has no box of
        // its own there.
        if (caja.indice <= 91) {
            EXPECT_EQ(caja.tabla, ranuras::TrabajadoresFijo);
            EXPECT_EQ(caja.campo.posicion, caja.indice - 1);
        } else {
            EXPECT_EQ(caja.tabla, ranuras::TrabajadoresVar);
            EXPECT_EQ(caja.campo.posicion, caja.indice - 91);
        }
        EXPECT_EQ(caja.forma == Forma::Fecha || caja.forma == Forma::FechaNacimiento,
                  caja.campo.tipo == schema::kDateType)
            << "dates are date fields";
        EXPECT_EQ(caja.forma == Forma::Marca, caja.control == Control::Casilla);
        if (caja.forma == Forma::Marca) {
            EXPECT_EQ(caja.campo.ancho, 1);
        }
        // Ten children with three boxes each, in grid columns 2 to 4. Box 31 is 5 after the first:
        // 5 / 3 + 1 gives row 2 and 5 % 3 + 2 gives column 4.
        if (caja.indice >= 26 && caja.indice <= 55) {
            EXPECT_EQ(caja.control, Control::Hijos);
            EXPECT_EQ(caja.fila, (caja.indice - 26) / 3 + 1);
            // Ten ascendants with two boxes each, in columns 2 and 3; box 59 gives 3 / 2 + 1 = 2
            // and 3 % 2 + 2 = 3.
            EXPECT_EQ(caja.columna, (caja.indice - 26) % 3 + 2);
        } else if (caja.indice >= 56 && caja.indice <= 75) {
            EXPECT_EQ(caja.control, Control::Ascendientes);
            EXPECT_EQ(caja.fila, (caja.indice - 56) / 2 + 1);
            EXPECT_EQ(caja.columna, (caja.indice - 56) % 2 + 2);
        } else {
            EXPECT_NE(caja.control, Control::Hijos);
            EXPECT_NE(caja.control, Control::Ascendientes);
        }
    }
    EXPECT_EQ(CajaDeIndice(0), nullptr);
    EXPECT_EQ(CajaDeIndice(145), nullptr);
    for (int lista : {5, 21, 22, 23, 25}) EXPECT_EQ(CajaDeIndice(lista)->control, Control::Lista) << lista;
    for (int casilla : {81, 138, 139, 144})
        EXPECT_EQ(CajaDeIndice(casilla)->control, Control::Casilla) << casilla;
}

TEST(MapaTrabajador, BoxTextsAndFieldValues) {
    const CajaTrabajador& nombre = *CajaDeIndice(2);
    const CajaTrabajador& nacimiento = *CajaDeIndice(20);
    const CajaTrabajador& ceuta = *CajaDeIndice(81);
    EXPECT_EQ(obrant::ValorCampo(nombre, " 12 ").toString(), "12");
    EXPECT_EQ(obrant::ValorCampo(nombre, "").toString(), "") << "an empty text, not Null";
    // A blank date must become Null, as a date field cannot hold an empty text, whereas a text box
    // stores the empty text itself. A date that does not exist raises error 13 and is not stored
    // as something else.
    EXPECT_TRUE(obrant::ValorCampo(nacimiento, "  ").isNull());
    EXPECT_EQ(obrant::ValorCampo(nacimiento, "05/03/01").toDate(), rt::DateValue("05/03/2001"));
    EXPECT_RAISES(obrant::ValorCampo(nacimiento, "31/02/01"), 13);
    EXPECT_EQ(obrant::ValorCampo(ceuta, "1").toString(), "1");
    EXPECT_EQ(obrant::ValorCampo(ceuta, "").toString(), "0");

    EXPECT_EQ(obrant::TextoCaja(nombre, rt::Null), "");
    EXPECT_EQ(obrant::TextoCaja(nacimiento, rt::DateValue("05/03/1961")), "05/03/1961");
    // Box 94 shows a two-digit year, the date of birth above a four-digit one.
    EXPECT_EQ(obrant::TextoCaja(*CajaDeIndice(94), rt::DateValue("05/03/1961")), "05/03/61");
    EXPECT_EQ(obrant::TextoCaja(nacimiento, rt::Null), "");
    EXPECT_EQ(obrant::TextoCaja(ceuta, rt::Null), "0");
    EXPECT_EQ(obrant::TextoCaja(ceuta, "1"), "1");
}

// Every box's text written into its field through the map and read back, as the employee window saves and
// shows a worker and a situation.
TEST(MapaTrabajador, AWorkerAndASituationRoundTripThroughTheirBoxes) {
    obrant_prueba::Empresa empresa;
    empresa.putTable(ranuras::TrabajadoresFijo);
    empresa.putTable(ranuras::TrabajadoresVar);
    // Boxes not listed count as empty: looking them up with [] adds an empty text. The padded
    // name, the blank dates and the unlisted marks are the values that do not come back exactly as
    // typed or need their own conversion.
    std::map<int, QString> cajas{
        {1, "00007"},   {2, " GARCIA "},    {5, "1"},    {20, ""},         {21, "A"},       {26, "1995"},
        {29, "1998"},   {30, "N"},          {31, "1"},   {56, "2"},        {76, "2000000"}, {81, "1"},
        {86, "2100"},   {89, "0200051332"}, {92, "002"}, {94, "01/03/01"}, {95, ""},        {101, "0000001"},
        {135, "14,96"}, {138, "0"},         {144, "1"},
    };
    auto& fijo = *empresa.session.tabla(ranuras::TrabajadoresFijo);
    auto& situacion = *empresa.session.tabla(ranuras::TrabajadoresVar);
    fijo.AddNew();
    situacion.AddNew();
    // No box of the map covers this key field, so it is filled from the worker's box. Without it
    // the situation would belong to no worker.
    situacion.setValue(campos::TrabajadoresVar::campo0, cajas[obrant::kIndiceTrabajador]);
    // Both new rows stay open during the walk, since the map decides box by box which of them
    // receives the value.
    for (const CajaTrabajador& caja : MapaTrabajador()) {
        auto& tabla = caja.tabla == ranuras::TrabajadoresFijo ? fijo : situacion;
        tabla.setValue(caja.campo, obrant::ValorCampo(caja, cajas[caja.indice]));
    }
    fijo.Update();
    situacion.Update();

    fijo.MoveFirst();
    situacion.MoveFirst();
    EXPECT_TRUE(fijo.value(campos::TrabajadoresFijo::campo19).isNull()) << "no date of birth";
    EXPECT_TRUE(situacion.value(campos::TrabajadoresVar::campo4).isNull()) << "an open situation";
    EXPECT_EQ(fijo.value(campos::TrabajadoresFijo::campo26).toString(), "")
        << "a child with only a year of birth";
    for (const CajaTrabajador& caja : MapaTrabajador()) {
        auto& tabla = caja.tabla == ranuras::TrabajadoresFijo ? fijo : situacion;
        QString esperado = cajas[caja.indice].trimmed();
        // Expected texts follow what saving does: outer spaces go, and an empty mark is stored and
        // shown as "0".
        if (caja.forma == Forma::Marca && esperado.isEmpty()) esperado = "0";
        EXPECT_EQ(obrant::TextoCaja(caja, tabla.value(caja.campo)), esperado) << caja.indice;
    }
    EXPECT_EQ(situacion.value(campos::TrabajadoresVar::campo0).toString(), "00007");
}

} // namespace
