/*
 * Checks the menu tables and the keystrokes that lead back to an entry, with no window created.
 * Entries are looked up by control name or by the name of the window they open, and the position
 * filled in by the lookup is turned into a list of keys, compared with one built by hand. The last
 * test reads captions and access letters straight from the tables.
 */
#include "main/app/menu_keys.h"

#include "testkit/printers.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Builds the expected list, one string per key press. A derecha of 0 still adds {RIGHT}, for the
// first entry of a submenu; only a negative value means no submenu. For example, ("%I", 7, 3)
// gives %I, seven {DOWN}, {RIGHT} and three {DOWN}, 12 strings in all.
QStringList teclas(const QString& acceso, int abajo, int derecha = -1) {
    QStringList t{acceso};
    for (int i = 0; i < abajo; ++i) t << "{DOWN}";
    if (derecha >= 0) {
        t << "{RIGHT}";
        for (int i = 0; i < derecha; ++i) t << "{DOWN}";
    }
    return t;
}

QStringList teclasDe(const QString& control) {
    PosicionMenu posicion;
    // An unknown control yields a one-item list that equals no expected row, so the comparison
    // fails with a readable reason and posicion is never used unfilled.
    if (!buscaEntrada(control, &posicion)) return {"entry not found"};
    return teclasRetorno(posicion);
}

TEST(MenuReturn, KeystrokesCountEntriesAboveSkippingSeparators) {
    const struct {
        const char* control;
        QStringList esperadas;
    } casos[] = {
        {"mnu_archivos_empresas", teclas("%A", 0)},
        {"mnu_cee", teclas("%A", 5)},
        {"mnu_centros", teclas("%A", 8)}, // past the separator after the income-tax tables
        {"mnu_entidades", teclas("%A", 11)},
        {"mnucalculonomina", teclas("%N", 0)}, // the payroll run comes first
        {"Nomina", teclas("%N", 1)},
        {"mnuincidenciasvar", teclas("%N", 5)},
        {"mnu_liscos", teclas("%N", 10)},
        {"mnu_tc2", teclas("%S", 0)},
        {"mnu_ta2", teclas("%S", 4)},
        {"mnu_varios_certificado_anexos", teclas("%H", 8)},
        {"mnu_traba_desem", teclas("%I", 17)},
        {"mnu_conver_indefi", teclas("%I", 7, 0)},
        {"mnu_conv_indef_fijo_dis", teclas("%I", 7, 3)},
        {"mnu_certiempre", teclas("%I", 18, 4)},
        {"Mnu_clausulas", teclas("%I", 19)},
        {"mnuconceptosnom", teclas("%C", 1)}, // C is shared with "A&cerca de"
        {"mnuconvenioempresa", teclas("%C", 3)},
        {"mnuconveniotrabajador", teclas("%C", 4)},
        {"mnutraspasoconvenio", teclas("%C", 5)},
        {"mnuformulasempresa", teclas("%C", 7)},
        {"mnu_utilidades_seleccion_fecha_en_curso", teclas("%U", 2)},
        {"mnu_tdw", teclas("%U", 8)},
        {"mnu_itd", teclas("%U", 9)},
        {"mnu_descarga", teclas("%U", 10)},
        {"mnu_clientes", teclas("%T", 0)},
        {"mnu_Proatel", teclas("%T", 2)},
    };
    for (const auto& caso : casos) EXPECT_EQ(teclasDe(caso.control), caso.esperadas) << caso.control;
}

// The settings windows reopen the menu on the entry that opened them, found by the window's name.
TEST(MenuReturn, SettingsWindowsFindTheirEntryByName) {
    const struct {
        const char* ventana;
        QStringList esperadas;
    } casos[] = {
        {"EmFema01", teclas("%U", 0)},
        {"genema01", teclas("%U", 1)},
        {"Actualiz", teclas("%U", 3)},
        {"MClaves", teclas("%S", 3)},
    };
    for (const auto& caso : casos) {
        PosicionMenu posicion;
        // The assertion ends the test on a failed lookup, before posicion is read.
        ASSERT_NE(buscaVentanaPrograma(caso.ventana, &posicion), nullptr) << caso.ventana;
        EXPECT_EQ(teclasRetorno(posicion), caso.esperadas) << caso.ventana;
    }
    EXPECT_EQ(buscaVentanaPrograma("MCalculoNomina"), nullptr); // a library window, not the main program's
}

TEST(MenuTable, CaptionsKeepTheirBlanksAndAccessLetters) {
    const struct {
        const char* control;
        // Compared exactly, so inner and trailing blanks count.
        QString caption;
    } casos[] = {
        {"mnu_archivos_salir", "Salir    "},
        {"mnu_irpf_110", "Modelo    110"},
        {"mnu_anexo_contra_parcial", "Anexo al Contrato Tiempo Parcial         "},
        {"mnu_tiem_indefi_63", "21.- Tiempo Indefinido  63 / 97 "},
        {"mnu_conver_indefi", "11.- Conversión del Indefinido  55/99"},
    };
    for (const auto& caso : casos) {
        const EntradaMenu* entrada = buscaEntrada(caso.control);
        ASSERT_NE(entrada, nullptr) << caso.control;
        EXPECT_EQ(entrada->caption, caso.caption);
    }
    QStringList letras;
    for (const MenuPrincipal& menu : barraMenus()) letras << letraAcceso(menu.caption);
    // Bar order, with case kept as the caption has it: "C" and "c" are two menus answering to the
    // same key. The first title is all blanks and has no letter.
    EXPECT_EQ(letras, QStringList({"", "A", "N", "S", "H", "I", "C", "U", "T", "c", "y"}));
    EXPECT_EQ(barraMenus().front().caption, QString(24, u' '));
}

} // namespace
} // namespace app
