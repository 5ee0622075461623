/*
 * Fills a session with company 00001 and its incidents, opens the Imprgast dialog over it and
 * copies the grid a listing shows into a Rejilla. A test calls abreDesde, which builds a caller
 * window and passes the opening to conDialogo; the test's callback then acts on the dialog and may
 * call imprime, which reads the grid through lee. Each interceptor lives for one call and must
 * exist before the action that opens its window.
 */
#include "entorno_imprgast.h"

#include "employees/imprgast/abre_imprgast.h"

#include "platform/forms/containers.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"
#include "testkit/window_actions.h"

namespace obrant::prueba {
namespace {

// The day comes first here but last in daySerial: dia(5, 3) is 5 March 2001.
rt::Variant dia(int d, int mes) {
    return rt::Date{rt::daySerial(2001, mes, d)};
}

testkit::Row variable(const char* mes, const char* trabajador, const char* nombre, const char* situacion,
                      const char* concepto, const char* texto, const char* importe) {
    return {mes, trabajador, nombre, situacion, concepto, texto, importe, "1"};
}

} // namespace

EntornoImprgast::EntornoImprgast() {
    sesion.setCompany({.codigo = "00001",
                       .nombre = "ALFA, S.A.",
                       .anio = "01",
                       .fecha = "31/03/01",
                       .imputacion = {},
                       .cambioEuro = "166,386"});
    sesion.putTable(ranuras::TrabajadoresFijo, {{"00003", "GIL", "SANZ", "EVA"},
                                                {"00007", "PEREZ", "GOMEZ", "ANA"},
                                                {"00008", "RUIZ", "LOPEZ", "LUIS"}});
    // Stored out of code order and with 00007 twice, so a listing sorted by code differs from one
    // in stored order. 00012 is not among the workers above.
    sesion.putTable(ranuras::TincidenciasIT, {{"00012", "SOLA, RITA", "5", dia(1, 3), rt::Null},
                                              {"00007", "PEREZ, ANA", "3", dia(5, 3), rt::Null},
                                              {"00003", "GIL, EVA", "1", dia(2, 3), dia(10, 3)},
                                              {"00007", "PEREZ, ANA", "4", dia(1, 2), dia(3, 2)}});
    sesion.putTable(ranuras::TincidenciasESP, {{"00008", "RUIZ, LUIS", "1", dia(1, 8), dia(15, 8)}});
    sesion.putTable(ranuras::TIncidenciasVar,
                    {variable("03", "00008", "RUIZ, LUIS", "002", "004", "PLUS", "5,00"),
                     variable("03", "00007", "PEREZ, ANA", "001", "010", "HORAS", ""),
                     variable("03", "00007", "PEREZ, ANA", "001", "004", "PLUS", "15,00"),
                     variable("03", "00007", "PEREZ, ANA", "002", "004", "PLUS", "9,00"),
                     variable("05", "00009", "GOMEZ, JUAN", "001", "004", "PLUS", "1,00")});
    // The table starts with a row, so a listing that did not empty it first would still hold
    // VIEJA.
    sesion.putTable(ranuras::ListadosNOM, {{"VIEJA"}});
}

void EntornoImprgast::conDialogo(const std::function<void()>& accion,
                                 const std::function<void(forms::Ventana&)>& usuario) {
    // A failed ASSERT_EQ leaves just this lambda: usuario is skipped, but the count below is still
    // checked.
    forms::InterceptModal dialogo([&](forms::Ventana& v) {
        ASSERT_EQ(v.Name(), "Imprgast");
        usuario(v);
    });
    accion();
    EXPECT_EQ(dialogo.count(), 1) << "the dialog opened once";
}

void EntornoImprgast::abreDesde(const QString& nombre, const std::function<void(forms::Ventana&)>& usuario,
                                const QString& clave) {
    forms::Ventana llamador(nombre);
    // Without a key the caller has no Text1 at all, rather than an empty one.
    if (!clave.isEmpty()) llamador.add({forms::Tipo::TextBox, "Text1", 1, 0, 0, 1000, 300}).setProp("Text", clave);
    conDialogo([&] { AbreImprgast(llamador, sesion); }, usuario);
}

Rejilla EntornoImprgast::imprime(forms::Ventana& dialogo, int columnas) {
    return lee([&] { testkit::press(dialogo, "Impresora"); }, columnas);
}

Rejilla EntornoImprgast::lee(const std::function<void()>& accion, int columnas) {
    Rejilla r;
    // If the action opens no window, r keeps its defaults and nothing fails here, so callers must
    // look at abierta. A second window in the same action would append its columns and rows to
    // those of the first.
    forms::InterceptModal rejilla([&](forms::Ventana& v) {
        EXPECT_EQ(v.Name(), "DbGridListaPen");
        r.abierta = true;
        r.titulo = v.get<forms::Panel>("Titulo").Caption();
        const auto& grid = v.get<forms::DataGrid>("DBGrid1");
        r.anchoRejilla = grid.Width();
        for (int c = 0; c < columnas; ++c) {
            r.cabeceras << grid.ColumnCaption(c);
            r.anchos.push_back(grid.ColumnWidth(c));
            r.alineaciones.push_back(grid.ColumnAlignment(c));
        }
        for (int f = 0; f < grid.RowCount(); ++f) {
            QStringList fila;
            for (int c = 0; c < columnas; ++c) fila << grid.CellText(f, c);
            r.filas.push_back(fila);
        }
    });
    accion();
    return r;
}

// Setting the box's Text property would not run the check made on leaving it. In the client
// listings, typing "2" in box 1 this way leaves "00002" there.
void escribe(forms::Ventana& dialogo, int fila, const QString& texto) {
    testkit::typeInto(dialogo, fila, texto);
    testkit::pressKey(dialogo, Qt::Key_Tab);
}

} // namespace obrant::prueba
