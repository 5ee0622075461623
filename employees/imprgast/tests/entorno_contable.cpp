#include "entorno_contable.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/runtime/dates.h"

namespace obrant::prueba {
namespace {

void vacia(dao::Database& base, const QString& tabla) {
    base.Execute("DELETE * FROM " + tabla);
}

} // namespace

void compruebaColumnas(const Rejilla& r, const Columnas& columnas) {
    const int n = int(columnas.size());
    ASSERT_EQ(r.cabeceras.size(), 9) << "one column per field of the work table";
    int ocupado = 0;
    for (int k = 0; k < n; ++k) {
        const auto& [cabecera, alineacion, ancho] = columnas[k];
        EXPECT_EQ(r.cabeceras[k], cabecera);
        EXPECT_EQ(r.alineaciones[k], alineacion) << cabecera.toStdString();
        EXPECT_NEAR(r.anchos[k], ancho, 15) << cabecera.toStdString();
        ocupado += r.anchos[k];
    }
    EXPECT_EQ(r.cabeceras[n], "");
    EXPECT_EQ(r.anchos[n], r.anchoRejilla - ocupado) << "the filler column takes the rest";
    for (int k = n + 1; k < 9; ++k) {
        EXPECT_EQ(r.anchos[k], 0);
        EXPECT_EQ(r.cabeceras[k], "");
    }
}

EntornoContable::EntornoContable() {
    // As the library's module session does.
    sesion.session.avisos = &general::ErroresEnCaja();
    sesion.session.FechaTrabajo = rt::Date{rt::daySerial(2001, 3, 31)};
    conta = dao::DBEngine::CreateDatabase(sesion.session.RutaDatos + "CONTA.MDB");
    conta->Execute("CREATE TABLE Clientes (campo0 TEXT(5), campo1 TEXT(50), campo2 TEXT(35), campo3 TEXT(5), "
                   "campo4 TEXT(25), campo5 TEXT(12), campo6 TEXT(10), campo7 TEXT(12))");
    conta->Execute("CREATE INDEX ICampo0 ON Clientes (campo0)");
    QStringList campos;
    for (int i = 0; i < 9; ++i) campos << QString("campo%1 TEXT(50)").arg(i);
    conta->Execute("CREATE TABLE Listado (" + campos.join(", ") + ")");
    conta->Execute("CREATE INDEX ICampo0_1 ON Listado (campo0, campo1)");
    for (const auto& [ranura, tabla, indice] :
         {std::tuple{202, "Clientes", "ICampo0"}, std::tuple{360, "Listado", "ICampo0_1"}}) {
        auto rs = conta->OpenRecordset(tabla, dao::dbOpenTable);
        rs->setIndex(indice);
        sesion.session.MiT[ranura] = rs;
    }
    gestion = dao::DBEngine::CreateDatabase(sesion.session.RutaDatos + "E00001GE.MDB");
    gestion->Execute("CREATE TABLE MAse_clientes (campo0 TEXT(5), campo1 TEXT(10), campo2 TEXT(35), "
                     "campo3 TEXT(4), campo4 TEXT(4), campo5 TEXT(2), campo6 TEXT(10))");
    gestion->Execute("CREATE INDEX ICampo0 ON MAse_clientes (campo0)");
    gestion->Execute("CREATE TABLE MClientes (campo0 TEXT(5), campo1 TEXT(35), campo2 TEXT(35), "
                     "campo3 TEXT(5), campo4 TEXT(25), campo5 TEXT(12))");
}

void EntornoContable::clientes(const testkit::Rows& filas) {
    vacia(*conta, "Clientes");
    testkit::addRows(*conta, "Clientes", filas);
}

void EntornoContable::comerciales(const testkit::Rows& filas) {
    vacia(*gestion, "MAse_clientes");
    testkit::addRows(*gestion, "MAse_clientes", filas);
}

void EntornoContable::domicilios(const testkit::Rows& filas) {
    vacia(*gestion, "MClientes");
    testkit::addRows(*gestion, "MClientes", filas);
}

Rejilla EntornoContable::informe(const std::function<void()>& accion, int campos) {
    Rejilla r = lee(accion, 9);
    for (QStringList& fila : r.filas) fila = fila.mid(0, campos);
    return r;
}

Filas EntornoContable::trabajo(int campos) {
    auto tabla = conta->OpenRecordset("Listado", dao::dbOpenTable);
    return testkit::rowsOf(*tabla, campos);
}

} // namespace obrant::prueba
