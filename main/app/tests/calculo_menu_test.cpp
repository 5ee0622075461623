// Payroll runs started from the main program's entry "Cálculo de Nóminas", with the real payroll library,
// over a company of 2002 in euros whose agreement was set up for March: runs that calculate nothing say why.
#include "empresa_creada.h"
#include "empresa_nominas.h"

#include "main/app/llamada_libreria.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "testkit/registry.h"
#include "testkit/window_actions.h"

#include "platform/com/registration.h"
#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"

#include <QTest>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

using empresa_nominas::Trabajador;

const Trabajador kAna{"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"};
const Trabajador kLuis{"00002",          "SANCHEZ", "RUIZ", "LUIS", "22222222J",
                       "OFICIAL ADMIN.", "100",     "",     "",     "12"};

class CalculoDesdeMenu : public ::testing::Test {
protected:
    CalculoDesdeMenu() : e("02", "E") {
        for (const char* libreria : {"Estadol", "Rendak", "Vistor"})
            com::registerLibrary(e.carpeta.programFolder(), testkit::builtLibrary(libreria));
        rt::setClock([] { return QDateTime(QDate(2002, 7, 31), QTime(10, 0)); });
        e.sesion.FechaTrabajo = rt::DateValue(QStringLiteral("31/07/2002"));
        e.centro();
        e.anadeTrabajador(kAna, 1);
        e.anadeTrabajador(kLuis, 2);
        for (const Trabajador& t : {kAna, kLuis}) e.lineas(t.codigo, "03", "900,00", "3,00");
        records::empresa_activa::Nombre.graba(e.sesion.RegEmpresaActiva, "TALLERES DE PRUEBA, S.L.");
        static_cast<store::Sesion&>(sesion) = e.sesion;
    }
    ~CalculoDesdeMenu() override {
        sesion.MiT.assign(session::kRecordsetSlots, nullptr);
        rt::setClock({});
    }

    // The run dialog from its menu entry, worked by `usuario`; the windows it opens go to `otra` (or are
    // closed at once). The names of the windows it opened.
    QStringList desdeElMenu(const std::function<void(forms::Ventana&)>& usuario,
                            const std::function<void(forms::Ventana&)>& otra = {}) {
        QStringList vistas;
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            vistas << v.Name();
            if (v.Name() != QLatin1String("MCalculoNomina")) {
                if (otra) return otra(v);
                return testkit::pressKey(v, Qt::Key_Escape);
            }
            usuario(v);
            testkit::press(v, "Salir");
        });
        LlamadaLibreria llamada(sesion, pantalla);
        EXPECT_TRUE(llamada.ejecuta(*buscaEntrada(QStringLiteral("mnucalculonomina"))));
        EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
        EXPECT_FALSE(vistas.isEmpty());
        if (!vistas.isEmpty()) vistas.removeFirst();
        return vistas;
    }

    // Company 00001 and its workers `desde` to `hasta` for month `mes`, typed; "Paga" chosen for an extra
    // pay.
    static void selecciona(forms::Ventana& v, const QString& desde, const QString& hasta, const QString& mes,
                           bool paga) {
        testkit::typeInto(v, 1, "1");
        testkit::typeInto(v, 3, "1");
        testkit::enterBox(v, 13);
        testkit::typeInto(v, 5, desde);
        testkit::typeInto(v, 7, hasta);
        testkit::typeInto(v, 13, mes);
        v.control("Text2").SetFocus();
        if (paga) QTest::mouseClick(v.control("opcion", 1).widget(), Qt::LeftButton, {}, QPoint(6, 6));
    }

    std::vector<QStringList> historia() const { return e.filas("Historico"); }

    empresa_nominas::EmpresaNominas e;
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    PantallaAnotada pantalla;
};

// The prompts shown since `desde`.
QStringList desde(const forms::ScriptedMessages& mensajes, qsizetype desde) {
    return mensajes.prompts().mid(desde);
}

// A run whose only payslip has nothing to calculate says whose and why, opens no viewer and stores nothing:
// an extra pay in July of an agreement set up for March (the carry-over copies only the month before), the
// first month of a year whose year before has no database, and an extra pay in a month in which no pay of
// the worker's agreement falls due.
TEST_F(CalculoDesdeMenu, ARunThatCalculatesNothingSaysWhyAndOpensNoViewer) {
    e.lineas(kLuis.codigo, "06", "900,00", "3,00");
    e.pagas(kLuis.codigo, "06", {{"12", "0107", "3112"}});
    const struct {
        const char* trabajador;
        const char* mes;
        bool paga;
        const char* aviso;
    } casos[] = {
        {"1", "7", true,
         "00001 GARCIA LOPEZ, ANA (situación 001) no tiene conceptos en el mes 07/02 ni en el 06/02, de "
         "donde "
         "se traspasan: Convenio › Traspaso de Convenio."},
        {"1", "1", false,
         "00001 GARCIA LOPEZ, ANA (situación 001) no tiene conceptos en el mes 01/02 ni en el 12/01, de "
         "donde "
         "se traspasan: Convenio › Traspaso de Convenio."},
        {"2", "7", true,
         "00002 SANCHEZ RUIZ, LUIS (situación 001) no tiene paga extra en el mes 07/02: Convenio › Convenio "
         "del Trabajador."},
    };
    for (const auto& caso : casos) {
        qsizetype antes = 0;
        const QStringList vistas = desdeElMenu([&](forms::Ventana& v) {
            selecciona(v, caso.trabajador, caso.trabajador, caso.mes, caso.paga);
            antes = mensajes.prompts().size();
            testkit::press(v, "Pantalla");
        });
        EXPECT_EQ(vistas, QStringList()) << caso.aviso;
        EXPECT_EQ(desde(mensajes, antes), QStringList{QStringLiteral("No se han calculado estas nóminas:\n") +
                                                      QString::fromUtf8(caso.aviso)});
    }
    for (const QStringList& f : historia()) ADD_FAILURE() << f.join('|').toStdString();
}

// In a run where one worker's payslip is calculated and another's is not, the viewer pages the one calculated
// and the run names the other.
TEST_F(CalculoDesdeMenu, TheViewerPagesOnlyThePayslipsTheRunCalculated) {
    e.lineas(kAna.codigo, "06", "900,00", "3,00");
    e.pagas(kAna.codigo, "06", {{"07", "0101", "3006"}});
    qsizetype antes = 0;
    QStringList vistos;
    desdeElMenu(
        [&](forms::Ventana& v) {
            selecciona(v, "1", "2", "7", true);
            antes = mensajes.prompts().size();
            testkit::press(v, "Pantalla");
        },
        [&](forms::Ventana& visor) {
            vistos << testkit::boxText(visor, 3);
            testkit::press(visor, "Siguiente");
            vistos << testkit::boxText(visor, 3);
            testkit::pressKey(visor, Qt::Key_Escape);
        });
    EXPECT_EQ(vistos, QStringList({"GARCIA LOPEZ, ANA", "GARCIA LOPEZ, ANA"}));
    EXPECT_EQ(
        desde(mensajes, antes),
        QStringList{"No se han calculado estas nóminas:\n00002 SANCHEZ RUIZ, LUIS (situación 001) no tiene "
                    "conceptos en el mes 07/02 ni en el 06/02, de donde se traspasan: Convenio › Traspaso "
                    "de Convenio."});
}

// The arrears dialog keeps what the user typed: choosing a kind fills no box by itself, and choosing the
// company and its workers after the months keeps the months and the reference agreement's month.
TEST_F(CalculoDesdeMenu, TheArrearsDialogKeepsWhatWasTyped) {
    desdeElMenu([&](forms::Ventana& v) {
        for (const auto& [opcion, indice] : {std::pair{"Option1", 2}, std::pair{"opcion", 1}}) {
            // A click gives the option the focus, as the window is the active one.
            v.control(opcion, indice).SetFocus();
            QTest::mouseClick(v.control(opcion, indice).widget(), Qt::LeftButton, {}, QPoint(6, 6));
            EXPECT_EQ(testkit::boxText(v, 1), "") << opcion;
        }
        for (const auto& [caja, mes] : {std::pair{13, "0302"}, std::pair{15, "0302"}, std::pair{17, "0702"}})
            testkit::typeInto(v, caja, mes);
        testkit::typeInto(v, 1, "1");
        testkit::typeInto(v, 3, "1");
        v.control("Text2").SetFocus();
        testkit::typeInto(v, 5, "1");
        testkit::typeInto(v, 7, "2");
        v.control("Text2").SetFocus();
        EXPECT_EQ(testkit::boxText(v, 1), "00001");
        EXPECT_EQ(testkit::boxText(v, 7), "00002");
        for (const auto& [caja, mes] :
             {std::pair{13, "03/02"}, std::pair{15, "03/02"}, std::pair{17, "07/02"}})
            EXPECT_EQ(testkit::boxText(v, caja), QString::fromLatin1(mes)) << caja;
    });
}

} // namespace
} // namespace app::prueba
