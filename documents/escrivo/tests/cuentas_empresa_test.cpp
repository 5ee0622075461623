#include "entorno_escrivo.h"

#include "documents/escrivo/cuentas_empresa.h"

namespace escrivo::prueba {
namespace {

using Cuenta = std::array<QString, 4>;

// Account k of every company: bank "Bk", office "Ok", check digits "k" and number "Nk".
Cuenta cuenta(int k) {
    const QString n = QString::number(k);
    return {"B" + n, "O" + n, n, "N" + n};
}
const Cuenta Ninguna = {};

// A company whose refund and debit accounts are those numbered, its marks "S", " " and "N".
testkit::Row empresa(const char* codigo, const char* devolucion, const char* domiciliacion) {
    std::map<int, rt::Variant> campos = {{0, codigo},        {5, "EMPRESA " + QString(codigo)},
                                         {36, "S"},          {37, " "},
                                         {38, "N"},          {39, devolucion},
                                         {40, domiciliacion}};
    for (int k = 0; k < 5; ++k)
        for (int parte = 0; parte < 4; ++parte) campos[16 + 4 * k + parte] = cuenta(k)[std::size_t(parte)];
    return testkit::rowWith(41, campos);
}

Cuenta fila(const DatosPagoEmpresa& datos, int f) {
    return {datos[f][0], datos[f][1], datos[f][2], datos[f][3]};
}

class CuentasEmpresa : public EntornoEscrivo {};

// The refund and debit accounts are the active company's, whichever row the shared table stood on, each the
// account its number names; a number the record has no account for leaves that account empty. Row 3 and
// column 4 keep what they held.
TEST_F(CuentasEmpresa, TheActiveCompanysNumberedAccountsAndMarksAreLoaded) {
    const struct {
        const char* devolucion;
        const char* domiciliacion;
        Cuenta cuentaDevolucion;
        Cuenta cuentaDomiciliacion;
    } casos[] = {
        {"0", "4", cuenta(0), cuenta(4)}, {"2", "2", cuenta(2), cuenta(2)}, {"", "", cuenta(0), cuenta(0)},
        {"5", "1", Ninguna, cuenta(1)},   {"3", "9", cuenta(3), Ninguna},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.devolucion) + "/" + c.domiciliacion);
        tabla(ranuras::Empresas,
              {empresa("00001", c.devolucion, c.domiciliacion), empresa("00002", "1", "1")});
        dao::Recordset& empresas = *estado().tabla(ranuras::Empresas);
        empresas.setIndex("ICampo0");
        empresas.Seek("=", QString("00002"));
        DatosPagoEmpresa datos;
        for (auto& f : datos) f.fill("x");
        ASSERT_TRUE(CargaCuentasEmpresaNom(estado(), datos));
        EXPECT_EQ(fila(datos, 0), c.cuentaDevolucion);
        EXPECT_EQ(fila(datos, 1), c.cuentaDomiciliacion);
        EXPECT_EQ(fila(datos, 2), (Cuenta{"S", " ", "N", "x"}));
        EXPECT_EQ(fila(datos, 3), (Cuenta{"x", "x", "x", "x"}));
        EXPECT_EQ(datos[0][4], "x");
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// Without the active company on file nothing is loaded, and nothing is said.
TEST_F(CuentasEmpresa, NothingIsLoadedWithoutTheActiveCompany) {
    for (const testkit::Rows& filas : {testkit::Rows{}, testkit::Rows{empresa("00002", "1", "1")}}) {
        tabla(ranuras::Empresas, filas);
        DatosPagoEmpresa datos;
        datos[0][0] = "kept";
        EXPECT_FALSE(CargaCuentasEmpresaNom(estado(), datos));
        EXPECT_EQ(datos[0][0], "kept");
        EXPECT_EQ(datos[1][0], "");
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

} // namespace
} // namespace escrivo::prueba
