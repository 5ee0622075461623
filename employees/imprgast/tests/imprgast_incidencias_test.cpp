#include "employees/incidencias_ventanas/m_incidencias.h"
#include "employees/incidencias_ventanas/m_incidencias_var.h"

#include "entorno_imprgast.h"

#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"
#include "testkit/failing_table.h"
#include "testkit/window_actions.h"

namespace obrant::prueba {
namespace {

using Filas = std::vector<QStringList>;

class ImprgastIncidencias : public EntornoImprgast {
protected:
    // The incident window of a name, open on the screen.
    std::unique_ptr<VentanaIncidencias> ventana(const QString& nombre) {
        std::unique_ptr<VentanaIncidencias> v;
        if (nombre == "MIncidencias")
            v = std::make_unique<MIncidencias>(ClaseIncidencia::Baja, sesion);
        else if (nombre == "MIncidenciasESP")
            v = std::make_unique<MIncidencias>(ClaseIncidencia::Especial, sesion);
        else
            v = std::make_unique<MIncidenciasVar>(sesion);
        v->Show();
        return v;
    }
    // The dialog opened from the listing button of the incident window of that name.
    void desdeVentana(const QString& nombre, const std::function<void(forms::Ventana&)>& usuario) {
        const auto v = ventana(nombre);
        conDialogo([&] { testkit::press(*v, "Pendientes"); }, usuario);
    }
};

// Each incident window's listing button opens the dialog, whose print lists the range typed: a worker's code
// and name on his first row, the variable month on the first row only, a situation only where it changes
// within one worker; empty fields take the first and last worker.
TEST_F(ImprgastIncidencias, EachIncidentWindowListsTheRangeTyped) {
    const QStringList tituloIT{"Nº Empleado", "Nombre", "Incidencia", "Fecha Inicio", "Fecha Fin"};
    const QStringList tituloVar{"Mes", "Nº Trabajador", "Nombre Trabajador", "Situación", "NºConcepto"};
    const struct {
        const char* ventana;
        QStringList campos; // rows 1, 3 and 5 as typed
        QStringList cabeceras;
        Filas filas;
    } casos[] = {
        {"MIncidencias",
         {"3", "7"},
         tituloIT,
         {{"00003", "GIL, EVA", "1 Enfermedad", "02/03/2001", "10/03/2001"},
          {"00007", "PEREZ, ANA", "4 Recaida de Enfermedad", "01/02/2001", "03/02/2001"},
          {"", "", "3 Accidente", "05/03/2001", ""}}},
        {"MIncidencias",
         {"", ""},
         tituloIT,
         {{"00003", "GIL, EVA", "1 Enfermedad", "02/03/2001", "10/03/2001"},
          {"00007", "PEREZ, ANA", "4 Recaida de Enfermedad", "01/02/2001", "03/02/2001"},
          {"", "", "3 Accidente", "05/03/2001", ""},
          {"00012", "SOLA, RITA", "5 Recaidad de Accidente", "01/03/2001", ""}}},
        {"MIncidencias", {"12", "3"}, {}, {}},
        {"MIncidenciasESP",
         {"", ""},
         tituloIT,
         {{"00008", "RUIZ, LUIS", "1 Vacaciones", "01/08/2001", "15/08/2001"}}},
        {"MIncidenciasVAR",
         {"3", "", ""},
         tituloVar,
         {{"03", "00007", "PEREZ, ANA", "001", "004"},
          {"", "", "", "", "010"},
          {"", "", "", "002", "004"},
          {"", "00008", "RUIZ, LUIS", "002", "004"}}},
        {"MIncidenciasVAR", {"3", "8", "8"}, tituloVar, {{"03", "00008", "RUIZ, LUIS", "002", "004"}}},
        {"MIncidenciasVAR", {"5", "", ""}, tituloVar, {{"05", "00009", "GOMEZ, JUAN", "001", "004"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.ventana + (" " + c.campos.join('-'))).toStdString());
        forms::ScriptedMessages avisos;
        Rejilla r;
        desdeVentana(c.ventana, [&](forms::Ventana& d) {
            for (int i = 0; i < c.campos.size(); ++i) escribe(d, 1 + 2 * i, c.campos[i]);
            r = imprime(d);
            EXPECT_TRUE(d.isLoaded()) << "the dialog stays for another listing";
        });
        EXPECT_EQ(r.abierta, !c.filas.empty());
        EXPECT_EQ(r.filas, c.filas);
        EXPECT_EQ(r.cabeceras, c.cabeceras);
        if (r.abierta) {
            EXPECT_EQ(r.titulo, "Relación Numerica de Incidencias      " + rt::dateText(rt::Today()));
        }
        EXPECT_EQ(avisos.prompts(),
                  c.filas.empty() ? QStringList{"Error, no se encontro ese dato"} : QStringList());
    }
}

// Enter in an empty worker field takes the first (last) incident's worker; a worker or month without
// incidents is refused, and the fields emptied.
TEST_F(ImprgastIncidencias, FieldsAreCompletedOrRefused) {
    desdeVentana("MIncidencias", [&](forms::Ventana& d) {
        EXPECT_EQ(d.ActiveControl(), &d.control("Text1", 1)) << "the from-worker takes the focus";
        testkit::pressKey(d, Qt::Key_Return);
        EXPECT_EQ(testkit::boxText(d, 1), "00003");
        EXPECT_EQ(testkit::boxText(d, 2), "GIL, EVA");
        EXPECT_EQ(d.ActiveControl(), &d.control("Text1", 3));
        testkit::pressKey(d, Qt::Key_Return);
        EXPECT_EQ(testkit::boxText(d, 3), "00012");
        EXPECT_EQ(testkit::boxText(d, 4), "SOLA, RITA");
        escribe(d, 3, "5");
        EXPECT_EQ(mensajes.prompts(),
                  QStringList{"No existe ese trabajador o no tiene incidencias registradas"});
        EXPECT_EQ(testkit::boxText(d, 3) + testkit::boxText(d, 4), "");
        EXPECT_EQ(d.ActiveControl(), &d.control("Text1", 3)) << "the focus comes back";
    });
    desdeVentana("MIncidenciasVAR", [&](forms::Ventana& d) {
        escribe(d, 1, "3");
        EXPECT_EQ(testkit::boxText(d, 1) + " " + testkit::boxText(d, 2), "03 Marzo");
        escribe(d, 3, "");
        EXPECT_EQ(testkit::boxText(d, 3) + " " + testkit::boxText(d, 4), "00007 PEREZ, ANA");
        escribe(d, 1, "4");
        EXPECT_EQ(mensajes.prompts().last(), "No hay Incidencias en ese mes");
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(testkit::boxText(d, i), "") << i;
    });
}

// The sick-leave window opens the dialog only while it has incidents; the others open it always.
TEST_F(ImprgastIncidencias, TheSickLeaveWindowListsOnlyWithIncidents) {
    sesion.putTable(ranuras::TincidenciasIT);
    sesion.putTable(ranuras::TincidenciasESP);
    int abiertos = 0;
    forms::InterceptModal dialogo([&](forms::Ventana&) { ++abiertos; });
    for (const char* nombre : {"MIncidencias", "MIncidenciasESP"})
        testkit::press(*ventana(nombre), "Pendientes");
    EXPECT_EQ(abiertos, 1);
}

// The grid prints the listing on the printer; a listing that cannot be built or shown is told in the error
// box, and the dialog stays open with the arrow pointer.
TEST_F(ImprgastIncidencias, TheListingPrintsAndFailuresAreTold) {
    desdeVentana("MIncidenciasESP", [&](forms::Ventana& d) {
        for (int fila : {1, 3}) escribe(d, fila, "");
        forms::InterceptModal rejilla([&](forms::Ventana& g) {
            mensajes.answer(forms::vbOK);
            testkit::press(g, "Impresora");
        });
        testkit::press(d, "Impresora");
        ASSERT_EQ(impresora->documents().size(), 1);
        const QStringList textos = impresora->documents()[0].pages.at(0).textList();
        EXPECT_TRUE(textos.contains("RUIZ, LUIS")) << textos.join('|').toStdString();
        EXPECT_TRUE(textos.contains("1 Vacaciones"));

        const int antes = mensajes.prompts().size();
        {
            testkit::FailingTable falla(sesion.session.RutaDatos + "NOM00001.MDB", "ListadosNOM", "INSERT");
            EXPECT_FALSE(imprime(d).abierta);
        }
        ASSERT_EQ(mensajes.prompts().size(), antes + 1);
        EXPECT_TRUE(d.isLoaded());
        EXPECT_EQ(d.MousePointer(), 1);
    });
}

TEST(ImprgastSinRejilla, AGridThatCannotBeCreatedIsToldAndTheDialogStays) {
    forms::ScriptedMessages mensajes;
    SesionDialogo sesion({"Vistor", "Basteo"});
    sesion.setCompany(
        {.codigo = "00001", .nombre = "ALFA", .anio = "01", .fecha = {}, .imputacion = {}, .cambioEuro = {}});
    sesion.putTable(ranuras::TincidenciasESP,
                    {{"00008", "RUIZ, LUIS", "1", rt::Date{rt::daySerial(2001, 8, 1)}}});
    sesion.putTable(ranuras::ListadosNOM);
    sesion.putTable(ranuras::TIncidenciasVar);
    MIncidencias v(ClaseIncidencia::Especial, sesion);
    v.Show();
    forms::InterceptModal dialogo([&](forms::Ventana& d) {
        for (int fila : {1, 3}) escribe(d, fila, "");
        testkit::press(d, "Impresora");
        EXPECT_TRUE(d.isLoaded());
        EXPECT_EQ(d.MousePointer(), 1);
    });
    testkit::press(v, "Pendientes");
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("429  ")) << mensajes.prompts()[0].toStdString();
}

} // namespace
} // namespace obrant::prueba
