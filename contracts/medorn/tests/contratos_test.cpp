#include "contracts/medorn/cls_medorn.h"
#include "contracts/medorn/mcon03.h"
#include "contracts/medorn/mcon04.h"

#include "entorno_medorn.h"

#include "testkit/library_entry.h"
#include "testkit/window_actions.h"

#include "platform/printer/printer_list.h"

namespace medorn::prueba {
namespace {

// Where each model keeps what the tests type and what the payroll records fill, and where its sheets part.
struct Cajas {
    const mudral::ModelSpec& modelo;
    int cuenta;    // the account's province; its number and check digits follow
    int nombre;    // the worker's name
    int domicilio; // the worker's address
    int marca;     // two marks side by side (a SI/NO pair in 03, two kinds of contract in 04)
    int otraMarca;
    int ultimaHoja1; // the last box of the first sheet
    int basicaDesde; // the first and last box the basic copy leaves out
    int basicaHasta;
    int clausula; // the first clause line
    // Captions and the fonts they print in.
    std::vector<std::pair<const char*, printer::Font>> fuentes;
};

const printer::Font Cabecera{.name = "MS Sans Serif", .size = 7.8f};
const printer::Font Rotulo{.name = "Arial", .size = 7.8f, .bold = true};
const printer::Font Titulo{.name = "Arial", .size = 10.8f, .bold = true};
const printer::Font Texto{.name = "Arial", .size = 9};

const Cajas Modelos[] = {
    {.modelo = MCON03(),
     .cuenta = 4,
     .nombre = 22,
     .domicilio = 28,
     .marca = 49,
     .otraMarca = 50,
     .ultimaHoja1 = 56,
     .basicaDesde = 23,
     .basicaHasta = 28,
     .clausula = 67,
     .fuentes = {{"Y ASUNTOS SOCIALES", Cabecera},
                 {"EL/LA TRABAJADOR/A", Rotulo},
                 {"3", Titulo},
                 {"Con la asistencia legal, en su caso, de D/Dª", Texto},
                 {"DECLARAN", Titulo},
                 {"Al año", Texto},
                 {"CLAUSULAS ADICIONALES", Titulo}}},
    {.modelo = MCON04(),
     .cuenta = 9,
     .nombre = 27,
     .domicilio = 33,
     .marca = 4,
     .otraMarca = 5,
     .ultimaHoja1 = 67,
     .basicaDesde = 28,
     .basicaHasta = 33,
     .clausula = 75,
     .fuentes = {{"Y ASUNTOS SOCIALES", Cabecera},
                 {"Interinidad", Rotulo},
                 {"4", Titulo},
                 {"Con la asistencia legal, en su caso, de D/Dª", Texto},
                 {"DECLARAN", Titulo},
                 {"Sustituir al trabajador", Texto},
                 {"CLAUSULAS ADICIONALES", Titulo}}},
};

class ContratosTest : public EntornoMedorn {
protected:
    ContratosTest() { ponEmpresaDeContratos(estado()); }

    // The model opened as the main program opens it, through the library's entry, and worked by `usuario`.
    void porLaEntrada(const mudral::ModelSpec& modelo, const std::function<void(forms::Ventana&)>& usuario) {
        testkit::LibraryEntry entrada{kClsMedornClassId};
        entrada.MiT = estado().MiT;
        ponSesionDeContratos(*entrada.ObjEstadol);
        EXPECT_EQ(entrada.call(modelo.nombre, usuario), QStringList{modelo.nombre});
    }
};

// A contract filled from the worker, its marks and a clause line typed, is kept field by field, shown again
// by its key and printed: the worker's name on the first sheet, which ends at its last box, the next box on
// the second.
TEST_F(ContratosTest, AContractFilledFromTheWorkerIsKeptShownAgainAndPrinted) {
    for (const Cajas& m : Modelos) {
        SCOPED_TRACE(m.modelo.nombre);
        const int n = m.modelo.cajas;
        porLaEntrada(m.modelo, [&](forms::Ventana& v) {
            tecleaYDeja(v, 1, "12");
            EXPECT_EQ(cajas(v, 1, 2), QStringList({"00012", "002"}));
            EXPECT_EQ(cajas(v, m.cuenta, m.cuenta + 2), QStringList({"31", "1234567", "76"}));
            EXPECT_EQ(testkit::boxText(v, m.nombre), "JUAN PEREZ LOPEZ");
            EXPECT_EQ(testkit::boxText(v, m.domicilio), "CL Estafeta 3  1 B");
            tecleaYDeja(v, 3, "010203");
            // Marks take any character, and both of a pair may be marked.
            for (const auto& [caja, texto] :
                 {std::pair{m.marca, "X"}, std::pair{m.otraMarca, "*"}, std::pair{m.ultimaHoja1, "U"},
                  std::pair{m.ultimaHoja1 + 1, "V"}, std::pair{m.clausula, "Primera línea"},
                  std::pair{n, "03"}})
                testkit::setBox(v, caja, QString::fromUtf8(texto));
            const QStringList enPantalla = cajas(v, 1, n);
            testkit::press(v, "Grabar");
            EXPECT_EQ(cajas(v, 1, n), QStringList(n));
            ASSERT_EQ(guardados(m.modelo).size(), 1u);
            EXPECT_EQ(guardados(m.modelo)[0], enPantalla);

            tecleaYDeja(v, 1, "12");
            tecleaYDeja(v, 2, "2");
            tecleaYDeja(v, 3, "010203");
            EXPECT_EQ(cajas(v, 1, n), enPantalla);

            const QList<printer::RecordedPage> hojas = hojasImpresas(v);
            ASSERT_EQ(hojas.size(), 2);
            EXPECT_EQ(impresoEn(hojas[0], "JUAN PEREZ LOPEZ", mudral::prueba::ajusteDe(hojas[0], v)),
                      QPoint(25, 116));
            EXPECT_NE(impresoEn(hojas[0], "U"), QPoint(-1, -1));
            EXPECT_EQ(impresoEn(hojas[0], "V"), QPoint(-1, -1));
            EXPECT_NE(impresoEn(hojas[1], "V"), QPoint(-1, -1));
            EXPECT_EQ(impresoEn(hojas[1], "Primera línea").x(), 25);
            EXPECT_EQ(impresoEn(hojas[1], "03").x(), 165);
            for (const auto& [texto, fuente] : m.fuentes) {
                const QString rotulo = QString::fromUtf8(texto);
                const bool enLaPrimera = impresoEn(hojas[0], rotulo) != QPoint(-1, -1);
                EXPECT_EQ(fuenteDe(hojas[enLaPrimera ? 0 : 1], rotulo), fuente) << texto;
            }

            // The basic copy leaves the worker's particulars out of its first sheet, his name in.
            const QList<printer::RecordedPage> basica = hojasImpresas(v, true);
            ASSERT_EQ(basica.size(), 2);
            EXPECT_EQ(impresoEn(basica[0], "JUAN PEREZ LOPEZ", mudral::prueba::ajusteDe(basica[0], v)),
                      QPoint(25, 116));
            for (int caja = m.basicaDesde; caja <= m.basicaHasta; ++caja) {
                const QString texto = testkit::boxText(v, caja);
                if (texto.trimmed().isEmpty()) continue;
                EXPECT_NE(impresoEn(hojas[0], texto), QPoint(-1, -1)) << caja;
                EXPECT_EQ(impresoEn(basica[0], texto), QPoint(-1, -1)) << caja;
            }
            EXPECT_EQ(basica[1].textList(), hojas[1].textList());
            v.Unload();
        });
        EXPECT_EQ(mensajes.prompts(), QStringList());
    }
}

// The contribution account takes its fixed form as it is left, wherever the model puts it; the box after it
// keeps what was typed.
TEST_F(ContratosTest, TheAccountTakesItsFixedFormInEachModel) {
    for (const Cajas& m : Modelos) {
        SCOPED_TRACE(m.modelo.nombre);
        auto v = abre(m.modelo);
        tecleaYDeja(*v, 1, "12");
        const struct {
            int caja;
            const char* tecleado;
            const char* queda;
        } casos[] = {{m.cuenta, "5", "05"},
                     {m.cuenta + 1, "123", "0000123"},
                     {m.cuenta + 1, "", " "},
                     {m.cuenta + 2, "0", " "},
                     {m.cuenta + 3, "5", "5"}};
        for (const auto& c : casos) {
            tecleaYDeja(*v, c.caja, c.tecleado);
            EXPECT_EQ(testkit::boxText(*v, c.caja), c.queda) << c.caja << " " << c.tecleado;
        }
    }
}

} // namespace
} // namespace medorn::prueba
