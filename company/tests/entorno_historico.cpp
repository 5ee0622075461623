/*
 * Prepares a company with a finished payroll run behind it and gives the history-window tests the
 * means to drive and read that window. The constructor has the payroll fixture create two workers
 * and their March lines, runs the payroll over them, and then hands its session to the shared
 * module state. The helpers type a key, click grid lines and read back the grid or the tables, so
 * a test can compare what is shown with what is stored.
 */
#include "entorno_historico.h"

#include "platform/com/registration.h"
#include "platform/forms/flex_grid.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "testkit/registry.h"

#include <QTest>

namespace firmex::prueba {
namespace {

using empresa_nominas::Trabajador;

// The ninth value sets the two workers apart: empty for Ana, 4 hours a day for Luis, which is why
// 20 days of his come out as 80 hours in the line tests.
const Trabajador kAna{"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"};
const Trabajador kLuis{"00002",          "SANCHEZ", "RUIZ", "LUIS", "22222222J",
                       "OFICIAL ADMIN.", "100",     "",     "4",    "12"};

} // namespace

EntornoHistorico::EntornoHistorico() {
    com::registerLibrary(e.carpeta.programFolder(), testkit::builtLibrary("Vistor"));
    e.centro();
    e.anadeTrabajador(kAna, 1);
    e.anadeTrabajador(kLuis, 2);
    e.lineas("00001", "03", "120000", "500");
    e.lineas("00002", "03", "100000", "500");
    empresa_nominas::DialogoGrabado dialogo;
    e.ejecuta(e.estado("03"), {"00001", "00002"}, dialogo);
    moduloFirmex() = {};
    // Only the session is taken over; the rest of the module state stays as the reset left it. The
    // reset must come first, or it would wipe the session again.
    moduloFirmex().sesion = e.sesion;
    moduloFirmex().sesion.avisos = nullptr;
}

EntornoHistorico::~EntornoHistorico() {
    // The tables go before their folder does.
    moduloFirmex() = {};
}

std::unique_ptr<MHistorico> EntornoHistorico::abre() {
    auto ventana = std::make_unique<MHistorico>(sesion);
    ventana->Show();
    return ventana;
}

void EntornoHistorico::clave(MHistorico& v, const QString& mes, const QString& trabajador,
                             const QString& situacion) {
    // Moving into box 3 completes month and worker; with no situacion given, the proposed one is
    // kept. Values may be typed short: 3, 1 and 1 reach the payslip stored under 03, 00001 and
    // 001.
    testkit::setBox(v, 1, mes);
    testkit::setBox(v, 2, trabajador);
    testkit::enterBox(v, 3);
    if (situacion.isEmpty()) return;
    testkit::setBox(v, 3, situacion);
    testkit::enterBox(v, 4);
}

void EntornoHistorico::pulsa(MHistorico& v, int fila, bool control) {
    auto& g = v.get<forms::FlexGrid>("Grid1");
    // visualRect gives no usable rectangle for a cell that is not visible, so the grid's pages are
    // shown before the click position is worked out.
    testkit::showPages(g);
    const QRect celda = g.visualRect(g.model()->index(fila, 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, control ? Qt::ControlModifier : Qt::NoModifier,
                      celda.center());
}

QStringList EntornoHistorico::lineas(const MHistorico& v) {
    const auto& g = v.get<forms::FlexGrid>("Grid1");
    QStringList numeros;
    // Row 0 holds no line, and rows with an empty number cell are unused.
    for (int f = 1; f < g.Rows(); ++f)
        if (!g.TextMatrix(f, 1).isEmpty()) numeros << g.TextMatrix(f, 1);
    return numeros;
}

QStringList EntornoHistorico::marcadas(const MHistorico& v) {
    const auto& g = v.get<forms::FlexGrid>("Grid1");
    QStringList numeros;
    for (int f = 1; f < g.Rows(); ++f)
        if (g.CellBackColorAt(f, 1) == 0x8000000D) numeros << g.TextMatrix(f, 1);
    return numeros;
}

QString EntornoHistorico::anio() const {
    return schema::activeDatabasePath(e.sesion, schema::DatabaseKind::CompanyYear);
}

std::vector<std::vector<QStringList>> EntornoHistorico::historia() const {
    return {filas("Historico"), filas("HistoricoTc"), filas("HistoricoCon")};
}

void EntornoHistorico::pago(const QString& tipo, const QString& mes, const QString& trabajador,
                            const QString& bruto) {
    namespace h = campos::Historico;
    // The situation is fixed at 001, so a row for Ana's March differs from her normal payslip's
    // key by tipo alone. Callers pass tipo two characters wide, padded when shorter: "4 " but
    // "50".
    e.anade(ranuras::Historico, {{h::campo0, tipo},
                                 {h::campo1, mes},
                                 {h::campo2, trabajador},
                                 {h::campo3, "001"},
                                 {h::campo23, bruto},
                                 {h::campo29, "P"}});
}

} // namespace firmex::prueba
