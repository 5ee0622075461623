/*
 * Seeds the payroll data a contract window reads, works its Text1 boxes as a user would, and
 * prints its contract on a recording printer whose pages can be measured. The rows and the session
 * object describe the same company, year, date and euro rate, so a change in one needs the same
 * change in the other. hojasImpresas empties the shared printer, drives the print dialog and
 * returns the pages. ajusteDe finds how far a page stands above its tags, and impresoEn adds such
 * a shift back so that places compare with the tags.
 */
#include "entorno_contratos.h"

#include "contracts/impresion/estado_impr_contrato.h"

#include "session/cls_estadol.h"
#include "store/schema/campos.h"
#include "testkit/schema_tables.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/runtime/dates.h"

#include <gtest/gtest.h>

namespace mudral::prueba {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace C = campos::Centros;

void ponEmpresaDeContratos(store::Sesion& s) {
    testkit::setCompany(s, {.codigo = "00001",
                            .nombre = "Talleres Zubiri, S.L.",
                            .anio = "01",
                            .fecha = "15/03/01",
                            .imputacion = {},
                            .cambioEuro = "166,386"});
    testkit::putTable(s, ranuras::Empresas,
                      {testkit::rowWith({{0, "00001"},
                                         {4, "B31000003"},
                                         {5, "Talleres Zubiri, S.L."},
                                         {6, "CL"},
                                         {7, "Mayor"},
                                         {8, "12"},
                                         {9, ""},
                                         {10, "2"},
                                         {11, "A"},
                                         {12, "31001"},
                                         {13, "Pamplona"}})});
    testkit::putTable(
        s, ranuras::EmpresasNom,
        {testkit::rowWith(
            {{0, "00001"}, {4, "Metalurgia"}, {5, "Ana Goñi Arrieta"}, {7, "15123456J"}, {8, "Gerente"}})});
    // Key 001 is what campo49 of both TrabajadoresVar rows holds. Each of the three accounts takes
    // three fields in a row, starting at campo7, campo10 and campo13.
    testkit::putTable(s, ranuras::Centros,
                      {testkit::rowWith({{C::campo0, "001"},
                                         {C::campo1, "Taller"},
                                         {C::campo2, "Polígono Landaben, calle C 4"},
                                         {C::campo3, "Pamplona"},
                                         {C::campo4, "31012"},
                                         {C::campo7, "31"},
                                         {C::campo8, "1234567"},
                                         {C::campo9, "76"},
                                         {C::campo10, "31"},
                                         {C::campo11, "7654321"},
                                         {C::campo12, "79"},
                                         {C::campo13, "31"},
                                         {C::campo14, "1111111"},
                                         {C::campo15, "04"}})});
    // The empty campo12 still takes its place in the address: cicloCompleto expects "CL Estafeta 3
    // 1 B", with two blanks between 3 and 1.
    testkit::putTable(s, ranuras::TrabajadoresFijo,
                      {testkit::rowWith({{F::campo0, "00012"},
                                         {F::campo1, "PEREZ"},
                                         {F::campo2, "LOPEZ"},
                                         {F::campo3, "JUAN"},
                                         {F::campo5, "12345678Z"},
                                         {F::campo6, "31"},
                                         {F::campo7, "12345678"},
                                         {F::campo8, "89"},
                                         {F::campo9, "CL"},
                                         {F::campo10, "Estafeta"},
                                         {F::campo11, "3"},
                                         {F::campo12, ""},
                                         {F::campo13, "1"},
                                         {F::campo14, "B"},
                                         {F::campo19, rt::DateSerial(1970, 4, 15)}})});
    // The two rows differ only in campo1, so typing the worker alone has to settle on one of them;
    // cicloCompleto expects 002.
    testkit::putTable(s, ranuras::TrabajadoresVar,
                      {testkit::rowWith({{V::campo0, "00012"},
                                         {V::campo1, "001"},
                                         {V::campo19, "100"},
                                         {V::campo48, "0"},
                                         {V::campo49, "001"}}),
                       testkit::rowWith({{V::campo0, "00012"},
                                         {V::campo1, "002"},
                                         {V::campo19, "100"},
                                         {V::campo48, "0"},
                                         {V::campo49, "001"}})});
}

void ponSesionDeContratos(session::ClsEstadol& ObjEstadol) {
    ObjEstadol.setCODEMPRE("00001");
    // The blanks in front must not reach the active company record, where abrenPorSuNombre expects
    // the name to begin with its first letter.
    ObjEstadol.setNOMBREMPRE(QString("  Talleres Zubiri, S.L."));
    ObjEstadol.setANOEMPRE(QString("01"));
    ObjEstadol.setFECHAEMPRE(QString("15/03/01"));
    ObjEstadol.setCAMBIOEURO(QString("166,386"));
    ObjEstadol.setEUROS("E");
    ObjEstadol.setFecha(rt::DateSerial(2001, 3, 15));
}

// Setting the text is not enough: the focus has to move for the window to do its work on leaving a
// box, such as turning 12 into 00012. Text1(caja + 1) must exist, so a model's last box is filled
// with setBox instead.
void tecleaYDeja(forms::Ventana& v, int caja, const QString& texto) {
    testkit::setBox(v, caja, texto);
    v.control(QStringLiteral("Text1"), caja + 1).SetFocus();
}

// Both ends count, so box desde is at index 0 and the list has hasta - desde + 1 texts; it is
// empty when hasta is below desde.
QStringList cajas(const forms::Ventana& v, int desde, int hasta) {
    QStringList textos;
    for (int i = desde; i <= hasta; ++i) textos << testkit::boxText(v, i);
    return textos;
}

// Compares the controls themselves, not their texts, so a window with no active control gives
// false.
bool enfocada(const forms::Ventana& v, int caja) {
    return v.ActiveControl() == &v.control(QStringLiteral("Text1"), caja);
}

const std::shared_ptr<printer::RecordingPrinter>& impresoraDePruebas() {
    // One printer for every print: a library keeps the printer it last printed on while the name stays the
    // same, so a new device of the same name would never see the later prints.
    static const auto impresora = std::make_shared<printer::RecordingPrinter>();
    return impresora;
}

QList<printer::RecordedPage> hojasImpresas(forms::Ventana& v, bool copiaBasica) {
    const auto& impresora = impresoraDePruebas();
    // The printer outlives each print, and documents left from an earlier one would upset the
    // count below.
    impresora->clear();
    const printer::PrintersOverride impresoras({impresora}, 0);
    // The handler must stand before the button is pressed, because the dialog is answered during
    // that press.
    forms::InterceptModal dialogo([&](forms::Ventana& d) {
        testkit::setBox(d, 1, "1");
        d.control("Text1", 2).setProp("Text", copiaBasica ? "S" : "N");
        testkit::press(d, "Impresora");
    });
    testkit::press(v, "Impresora");
    EXPECT_EQ(dialogo.count(), 1);
    const qsizetype documentos = copiaBasica ? 2 : 1;
    // A wrong count returns no pages, so back() is never called on an empty list and a caller that
    // checks the number of sheets fails as well.
    if (impresora->documents().size() != documentos) {
        ADD_FAILURE() << impresora->documents().size() << " documents";
        return {};
    }
    return impresora->documents().back().pages;
}

double ajusteDe(const printer::RecordedPage& hoja, const forms::Ventana& v) {
    const printer::RecordedText* alto = nullptr;
    // Finds the smallest y among the texts that are not blank; on a tie the first one recorded
    // stays.
    for (const printer::RecordedText& t : hoja.texts)
        if (!t.text.trimmed().isEmpty() && (!alto || t.yMm() < alto->yMm())) alto = &t;
    if (alto)
        for (const int i : v.indexes(QStringLiteral("Label1"))) {
            const forms::Control& rotulo = v.control("Label1", i);
            // The three characters from position 9 of the tag give the line in millimetres: a
            // caption tagged at 12 and printed at 5 gives 12 - 5 = 7. The first caption with
            // exactly this text decides.
            if (rotulo.prop("Caption").toString() == alto->text)
                return rotulo.Tag().mid(9, 3).toDouble() - alto->yMm();
        }
    return AjusteVerticalContratos;
}

// Takes the first text that equals texto exactly, so a repeated text is reported only at its first
// recorded place. Only y is shifted: printed at 5 with an ajuste of 7, it comes back at 12.
QPointF impresoEn(const printer::RecordedPage& hoja, const QString& texto, double ajuste) {
    for (const printer::RecordedText& t : hoja.texts)
        if (t.text == texto) return QPointF(t.xMm(), t.yMm() + ajuste);
    return QPointF(-1, -1);
}

} // namespace mudral::prueba
