// The end-of-contract notice and the settlement receipt reached from the main program's menu entries
// "Notificación Fin de Contrato" and "Finiquito", over a company of 2001 in pesetas whose worker Ana left her
// situation on 15 March 2001 after the payroll run worked out her February payslip, and whose worker Eva left
// in January with her last payslip, in euros, in December 2000.
#include "empresa_creada.h"
#include "empresa_nominas.h"

#include "documents/escrivo/finiquito/importe_en_letras.h"
#include "main/app/llamada_libreria.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "testkit/lookup_pick.h"
#include "testkit/registry.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "general/core/bas_general.h"

#include "platform/com/registration.h"
#include "platform/forms/modal.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "platform/runtime/dates.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>
#include <QLineF>
#include <QRectF>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace app::prueba {
namespace {

using empresa_nominas::Trabajador;
namespace V = campos::TrabajadoresVar;
namespace H = campos::Historico;

const Trabajador kAna{"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "402", "", "", "12"};
const Trabajador kEva{"00002", "MARTIN", "PEREZ", "EVA", "33333333P", "OFICIAL ADMIN.", "402", "", "", "8"};

class Documentos : public ::testing::Test {
protected:
    Documentos() : e("01", "P") {
        for (const char* libreria : {"Estadol", "Escrivo", "Vistor"})
            com::registerLibrary(e.carpeta.programFolder(), testkit::builtLibrary(libreria));
        rt::setClock([] { return QDateTime(QDate(2001, 3, 20), QTime(10, 0)); });
        e.centro();
        e.anadeTrabajador(kAna, 1);
        e.anadeTrabajador(kEva, 2);
        e.lineas(kAna.codigo, "02", "150000", "500");
        empresa_nominas::DialogoGrabado dialogo;
        e.ejecuta(e.estado("02"), {kAna.codigo}, dialogo);
        baja(kAna.codigo, rt::DateSerial(2001, 3, 15), "Fin de contrato");
        baja(kEva.codigo, rt::DateSerial(2001, 1, 15), "Baja voluntaria");
        testkit::buildCompanyTables(e.sesion, schema::DatabaseKind::CompanyYear, "00",
                                    {{QStringLiteral("Historico"),
                                      {testkit::rowWith({{H::campo0, "1 "},
                                                         {H::campo1, "12"},
                                                         {H::campo2, kEva.codigo},
                                                         {H::campo3, "001"},
                                                         {H::campo24, "1234,56"},
                                                         {H::campo29, "E"}})}},
                                     {QStringLiteral("HistoricoTc"), {}}});
        records::empresa_activa::Nombre.graba(e.sesion.RegEmpresaActiva, "TALLERES DE PRUEBA, S.L.");
        static_cast<store::Sesion&>(sesion) = e.sesion;
    }
    ~Documentos() override {
        sesion.MiT.assign(session::kRecordsetSlots, nullptr);
        rt::setClock({});
    }

    // The leaving date and reason of the worker's situation 001.
    void baja(const char* trabajador, const rt::Variant& dia, const char* motivo) {
        dao::Recordset& t = *e.sesion.tabla(ranuras::TrabajadoresVar);
        t.setIndex(QStringLiteral("ICampo0_1"));
        t.Seek("=", QString::fromLatin1(trabajador), QStringLiteral("001"));
        ASSERT_FALSE(t.NoMatch()) << trabajador;
        t.Edit();
        t.setValue(V::campo5, rt::DateSerial(2000, 1, 1));
        t.setValue(V::campo6, dia);
        t.setValue(V::campo7, motivo);
        t.setValue(V::campo21, "Obra o servicio");
        t.Update();
    }

    // The menu entry's window, worked by `usuario`; the windows it opens go to `otra`, then close.
    void desdeElMenu(const char* entrada, const char* ventana,
                     const std::function<void(forms::Ventana&)>& usuario,
                     const std::function<void(forms::Ventana&)>& otra = {}) {
        QStringList vistas;
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            const bool primera = vistas.isEmpty();
            vistas << v.Name();
            if (primera)
                usuario(v);
            else if (otra)
                otra(v);
            testkit::press(v, "Salir");
        });
        LlamadaLibreria llamada(sesion, pantalla);
        EXPECT_TRUE(llamada.ejecuta(*buscaEntrada(QString::fromLatin1(entrada))));
        EXPECT_EQ(vistas.mid(0, 1), QStringList{ventana});
        EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
    }

    // The rows of a table of the documents database, every field as text.
    std::vector<QStringList> filas(ranuras::Ranura ranura) {
        dao::Recordset& t = *sesion.tabla(ranura);
        return testkit::rowsOf(t, t.Fields().Count(), QStringLiteral("dd/mm/yy"));
    }

    empresa_nominas::EmpresaNominas e;
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    PantallaAnotada pantalla;
};

// Ana picked from the workers' list: her notice is proposed, completed, saved, shown again by its situation
// and deleted.
TEST_F(Documentos, TheNoticeIsProposedSavedShownAgainAndDeleted) {
    desdeElMenu("mnu_notifi_fincontra", "MNOTIFIN", [&](forms::Ventana& v) {
        testkit::pickFromLookup([&] { QTest::mouseClick(v.control("Image1", 1).widget(), Qt::LeftButton); },
                                kAna.codigo);
        EXPECT_EQ(testkit::boxText(v, 2), "001");
        EXPECT_EQ(testkit::boxText(v, 4).trimmed(), "TALLERES DE PRUEBA, S.L.");
        EXPECT_EQ(testkit::boxText(v, 7), "GARCIA LOPEZ, ANA");
        EXPECT_EQ(testkit::boxText(v, 17), "402");
        EXPECT_EQ(testkit::boxText(v, 20), "15/03/01");
        for (const auto& [caja, texto] : {std::pair{10, "15"}, std::pair{11, "marzo"}, std::pair{12, "01"}})
            testkit::typeInto(v, caja, QString::fromLatin1(texto));
        testkit::press(v, "Grabar");
        ASSERT_EQ(filas(ranuras::MNOTFINCON).size(), 1U);
        EXPECT_EQ(filas(ranuras::MNOTFINCON)[0].mid(0, 3), QStringList({"00001", "001", "20/03/01"}));
        EXPECT_EQ(filas(ranuras::MNOTFINCON)[0].mid(9, 3), QStringList({"15", "marzo", "01"}));

        testkit::typeInto(v, 1, "1");
        testkit::typeInto(v, 2, "1");
        testkit::leaveBox(v);
        EXPECT_EQ(testkit::boxText(v, 11), "marzo");
        testkit::press(v, "Borrar");
        EXPECT_TRUE(filas(ranuras::MNOTFINCON).empty());
    });
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// Ana's receipt takes February's net pay of the payroll run, in pesetas; Eva's her December's, in euros.
TEST_F(Documentos, TheReceiptWritesTheSettlementPayslipsNetPayInWords) {
    const std::vector<QStringList> historia = e.filas("Historico");
    ASSERT_EQ(historia.size(), 1U);
    const QString febrero =
        escrivo::ImporteEscrito(general::ConvierteNumero(historia[0].at(H::campo24)), QStringLiteral("P"));
    ASSERT_TRUE(febrero.endsWith(" PESETAS")) << febrero.toStdString();
    desdeElMenu("mnu_finiquito", "MFINIQUITO", [&](forms::Ventana& v) {
        testkit::typeInto(v, 1, "1");
        testkit::leaveBox(v);
        EXPECT_EQ(testkit::boxText(v, 5), febrero);
        EXPECT_EQ(testkit::boxText(v, 6), "Fin de contrato");
        EXPECT_EQ(testkit::boxText(v, 11), "GARCIA LOPEZ, ANA");
        testkit::typeInto(v, 1, "2");
        testkit::leaveBox(v);
        EXPECT_EQ(testkit::boxText(v, 5), " MIL DOSCIENTAS TREINTA Y CUATRO CON CINCUENTA Y SEIS EUROS");
        testkit::press(v, "Grabar");
    });
    ASSERT_EQ(filas(ranuras::MFINIQUITO).size(), 1U);
    EXPECT_EQ(filas(ranuras::MFINIQUITO)[0].mid(0, 2), QStringList({"00002", "001"}));
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// Eva picked from the workers' list with situations 001, 002 and 010: 010 is proposed, 002 typed fills the
// certificate again for it. Then Ana's certificate shows in section 3 the contributions of February's payroll
// run, as she left on 15 March (seven months back to September 2000, whose year has no database).
TEST_F(Documentos, TheCertificateProposesTheHighestSituationAndShowsThePayrollRun) {
    dao::Recordset& situaciones = *e.sesion.tabla(ranuras::TrabajadoresVar);
    for (const char* situacion : {"002", "010"}) {
        situaciones.AddNew();
        situaciones.setValue(V::campo0, kEva.codigo);
        situaciones.setValue(V::campo1, situacion);
        situaciones.setValue(V::campo13, QStringLiteral("PROFESION ") + situacion);
        situaciones.Update();
    }
    const auto deja = [](forms::Ventana& v, int caja, const char* texto) {
        testkit::setBox(v, caja, texto);
        v.control("Cancela").SetFocus();
    };
    desdeElMenu("mnu_certiempre", "MCERTEMP", [&](forms::Ventana& v) {
        testkit::pickFromLookup([&] { QTest::mouseClick(v.control("Image1", 1).widget(), Qt::LeftButton); },
                                kEva.codigo);
        v.control("Cancela").SetFocus();
        EXPECT_EQ(testkit::boxText(v, 2), "010");
        EXPECT_EQ(testkit::boxText(v, 30), "PROFESION 010");
        EXPECT_EQ(testkit::boxText(v, 13), "MARTIN PEREZ, EVA");
        deja(v, 2, "2");
        EXPECT_EQ(testkit::boxText(v, 2), "002");
        EXPECT_EQ(testkit::boxText(v, 30), "PROFESION 002");

        deja(v, 1, "1");
        EXPECT_EQ(testkit::boxText(v, 2), "001");
        EXPECT_EQ(testkit::boxText(v, 13), "GARCIA LOPEZ, ANA");
        deja(v, 35, "150301");
        EXPECT_EQ(testkit::boxText(v, 36) + testkit::boxText(v, 37), "0102");
        EXPECT_FALSE(testkit::boxText(v, 38).isEmpty());
        EXPECT_EQ(testkit::boxText(v, 42), "");
        EXPECT_EQ(testkit::boxText(v, 84), testkit::boxText(v, 38));
        EXPECT_EQ(testkit::boxText(v, 85), testkit::boxText(v, 39));
    });
    for (const QString& aviso : mensajes.prompts())
        EXPECT_FALSE(aviso.front().isDigit()) << aviso.toStdString();
}

// Each model opens at its first page with the focus in the worker box, whatever its tab order; the wheel
// moves the document as the scroll bar does; the print button shows a printer, and the print dialog it
// opens names the company.
TEST_F(Documentos, AModelOpensAtItsFirstPageAndItsWheelAndPrintButtonWork) {
    for (const char* libreria : {"Perlant", "Mudral"})
        com::registerLibrary(e.carpeta.programFolder(), testkit::builtLibrary(libreria));
    const QImage impresora = QIcon(":/pictures/impresora.png").pixmap(16).toImage();
    for (const auto& [entrada, ventana] :
         {std::pair{"mnu_conver_indefi", "MCON11"}, std::pair{"mnu_tiempo_indefi", "MCON01"},
          std::pair{"mnu_comunica_prorroga", "MPRORRO"}}) {
        QStringList cabecera;
        desdeElMenu(
            entrada, ventana,
            [&](forms::Ventana& v) {
                EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1)) << ventana;
                EXPECT_EQ(v.control("Panel3d1").Top(), 0) << ventana;
                QWheelEvent rueda(QPointF(5, 5), v.control("Text1", 22).widget()->mapToGlobal(QPointF(5, 5)),
                                  {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                  false);
                QCoreApplication::sendEvent(v.control("Text1", 22).widget(), &rueda);
                const int valor = v.get<forms::ScrollBar>("VScroll1").Value();
                EXPECT_LT(valor, 0) << ventana;
                EXPECT_EQ(v.control("Panel3d1").Top(), valor) << ventana;
                const auto* boton = qobject_cast<QAbstractButton*>(v.control("Impresora").widget());
                EXPECT_EQ(boton->icon().pixmap(16).toImage(), impresora) << ventana;
                testkit::press(v, "Impresora");
            },
            [&](forms::Ventana& dialogo) {
                for (int i = 1; i <= 3; ++i) cabecera << dialogo.control("Titulo", i).prop("Text").toString();
            });
        EXPECT_EQ(cabecera, QStringList({"00001", "TALLERES DE PRUEBA, S.L.", "01"})) << ventana;
    }
}

// After a save each document window is as it opened: the same worker typed again proposes his situation and
// fills the window, and his stored document comes back; typing the situation again keeps the start date.
TEST_F(Documentos, AfterASaveTheSameWorkerBringsHisDocumentBack) {
    desdeElMenu("mnu_comunica_prorroga", "MPRORRO", [&](forms::Ventana& v) {
        const auto tabula = [&](int caja, const QString& texto) {
            testkit::typeInto(v, caja, texto);
            testkit::pressKey(v, Qt::Key_Tab);
        };
        tabula(1, "1");
        tabula(3, "010302");
        tabula(2, "1");
        // The focus is in the start date now, which shows as it is typed.
        EXPECT_EQ(testkit::boxText(v, 3), "010302") << "the situation keeps the start date";
        testkit::typeInto(v, 42, "Madrid");
        testkit::press(v, "Grabar");
        ASSERT_EQ(filas(ranuras::MPRO1098).size(), 1U);
        EXPECT_EQ(v.control("Panel3d1").Top(), 0);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));

        tabula(1, "1");
        EXPECT_EQ(testkit::boxText(v, 2), "001");
        EXPECT_EQ(testkit::boxText(v, 22), "GARCIA LOPEZ, ANA");
        tabula(3, "010302");
        EXPECT_EQ(testkit::boxText(v, 42), "Madrid");
        tabula(2, "1");
        EXPECT_EQ(testkit::boxText(v, 3), "010302");
        EXPECT_EQ(testkit::boxText(v, 42), "Madrid") << "the stored notice under the key typed";
    });
    desdeElMenu("mnu_notifi_fincontra", "MNOTIFIN", [&](forms::Ventana& v) {
        testkit::typeInto(v, 1, "1");
        testkit::pressKey(v, Qt::Key_Tab);
        testkit::typeInto(v, 11, "marzo");
        testkit::press(v, "Grabar");
        ASSERT_EQ(filas(ranuras::MNOTFINCON).size(), 1U);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        testkit::typeInto(v, 1, "1");
        testkit::pressKey(v, Qt::Key_Tab);
        EXPECT_EQ(testkit::boxText(v, 2), "001");
        EXPECT_EQ(testkit::boxText(v, 7), "GARCIA LOPEZ, ANA");
        testkit::pressKey(v, Qt::Key_Tab);
        EXPECT_EQ(testkit::boxText(v, 11), "marzo");
    });
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A printed text's place on its page, in millimetres from the top left of the printable area.
QRectF lugar(const printer::RecordedText& texto) {
    printer::Printer medida(std::make_shared<printer::RecordingPrinter>());
    medida.setScaleMode(printer::ScaleMillimetres);
    medida.setFont(texto.font);
    return QRectF(texto.xMm(), texto.yMm(), medida.TextWidth(texto.text), medida.TextHeight(texto.text));
}

// Whether a ruled line runs through a text rather than beside it.
bool cruza(const printer::RecordedLine& linea, const QRectF& texto) {
    const QLineF mm(linea.from / printer::TwipsPerMillimetre, linea.to / printer::TwipsPerMillimetre);
    if (mm.y1() == mm.y2())
        return mm.y1() > texto.top() && mm.y1() < texto.bottom() &&
               std::max(mm.x1(), mm.x2()) > texto.left() && std::min(mm.x1(), mm.x2()) < texto.right();
    return mm.x1() > texto.left() && mm.x1() < texto.right() && std::max(mm.y1(), mm.y2()) > texto.top() &&
           std::min(mm.y1(), mm.y2()) < texto.bottom();
}

// Every page of the application for incentives, of model 03 and of the extension notice printed from their
// windows keeps each of its lines inside the printable area, the continuation page as the first; on the
// notice no text is printed over another and no frame line runs through one.
TEST_F(Documentos, PrintedPagesKeepEveryLineInsideTheSheetAndClearOfTheOthers) {
    com::registerLibrary(e.carpeta.programFolder(), testkit::builtLibrary("Medorn"));
    const auto impresora = std::make_shared<printer::RecordingPrinter>();
    const printer::PrintersOverride impresoras({impresora}, 0);
    for (const auto& [entrada, ventana] :
         {std::pair{"mnu_solici_incen", "MINCENTI"}, std::pair{"mnu_tiempo_parci_indefi", "MCON03"},
          std::pair{"mnu_comunica_prorroga", "MPRORRO"}}) {
        impresora->clear();
        desdeElMenu(
            entrada, ventana,
            [&](forms::Ventana& v) {
                testkit::typeInto(v, 1, "1");
                testkit::pressKey(v, Qt::Key_Tab);
                if (v.Name() == QLatin1String("MPRORRO")) testkit::setBox(v, 29, "POR SEIS MESES");
                testkit::press(v, "Impresora");
            },
            [&](forms::Ventana& dialogo) {
                testkit::setBox(dialogo, 1, "1");
                if (dialogo.control("Text1", 2).Visible()) testkit::setBox(dialogo, 2, "N");
                testkit::press(dialogo, "Impresora");
            });
        int paginas = 0;
        for (const printer::RecordedDocument& trabajo : impresora->documents()) {
            for (const printer::RecordedPage& hoja : trabajo.pages) {
                ++paginas;
                const QSizeF area = impresora->printableArea(hoja.setup).size() / printer::TwipsPerMillimetre;
                std::vector<std::pair<QString, QRectF>> lugares;
                for (const printer::RecordedText& texto : hoja.texts) {
                    if (texto.text.trimmed().isEmpty()) continue;
                    const QRectF l = lugar(texto);
                    EXPECT_TRUE(l.top() >= 0 && l.bottom() <= area.height())
                        << ventana << " page " << paginas << ": " << texto.text.toStdString() << " at "
                        << l.top();
                    lugares.emplace_back(texto.text, l);
                }
                if (QLatin1String(ventana) != QLatin1String("MPRORRO")) continue;
                for (std::size_t i = 0; i < lugares.size(); ++i) {
                    const auto& [texto, l] = lugares[i];
                    for (std::size_t j = i + 1; j < lugares.size(); ++j)
                        EXPECT_FALSE(l.intersects(lugares[j].second))
                            << texto.toStdString() << " / " << lugares[j].first.toStdString();
                    for (const printer::RecordedLine& linea : hoja.lines)
                        EXPECT_FALSE(cruza(linea, l)) << texto.toStdString();
                }
            }
        }
        EXPECT_EQ(paginas, QLatin1String(ventana) == QLatin1String("MPRORRO") ? 1 : 2) << ventana;
    }
}

// A date typed in parts (day, month by name or number, year) is refused as every date box refuses one: "Fecha
// incorrecta", and the box keeps what it held; the certificate's end dates are date boxes like its others.
TEST_F(Documentos, AnImpossibleDateIsRefusedWhereItsPartsAreTypedApart) {
    const struct {
        const char* entrada;
        const char* ventana;
        int dia; // the day box; the month and the year follow it
        const char* anio;
    } casos[] = {{"mnu_notifi_fincontra", "MNOTIFIN", 10, "02"},
                 {"mnu_notifi_fincontra", "MNOTIFIN", 14, "2002"},
                 {"mnu_finiquito", "MFINIQUITO", 8, "02"},
                 {"mnu_comunica_prorroga", "MPRORRO", 43, "02"},
                 {"mnu_certiempre", "MCERTEMP", 87, "02"}};
    for (const auto& c : casos) {
        desdeElMenu(c.entrada, c.ventana, [&](forms::Ventana& v) {
            testkit::typeInto(v, 1, "1");
            testkit::pressKey(v, Qt::Key_Tab);
            for (const auto& [caja, texto] :
                 {std::pair{c.dia, "31"}, std::pair{c.dia + 1, "marzo"}, std::pair{c.dia + 2, c.anio}})
                testkit::typeInto(v, caja, QString::fromLatin1(texto));
            testkit::typeInto(v, c.dia + 1, "FEBRERO");
            qsizetype antes = mensajes.prompts().size();
            testkit::pressKey(v, Qt::Key_Tab);
            EXPECT_EQ(mensajes.prompts().mid(antes), QStringList{"  Fecha incorrecta"})
                << c.ventana << " " << c.dia;
            EXPECT_EQ(testkit::boxText(v, c.dia + 1), "marzo") << c.ventana << " " << c.dia;
            EXPECT_EQ(v.ActiveControl(), &v.control("Text1", c.dia + 1)) << c.ventana << " " << c.dia;

            // 29 February is a date of 2004, the month typed by its number; the year 2002 then is refused.
            const QString bisiesto = QString::fromLatin1(c.anio).replace("02", "04");
            antes = mensajes.prompts().size();
            testkit::typeInto(v, c.dia + 2, bisiesto);
            testkit::typeInto(v, c.dia, "29");
            testkit::typeInto(v, c.dia + 1, "2");
            testkit::pressKey(v, Qt::Key_Tab);
            EXPECT_EQ(mensajes.prompts().mid(antes), QStringList()) << c.ventana << " " << c.dia;
            testkit::typeInto(v, c.dia + 2, QString::fromLatin1(c.anio));
            testkit::pressKey(v, Qt::Key_Tab);
            EXPECT_EQ(mensajes.prompts().mid(antes), QStringList{"  Fecha incorrecta"})
                << c.ventana << " " << c.dia;
            EXPECT_EQ(testkit::boxText(v, c.dia + 2), bisiesto) << c.ventana << " " << c.dia;
        });
    }
    desdeElMenu("mnu_certiempre", "MCERTEMP", [&](forms::Ventana& v) {
        testkit::typeInto(v, 1, "1");
        testkit::pressKey(v, Qt::Key_Tab);
        for (int caja : {33, 35}) {
            testkit::typeInto(v, caja, "310302");
            testkit::pressKey(v, Qt::Key_Tab);
            EXPECT_EQ(testkit::boxText(v, caja), "31/03/02") << caja;
            const qsizetype antes = mensajes.prompts().size();
            testkit::typeInto(v, caja, "310202");
            testkit::pressKey(v, Qt::Key_Tab);
            EXPECT_EQ(mensajes.prompts().mid(antes), QStringList{"  Fecha incorrecta"}) << caja;
        }
    });
}

} // namespace
} // namespace app::prueba
