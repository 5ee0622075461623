/*
 * Puts the module's shared session into a known state for each test: the program's folders, a work
 * year and date, the payroll records and a table per model. The windows it opens work on that
 * session, and the contracts they save are read back from its tables.
 */
#include "entorno_mudral.h"

#include "contracts/mudral/modelos_mudral.h"

#include "testkit/session_fixture.h"

#include "platform/runtime/dates.h"

namespace mudral::prueba {

EntornoMudral::EntornoMudral() {
    // Assigning a fresh value drops what an earlier test left, so it has to come before the fields
    // below are set.
    moduloMudral() = {};
    estado().RutaPrograma = programa.programFolder();
    estado().RutaDatos = programa.dataFolder();
    estado().AnioTrabajo = QStringLiteral("01");
    estado().FechaTrabajo = rt::DateSerial(2001, 3, 15);
    ponEmpresaDeContratos(estado());
    for (const ModelSpec* modelo : modelosMudral()) tabla(modelo->tabla, {});
}

EntornoMudral::~EntornoMudral() {
    // The tables go before their folder does.
    moduloMudral() = {};
}

void EntornoMudral::tabla(ranuras::Ranura ranura, const testkit::Rows& filas) {
    testkit::putTable(estado(), ranura, filas);
}

std::vector<QStringList> EntornoMudral::contratos(const ModelSpec& modelo) {
    dao::Recordset& t = *estado().tabla(modelo.tabla);
    // With this index the rows come out in key order, so a test can compare them by position.
    t.setIndex(QStringLiteral("ICampo0_1_2"));
    return testkit::rowsOf(t, modelo.cajas, QStringLiteral("dd/mm/yy"));
}

std::unique_ptr<VentanaContrato> EntornoMudral::abre(const ModelSpec& modelo) {
    auto ventana = std::make_unique<VentanaContrato>(modelo, sesion, moduloMudral().imprContrato);
    ventana->Show();
    return ventana;
}

std::unique_ptr<VentanaContrato> EntornoMudral::abreConTrabajador(const ModelSpec& modelo) {
    auto ventana = abre(modelo);
    tecleaYDeja(*ventana, 1, "12");
    return ventana;
}

} // namespace mudral::prueba
