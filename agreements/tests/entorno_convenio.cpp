/*
 * Supplies the agreement-window tests with seeded tables, opened windows and helpers that act on
 * them as a user would. The constructor stores the concepts and formulas, and siembra adds
 * agreement lines and extras to whichever level's tables it is given. Typing and saving go through
 * the window's controls; the results are read back from its boxes and grid, or from the stored
 * table through lineasDe.
 */
#include "entorno_convenio.h"

#include "platform/forms/buttons.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/lists.h"

#include "testkit/window_actions.h"

#include <map>

namespace pactor::prueba {

EntornoConvenio::EntornoConvenio() {
    tabla(ranuras::ConceptosNOM, {{"001", "SALARIO BASE", "S.BASE"},
                                  {"002", "PLUS TRANSPORTE", "PLUS TR"},
                                  {"010", "HORAS EXTRA", "H.EXTRA"},
                                  {"020", "PAGA EXTRA", "P.EXTRA"}});
    tabla(ranuras::FormulasGen,
          {{"0000001", "03", "PLUS DIAS", "C001*LV"}, {"0000001", "07", "ANTIGUEDAD", "ANT*2"}});
    // The extras tables of both levels start empty until siembra fills the one it is given.
    for (ranuras::Ranura r : {ranuras::ConGeneralPagas, ranuras::ConEmpresaPagas}) tabla(r, {});
}

testkit::Row EntornoConvenio::linea(const char* convenio, const char* nombre, const char* categoria,
                                    const char* nombreCategoria, const char* numero, const char* tipo,
                                    const char* importe) {
    // The catalogue's reduced texts.
    static const std::map<QString, QString> textos = {
        {"001", "S.BASE"}, {"002", "PLUS TR"}, {"010", "H.EXTRA"}, {"020", "P.EXTRA"}};
    // Four agreement and category columns and the 17 texts of a concept line make 21. Columns 8 to
    // 19 stay blank, so a seeded line carries no marks.
    testkit::Row fila(21, QString());
    fila[0] = convenio;
    fila[1] = nombre;
    fila[2] = categoria;
    fila[3] = nombreCategoria;
    fila[4] = numero;
    // A number outside the map throws, so a mistyped concept fails the test instead of seeding a
    // blank name. A concept added here needs the same reduced text in the constructor's catalogue.
    fila[5] = textos.at(numero);
    fila[6] = tipo;
    fila[7] = "A";
    fila[20] = importe;
    return fila;
}

testkit::Row EntornoConvenio::pagas(const char* convenio, const char* mes) {
    // Only the agreement and the month are filled; the other 107 columns stay blank.
    testkit::Row fila(109, QString());
    fila[0] = convenio;
    fila[1] = mes;
    return fila;
}

void EntornoConvenio::siembra(ranuras::Ranura lineas, ranuras::Ranura extras) {
    // The lines are listed out of order, category 02 before 01 and concept 010 before 001, so a
    // sorted result cannot come from the order of insertion.
    tabla(lineas, {linea("0000001", "METAL", "02", "PEON", "001", "FI", "900"),
                   linea("0000001", "METAL", "01", "OFICIAL", "010", "F03"),
                   linea("0000001", "METAL", "01", "OFICIAL", "001", "TM", "1200,50"),
                   linea("0000001", "METAL", "01", "OFICIAL", "002", "VAR"),
                   linea("0000003", "HOSTELERIA", "01", "CAMARERO", "001", "TM", "1000")});
    tabla(extras, {pagas("0000001", "06"), pagas("0000003", "12")});
}

std::unique_ptr<VentanaConvenio> EntornoConvenio::abreGeneral() {
    // The caller owns the window, which is already shown when it is returned.
    auto v = MConGeneral(sesion);
    v->Show();
    return v;
}

std::unique_ptr<VentanaConvenio> EntornoConvenio::abreEmpresa() {
    auto v = MConEmpresa(sesion);
    v->Show();
    return v;
}

void EntornoConvenio::teclea(VentanaConvenio& v, const QString& nombre, int indice, const QString& texto) {
    testkit::typeInto(v, nombre, indice, texto);
}

void EntornoConvenio::deja(VentanaConvenio& v, const QString& nombre, int indice, const QString& texto) {
    teclea(v, nombre, indice, texto);
    // Tab moves the focus on, so the box's handling of being left runs; teclea sends no such key.
    testkit::pressKey(v, Qt::Key_Tab);
}

QString EntornoConvenio::texto(const VentanaConvenio& v, const QString& nombre, int indice) {
    return v.control(nombre, indice).prop("Text").toString();
}

std::vector<QStringList> EntornoConvenio::rejilla(const VentanaConvenio& v) {
    const auto& g = v.get<forms::FlexGrid>("Grid1");
    std::vector<QStringList> filas;
    // Ends at the first row without a number, so a line below a gap would not be reported. Column
    // 0 is skipped, which puts the concept's number first in each list.
    for (int f = 1; f < g.Rows() && !g.TextMatrix(f, 1).isEmpty(); ++f) {
        QStringList fila;
        for (int c = 1; c < g.Cols(); ++c) fila << g.TextMatrix(f, c);
        filas.push_back(fila);
    }
    return filas;
}

std::vector<int> EntornoConvenio::marcadas(const VentanaConvenio& v) {
    const auto& g = v.get<forms::FlexGrid>("Grid1");
    std::vector<int> filas;
    // Goes through blank rows too, unlike rejilla, so a mark on a row without a line is also
    // reported. The colour must stay equal to the highlight that RejillaConceptos paints.
    for (int f = 1; f < g.Rows(); ++f)
        if (g.CellBackColorAt(f, 1) == 0x8000000D) filas.push_back(f);
    return filas;
}

void EntornoConvenio::guardaLinea(VentanaConvenio& v, const QString& numero, const QString& tipo,
                                  const QString& importe, std::initializer_list<int> flags) {
    // The number is entered and left before the rest is filled in. The amount is typed last and
    // not left with Tab, so Command1 is pressed straight after it.
    deja(v, "Text2", 1, numero);
    teclea(v, "Combo1", 1, tipo);
    // Ticks only the boxes listed; the others keep the state they had.
    for (int flag : flags) v.get<forms::CheckBox>("Check1", flag).SetValue(1);
    teclea(v, "Text2", 3, importe);
    testkit::press(v, "Command1");
}

std::vector<QStringList> EntornoConvenio::lineasDe(ranuras::Ranura ranura) {
    auto& t = *estado().tabla(ranura);
    // The rows come back in this index's order, so expected lists must follow it and not the order
    // of saving.
    t.setIndex("ICampo0_2_4");
    return testkit::rowsOf(t, 21);
}

} // namespace pactor::prueba
