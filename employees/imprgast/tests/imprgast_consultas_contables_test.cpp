#include "entorno_contable.h"

#include "platform/runtime/dates.h"
#include "testkit/lookup_pick.h"

namespace obrant::prueba {
namespace {

const rt::Variant N = rt::Null;

rt::Variant dia(int d, int mes) {
    return rt::Date{rt::daySerial(2001, mes, d)};
}

// The accounting tables the lookups list, each on the index its caller sets: concepts (slot 302), incomes
// (205) on their key and number, the clients (202) on their code, balance clients (301) and movements (303)
// on a first field and their number, and an empty table (206).
class ConsultasContables : public EntornoContable {
protected:
    ConsultasContables() {
        clientes({{"00001", "ALFA, S.A.", "Mayor 1"},
                  {"00002", "CONSTRUCCIONES Y REFORMAS DEL MEDITERRANEO", "Mar 2"}});
        tabla(302, "Conceptos", "campo0 TEXT(5), campo1 TEXT(50)", "campo0",
              {{"00001", "CUOTAS"}, {"00002", "VENTAS DE MERCADERIAS EN EL MERCADO NACIONAL"}});
        tabla(205, "Ingresos",
              "campo0 TEXT(2), campo1 TEXT(6), campo2 TEXT(3), campo3 TEXT(6), campo4 DATETIME, campo5 "
              "TEXT(5), "
              "campo6 TEXT(5), campo7 TEXT(30)",
              "campo0, campo1",
              {{"01", "000001", N, N, dia(5, 3), "00001", N, "Factura de marzo"},
               {"01", "000002", N, N, dia(9, 4), "00002", N, "Luz"}});
        tabla(301, "Saldos",
              "campo0 TEXT(2), campo1 TEXT(15), campo2 TEXT(5), campo3 TEXT(5), campo4 TEXT(10), "
              "campo5 TEXT(10)",
              "campo0, campo1",
              {{"01", "00009", N, N, "NUEVE", "9"},
               {"99", "00001", N, N, "UNO", "1"},
               {"99", "00003", N, N, "TRES", "3"}});
        tabla(303, "Movimientos",
              "campo0 TEXT(2), campo1 TEXT(5), campo2 TEXT(6), campo3 DATETIME, campo4 TEXT(5), campo5 "
              "TEXT(19)",
              "campo0, campo1",
              {{"99", "00010", N, dia(1, 2), "00001", "TALLERES ZUBIRI, SL"},
               {"99", "00020", N, dia(2, 2), "00002", "HIERROS DEL NORTE S"}});
        tabla(206, "Vacia", "campo0 TEXT(5), campo1 TEXT(5), campo7 TEXT(5)", "campo0", {});
    }

    void tabla(int ranura, const QString& nombre, const QString& campos, const QString& indice,
               const testkit::Rows& filas) {
        conta->Execute("CREATE TABLE " + nombre + " (" + campos + ")");
        conta->Execute("CREATE INDEX IConsulta ON " + nombre + " (" + indice + ")");
        testkit::addRows(*conta, nombre, filas);
        auto rs = conta->OpenRecordset(nombre, dao::dbOpenTable);
        rs->setIndex("IConsulta");
        sesion.session.MiT[ranura] = rs;
    }

    // A lookup called by name with the line picked that begins with `elegida` (none: left without a choice):
    // what the list showed, whether a row was found and, when it was, its field 1.
    struct Consulta {
        testkit::LookupList lista;
        bool hallada = false;
        QString campo1;
    };
    Consulta consulta(forms::Ventana& d, const QString& nombre, int ranura, const QString& elegida) {
        Consulta c;
        c.lista =
            testkit::pickFromLookup([&] { c.hallada = d.callByName(nombre, {ranura}).toBool(); }, elegida);
        if (c.hallada) c.campo1 = sesion.session.MiT[ranura]->value(1).toString();
        return c;
    }
};

// Each lookup's lines in fixed columns (a longer value cut, a shorter one filled), its title, and the row its
// key finds: the key cut out of the line picked by position, "=" on the whole key, "<=" after the first index
// field compared with 99; a short description of an income is filled to its ten characters, so the number
// after it stands where the key is cut.
TEST_F(ConsultasContables, EachLookupListsItsLinesAndFindsTheRowPicked) {
    const struct {
        const char* nombre;
        int ranura;
        const char* titulo;
        QStringList lineas;
        const char* elegida;
        const char* campo1;
    } casos[] = {
        {"ConsultaConceptos",
         302,
         "Consulta de Conceptos",
         {"CUOTAS" + QString(29, ' ') + " 00001", "VENTAS DE MERCADERIAS EN EL MERCADO 00002"},
         "VENTAS",
         "VENTAS DE MERCADERIAS EN EL MERCADO NACIONAL"},
        {"ConsultaIngresos",
         205,
         "Consulta de Ingresos",
         {"01    Factura de 000001 Fecha : 05/03/01 Cliente Nº : 00001",
          "01    Luz        000002 Fecha : 09/04/01 Cliente Nº : 00002"},
         "01    Luz",
         "000002"},
        {"ConsultaClientesCodigo",
         202,
         "Consulta de Clientes",
         {"00001" + QString(15, ' ') + " ALFA, S.A.  Mayor 1",
          "00002" + QString(15, ' ') + " CONSTRUCCIONES Y REFORMAS DEL MEDITERRANEO  Mar 2"},
         "00002",
         "CONSTRUCCIONES Y REFORMAS DEL MEDITERRANEO"},
        {"ConsultaClientesRazon",
         202,
         "Consulta de Clientes",
         {"ALFA, S.A." + QString(25 + 10, ' ') + "00001",
          "CONSTRUCCIONES Y REFORMAS DEL MEDIT" + QString(10, ' ') + "00002"},
         "ALFA",
         "ALFA, S.A."},
        {"ConsultaClientesNombre",
         202,
         "Consulta de Clientes",
         {"Mayor 1" + QString(28 + 10, ' ') + "00001", "Mar 2" + QString(30 + 10, ' ') + "00002"},
         "Mar 2",
         "CONSTRUCCIONES Y REFORMAS DEL MEDITERRANEO"},
        {"ConsultaClientesClave",
         301,
         "Consulta de Clientes",
         {"00009" + QString(10, ' ') + " 9    NUEVE", "00001" + QString(10, ' ') + " 1    UNO",
          "00003" + QString(10, ' ') + " 3    TRES"},
         "00001",
         "00001"},
        {"ConsultaClientesFecha",
         303,
         "Consulta de Clientes",
         {"01/02/01" + QString(7, ' ') + " 00001    TALLERES ZUBIRI, SL    00010",
          "02/02/01" + QString(7, ' ') + " 00002    HIERROS DEL NORTE S    00020"},
         "02/02/01",
         "00020"},
    };
    abreDesde("Mclima01", [&](forms::Ventana& d) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.nombre);
            const Consulta c = consulta(d, caso.nombre, caso.ranura, QString::fromUtf8(caso.elegida));
            EXPECT_EQ(c.lista.title, caso.titulo);
            EXPECT_EQ(c.lista.order, 0) << "in the table's order";
            EXPECT_EQ(c.lista.lines, caso.lineas);
            EXPECT_TRUE(c.hallada);
            EXPECT_EQ(c.campo1, QString::fromUtf8(caso.campo1));
        }
    });
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// Left without a choice, the key is empty: the "=" lookups find nothing, the "<=" ones the last row before
// 99 and nothing; an empty table answers false quietly with no list; a slot out of range or empty, or an
// income without description, is told in the error box and answers false.
TEST_F(ConsultasContables, NoChoiceNoRowsAndFaults) {
    abreDesde("Mclima01", [&](forms::Ventana& d) {
        for (const auto& [nombre, ranura] :
             {std::pair{"ConsultaConceptos", 302}, std::pair{"ConsultaIngresos", 205},
              std::pair{"ConsultaClientesCodigo", 202}, std::pair{"ConsultaClientesRazon", 202},
              std::pair{"ConsultaClientesNombre", 202}}) {
            const Consulta c = consulta(d, nombre, ranura, "");
            EXPECT_TRUE(c.lista.opened) << nombre;
            EXPECT_FALSE(c.hallada) << nombre;
        }
        const Consulta clave = consulta(d, "ConsultaClientesClave", 301, "");
        EXPECT_TRUE(clave.hallada);
        EXPECT_EQ(clave.campo1, "00009");
        EXPECT_FALSE(consulta(d, "ConsultaClientesFecha", 303, "").hallada);
        EXPECT_EQ(mensajes.prompts(), QStringList());

        for (const char* nombre :
             {"ConsultaConceptos", "ConsultaIngresos", "ConsultaClientesCodigo", "ConsultaClientesRazon",
              "ConsultaClientesNombre", "ConsultaClientesClave", "ConsultaClientesFecha"}) {
            const Consulta c = consulta(d, nombre, 206, "x");
            EXPECT_FALSE(c.lista.opened) << nombre;
            EXPECT_FALSE(c.hallada) << nombre;
        }
        EXPECT_EQ(mensajes.prompts(), QStringList()) << "an empty table is no error";

        conta->Execute("UPDATE Ingresos SET campo7 = Null WHERE campo1 = '000002'");
        for (const auto& [nombre, ranura] :
             {std::pair{"ConsultaClientesCodigo", 600}, std::pair{"ConsultaClientesCodigo", 204},
              std::pair{"ConsultaIngresos", 205}})
            EXPECT_FALSE(consulta(d, nombre, ranura, "x").hallada) << nombre << ranura;
        const QStringList errores = mensajes.prompts();
        ASSERT_EQ(errores.size(), 3);
        for (const auto& [i, numero] : {std::pair{0, "9 "}, std::pair{1, "91 "}, std::pair{2, "94 "}})
            EXPECT_TRUE(errores[i].startsWith(numero)) << errores[i].toStdString();
    });
}

} // namespace
} // namespace obrant::prueba
