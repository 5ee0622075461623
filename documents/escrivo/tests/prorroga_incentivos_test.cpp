#include "documents/escrivo/cls_escrivo.h"
#include "documents/escrivo/mincenti.h"
#include "documents/escrivo/mprorro.h"

#include "contracts/modelo/tests/entorno_contratos.h"
#include "entorno_escrivo.h"

#include "session/cls_estadol.h"
#include "store/schema/table_schema.h"
#include "testkit/library_entry.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/send_keys.h"
#include "platform/printer/printer_list.h"

#include <QApplication>
#include <QTest>

namespace escrivo::prueba {
namespace {

const QString DaLaVuelta = QStringLiteral("Antes de Aceptar debe dar la vuelta al papel");

// What the payroll records of the contract windows' company and worker 00012 give each document, box by box.
struct Relleno {
    const mudral::ModelSpec& modelo;
    std::map<int, QString> cajas;
};

std::map<int, QString> relleno(int cuenta, int representante, int empresa, int domicilio, int centro,
                               int trabajador, int nacimiento) {
    return {{2, "002"},
            {cuenta, "31"},
            {cuenta + 1, "1234567"},
            {cuenta + 2, "76"},
            {representante, "Ana Goñi Arrieta"},
            {representante + 1, "15123456J"},
            {representante + 2, "Gerente"},
            {empresa, "Talleres Zubiri, S.L."},
            {empresa + 1, "B31000003"},
            {empresa + 2, "Metalurgia"},
            {domicilio, "CL Mayor 12  2 A"},
            {domicilio + 1, "Pamplona"},
            {domicilio + 2, "31001"},
            {centro, "Polígono Landaben, calle C 4"},
            {centro + 1, "Pamplona"},
            {centro + 2, "31012"},
            // Surnames first, as the worker list writes them.
            {trabajador, "PEREZ LOPEZ, JUAN"},
            {trabajador + 1, "311234567889"},
            {nacimiento, "15/04/70"},
            {nacimiento + 1, "12345678Z"},
            {nacimiento + 2, "CL Estafeta 3  1 B"}};
}

class ProrrogaIncentivosTest : public EntornoEscrivo {
protected:
    ProrrogaIncentivosTest() {
        mudral::prueba::ponEmpresaDeContratos(estado());
        tabla(ranuras::MPRO1098, {});
        tabla(ranuras::MSOL0499, {});
    }

    // The document opened as the main program opens it, through the library's entry, and worked by `usuario`.
    void porLaEntrada(const mudral::ModelSpec& modelo, const std::function<void(forms::Ventana&)>& usuario) {
        testkit::LibraryEntry entrada{kClsEscrivoClassId};
        entrada.MiT = estado().MiT;
        mudral::prueba::ponSesionDeContratos(*entrada.ObjEstadol);
        EXPECT_EQ(entrada.call(modelo.nombre, usuario), QStringList{modelo.nombre});
    }

    // The rows of a document's table in key order, every field as text (the start date as "dd/mm/yy").
    std::vector<QStringList> guardados(const mudral::ModelSpec& modelo) {
        dao::Recordset& t = *estado().tabla(modelo.tabla);
        t.setIndex(QStringLiteral("ICampo0_1_2"));
        return testkit::rowsOf(t, schema::tableForSlot(modelo.tabla)->fieldCount(),
                               QStringLiteral("dd/mm/yy"));
    }

    // The document printed as a user prints it: the print button, and in the print dialog `copias` copies on
    // loose sheets or on continuous paper; the jobs sent.
    QList<printer::RecordedDocument> imprime(forms::Ventana& v, const char* copias, bool sueltas) {
        impresora->clear();
        const printer::PrintersOverride impresoras({impresora}, 0);
        forms::InterceptModal dialogo([&](forms::Ventana& d) {
            d.get<forms::OptionButton>(QStringLiteral("Papel"), sueltas ? 0 : 1).SetValue(true);
            testkit::setBox(d, 1, copias);
            testkit::press(d, "Impresora");
        });
        testkit::press(v, "Impresora");
        EXPECT_EQ(dialogo.count(), 1);
        return impresora->documents();
    }

    // One printer for every print: the library keeps the one it printed on last while its name stays.
    static inline const auto impresora = std::make_shared<printer::RecordingPrinter>();
};

bool impreso(const printer::RecordedPage& hoja, const QString& texto) {
    return hoja.textList().contains(texto);
}

// Each document, as the worker is left, takes from the payroll records what the table says and nothing else;
// the date the window shows as "dd/mm/yy" loses its slashes as its box is entered.
TEST_F(ProrrogaIncentivosTest, EachDocumentIsFilledFromTheWorkerWhereItsFormWantsIt) {
    const Relleno casos[] = {
        {MPRORRO(), relleno(4, 7, 10, 14, 18, 22, 26)},
        {MINCENTI(), relleno(4, 10, 13, 17, 21, 25, 29)},
    };
    for (const Relleno& c : casos) {
        SCOPED_TRACE(c.modelo.nombre);
        porLaEntrada(c.modelo, [&](forms::Ventana& v) {
            tecleaYDeja(v, 1, "12");
            for (int caja = 2; caja <= c.modelo.cajas; ++caja) {
                const auto esperado = c.cajas.find(caja);
                EXPECT_EQ(testkit::boxText(v, caja), esperado == c.cajas.end() ? QString() : esperado->second)
                    << caja;
            }
            tecleaYDeja(v, 3, "010203");
            EXPECT_EQ(testkit::boxText(v, 3), "01/02/03");
            testkit::enterBox(v, 3);
            EXPECT_EQ(testkit::boxText(v, 3), "010203");
            v.Unload();
        });
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// The account box of the application and of the notice takes a figure's keys, whatever its alignment (what it
// refused is asked about as it is left, and kept); Enter
// in a box of many lines moves on as in any other; Tab from each document's last box goes to the save button.
TEST_F(ProrrogaIncentivosTest, TheAccountBoxTakesItsKeysAndTheLastBoxLeadsToTheSaveButton) {
    const struct {
        const mudral::ModelSpec& modelo;
        const char* cuenta;
        int variasLineas;
        bool pregunta;
    } casos[] = {{MPRORRO(), "5", 31, true}, {MINCENTI(), "5", 43, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo.nombre);
        porLaEntrada(c.modelo, [&](forms::Ventana& v) {
            tecleaYDeja(v, 1, "12");
            testkit::typeInto(v, 4, "a5");
            EXPECT_EQ(testkit::boxText(v, 4), c.cuenta);
            if (c.pregunta) mensajes.answer(forms::vbYes);
            // The account's province changed, its digits are asked about: Sí corrects them, and the focus goes
            // on.
            mensajes.answer(forms::vbYes);
            testkit::typeInto(v, c.variasLineas, "x");
            testkit::pressKey(v, Qt::Key_Return);
            // The Tab the window types for Enter reaches it.
            while (forms::KeysPending()) QApplication::processEvents();
            EXPECT_TRUE(enfocada(v, c.variasLineas + 1));
            EXPECT_EQ(testkit::boxText(v, c.variasLineas), "x");
            testkit::enterBox(v, c.modelo.cajas);
            testkit::pressKey(v, Qt::Key_Tab);
            EXPECT_EQ(v.ActiveControl(), &v.control("Grabar"));
            v.Unload();
        });
    }
}

// The worker picked from the list goes into the worker box, and his name, with the whole of his second
// surname, into the name box until the records are read.
TEST_F(ProrrogaIncentivosTest, AWorkerPickedFromTheListKeepsHisWholeSecondSurname) {
    tabla(ranuras::TrabajadoresFijo,
          {testkit::rowWith({{0, "00013"}, {1, "GOÑI"}, {2, "ARRIZABALAGA IRIBAR"}, {3, "MIKEL"}})});
    porLaEntrada(MPRORRO(), [&](forms::Ventana& v) {
        testkit::enterBox(v, 13);
        testkit::pickFromLookup([&] { QTest::mouseClick(v.control("Image1", 1).widget(), Qt::LeftButton); },
                                "00013");
        EXPECT_EQ(testkit::boxText(v, 1), "00013");
        EXPECT_EQ(testkit::boxText(v, 22), "GOÑI ARRIZABALAGA IRIBAR, MIKEL");
        v.Unload();
    });
}

// A company name longer than its box keeps what the box takes, and the notice saves.
TEST_F(ProrrogaIncentivosTest, ValuesLongerThanTheirBoxesAreCutToThem) {
    tabla(ranuras::Empresas,
          {testkit::rowWith({{0, "00001"}, {5, "Talleres y Construcciones Metálicas Zubiri, S.L."}})});
    porLaEntrada(MPRORRO(), [&](forms::Ventana& v) {
        tecleaYDeja(v, 1, "12");
        EXPECT_EQ(testkit::boxText(v, 10), "Talleres y Construcciones Me");
        tecleaYDeja(v, 3, "010203");
        testkit::press(v, "Grabar");
        v.Unload();
    });
    ASSERT_EQ(guardados(MPRORRO()).size(), 1u);
    EXPECT_EQ(guardados(MPRORRO())[0][9], "Talleres y Construcciones Me");
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// A notice filled from the worker and completed is kept box by box, shown again by its key and printed on
// one sheet a copy: its captions and boxes, never the key's.
TEST_F(ProrrogaIncentivosTest, ANoticeIsKeptShownAgainAndPrintedOnOneSheetACopy) {
    porLaEntrada(MPRORRO(), [&](forms::Ventana& v) {
        tecleaYDeja(v, 1, "12");
        tecleaYDeja(v, 3, "010203");
        for (int caja = 29; caja <= 42; ++caja) testkit::setBox(v, caja, QString::number(caja));
        // The date of signing, day, month and year.
        for (const auto& [caja, texto] : {std::pair{43, "15"}, std::pair{44, "mayo"}, std::pair{45, "02"}})
            testkit::setBox(v, caja, texto);
        testkit::setBox(v, 13, "AE");
        const QStringList enPantalla = cajas(v, 1, 45);
        testkit::press(v, "Grabar");
        EXPECT_EQ(cajas(v, 1, 45), QStringList(45));
        ASSERT_EQ(guardados(MPRORRO()).size(), 1u);
        EXPECT_EQ(guardados(MPRORRO())[0], enPantalla);

        tecleaYDeja(v, 1, "12");
        tecleaYDeja(v, 2, "2");
        tecleaYDeja(v, 3, "010203");
        EXPECT_EQ(cajas(v, 1, 45), enPantalla);

        const QList<printer::RecordedDocument> trabajos = imprime(v, "2", false);
        ASSERT_EQ(trabajos.size(), 2);
        for (const printer::RecordedDocument& trabajo : trabajos) {
            ASSERT_EQ(trabajo.pages.size(), 1);
            const printer::RecordedPage& hoja = trabajo.pages[0];
            for (const char* texto : {"COMUNICACIÓN DE PRORROGA DE CONTRATO DE TRABAJO", "PEREZ LOPEZ, JUAN",
                                      "15/04/70", "mayo", "menor,si procede."})
                EXPECT_TRUE(impreso(hoja, QString::fromUtf8(texto))) << texto;
            for (const char* texto : {"00012", "Nº de Trabajador", "01/02/03"})
                EXPECT_FALSE(impreso(hoja, QString::fromUtf8(texto))) << texto;
            EXPECT_EQ(hoja.lines.size(), 16) << "four frames";
        }
        v.Unload();
    });
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// An application filled from the worker and completed is kept in its own fields: boxes 4 to 6 one field
// before them, boxes 10 to 54 four before, boxes 7 to 9 nowhere and the hidden staff counts empty. Its dates
// at the foot take any text. It is shown again by its key and printed on two sheets a copy, split by the
// boxes' numbers whatever page their tags name.
TEST_F(ProrrogaIncentivosTest, AnApplicationIsKeptInItsFieldsShownAgainAndPrintedOnTwoSheetsACopy) {
    porLaEntrada(MINCENTI(), [&](forms::Ventana& v) {
        tecleaYDeja(v, 1, "12");
        tecleaYDeja(v, 3, "010203");
        for (int caja : {32, 33, 34, 35, 36, 41, 42, 45, 49, 50, 52, 53, 54})
            testkit::setBox(v, caja, QStringLiteral("C%1").arg(caja));
        for (int marca : {37, 38, 39, 40, 43, 44, 46, 47}) testkit::setBox(v, marca, "X");
        tecleaYDeja(v, 48, "310201");
        tecleaYDeja(v, 51, "abc");
        EXPECT_EQ(cajas(v, 48, 51), QStringList({"310201", "C49", "C50", "abc"}));
        testkit::enterBox(v, 54);
        testkit::pressKey(v, Qt::Key_Tab);
        EXPECT_EQ(v.ActiveControl(), &v.control("Grabar"));

        QStringList fila = cajas(v, 1, 6);
        for (int caja = 10; caja <= 54; ++caja) fila << testkit::boxText(v, caja);
        EXPECT_EQ(fila[16] + fila[20], "") << "boxes 20 and 24";
        testkit::press(v, "Grabar");
        ASSERT_EQ(guardados(MINCENTI()).size(), 1u);
        EXPECT_EQ(guardados(MINCENTI())[0], fila);

        tecleaYDeja(v, 1, "12");
        tecleaYDeja(v, 2, "2");
        tecleaYDeja(v, 3, "010203");
        EXPECT_EQ(cajas(v, 7, 9), QStringList({"", "", ""}));
        QStringList mostrada = cajas(v, 1, 6);
        for (int caja = 10; caja <= 54; ++caja) mostrada << testkit::boxText(v, caja);
        EXPECT_EQ(mostrada, fila);

        const qsizetype antes = mensajes.messages().size();
        const QList<printer::RecordedDocument> trabajos = imprime(v, "2", true);
        EXPECT_EQ(mensajes.prompts().mid(antes), QStringList({DaLaVuelta, DaLaVuelta}));
        ASSERT_EQ(trabajos.size(), 2);
        for (const printer::RecordedDocument& trabajo : trabajos) {
            ASSERT_EQ(trabajo.pages.size(), 2);
            const printer::RecordedPage& cara = trabajo.pages[0];
            const printer::RecordedPage& dorso = trabajo.pages[1];
            EXPECT_TRUE(impreso(cara, "PEREZ LOPEZ, JUAN"));
            EXPECT_TRUE(impreso(cara, "C42"));
            EXPECT_TRUE(impreso(cara, "DECLARAN"));
            EXPECT_FALSE(impreso(cara, "C45"));
            EXPECT_FALSE(impreso(cara, "El/la representante del")) << "signatures on continuous paper only";
            EXPECT_TRUE(impreso(dorso, "C45"));
            EXPECT_TRUE(impreso(dorso, "C54"));
            EXPECT_TRUE(impreso(dorso, "menor,si procede."));
            EXPECT_FALSE(impreso(dorso, "PEREZ LOPEZ, JUAN"));
        }
        v.Unload();
    });
}

} // namespace
} // namespace escrivo::prueba
