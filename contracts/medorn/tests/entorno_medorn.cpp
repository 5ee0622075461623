#include "entorno_medorn.h"

#include "contracts/medorn/modelos_medorn.h"
#include "store/schema/table_schema.h"
#include "testkit/session_fixture.h"

#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"

namespace medorn::prueba {

EntornoMedorn::EntornoMedorn() {
    moduloMedorn() = {};
    estado().RutaPrograma = programa.programFolder();
    estado().RutaDatos = programa.dataFolder();
    estado().AnioTrabajo = QStringLiteral("01");
    estado().FechaTrabajo = rt::DateSerial(2001, 3, 15);
    testkit::setCompany(estado(), {.codigo = "00001",
                                   .nombre = "Talleres Zubiri, S.L.",
                                   .anio = "01",
                                   .fecha = "15/03/01",
                                   .imputacion = {},
                                   .cambioEuro = "166,386"});
    for (const mudral::ModelSpec* modelo : modelosMedorn()) tabla(modelo->tabla, {});
}

EntornoMedorn::~EntornoMedorn() {
    // The tables go before their folder does.
    moduloMedorn() = {};
}

void EntornoMedorn::tabla(ranuras::Ranura ranura, const testkit::Rows& filas) {
    testkit::putTable(estado(), ranura, filas);
}

std::vector<QStringList> EntornoMedorn::guardados(const mudral::ModelSpec& modelo) {
    dao::Recordset& t = *estado().tabla(modelo.tabla);
    t.setIndex(QStringLiteral("ICampo0_1_2"));
    return testkit::rowsOf(t, schema::tableForSlot(modelo.tabla)->fieldCount(), QStringLiteral("dd/mm/yy"));
}

std::unique_ptr<mudral::VentanaContrato> EntornoMedorn::abre(const mudral::ModelSpec& modelo) {
    auto ventana = std::make_unique<mudral::VentanaContrato>(modelo, sesion);
    ventana->Show();
    return ventana;
}

} // namespace medorn::prueba
