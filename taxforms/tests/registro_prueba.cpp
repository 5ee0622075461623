/*
 * Stands in for a record window so that tests can drive the ImprInte listing window without the
 * real form. abreHojas connects itself to the module, fills the listing's boxes and shows it
 * modally, handing it to the test's callback. The listing reaches back through the procedures
 * defined by name: Formato1 notes the format asked for and fills the module's header and body
 * position tables.
 */
#include "registro_prueba.h"

#include "taxforms/impr_inte.h"

#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/forms/modal.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

#include <map>

namespace fiscarn::prueba {

RegistroPrueba::RegistroPrueba(ModuloFiscarn& modulo, const QString& nombre, std::shared_ptr<dao::Recordset> tabla,
                               QString indice)
    : Ventana(nombre), modulo_(modulo), tabla_(std::move(tabla)), indice_(std::move(indice)) {
    add({forms::Tipo::TextBox, "Text1", 1, 100, 400, 1200, 300});
    defineProcedure("INDICE", [](std::vector<rt::Variant>&) { return rt::Variant(std::int16_t(1)); });
    // The procedure captures this, so the object must stay at the same address while the listing
    // can call it. A call without arguments is recorded as "-".
    defineProcedure("Formato1", [this](std::vector<rt::Variant>& argumentos) {
        formato1(argumentos.empty() ? QStringLiteral("-") : argumentos.front().toString());
        return rt::Variant();
    });
}

void RegistroPrueba::abreHojas(const QString& empresa, const std::function<void(ImprInte&)>& hojas) {
    modulo_.FormularioListado = this;
    if (tabla_) {
        // Each opening gets a clone of its own, so moving through the listing does not shift the
        // position of tabla_. The index is set afterwards because a DAO clone does not inherit it.
        // Without a table, RsListado keeps its previous value.
        modulo_.RsListado = tabla_->Clone();
        modulo_.RsListado->setIndex(indice_);
    }
    dao::Recordset& empresas = modulo_.sesion.tablaAbierta(ranuras::EmpresasModelos);
    empresas.Seek("=", empresa);
    // An unknown company gives an empty name instead of reading a field with no current record.
    const QString nombre = empresas.NoMatch() ? QString() : empresas.value(QStringLiteral("campo5")).toString();
    ImprInte listado(modulo_);
    forms::InterceptModal intercepta([&](forms::Ventana& v) {
        // Other modal windows opened meanwhile are also intercepted, but they are passed over;
        // only the listing reaches the callback.
        if (&v == &listado) hojas(listado);
    });
    listado.Load();
    listado.SetCaption(QStringLiteral("Hojas Interiores. ") + Name());
    // The range starts and ends at the same company, so a test changes one box to get a wider or a
    // backwards range.
    for (const auto& [caja, texto] : std::map<int, QString>{
             {1, empresa}, {2, nombre}, {3, empresa}, {4, nombre}, {5, clave}, {6, periodo}})
        listado.get<forms::TextBox>(QStringLiteral("Text1"), caja).SetText(texto);
    for (int caja : ocultas) listado.control(QStringLiteral("Text1"), caja).SetVisible(false);
    forms::showModal(listado);
}

void RegistroPrueba::formato1(const QString& formato) {
    formatos << formato;
    // The last rows of the header and of the block of each format code; without a code, the window's own.
    static const std::map<QString, std::pair<int, int>> filas = {
        {"M180MA01", {6, 9}}, {"M415MA01", {7, 8}}, {"M347MA01", {5, 8}}, {"E347MA01", {5, 8}},
        {"M347MA02", {4, 14}}, {"E347MA02", {4, 14}}, {"349_1", {6, 5}}, {"349_2", {6, 4}},
        {"349_3", {6, 8}}, {"349_4", {6, 7}}, {"A1", {5, 24}}, {"C1", {5, 15}},
        {"A2", {15, 7}}, {"C2", {8, 6}}, {"194A1", {5, 18}}, {"194A2", {11, 6}}};
    const auto f = filas.find(formato == u"-" ? Name().toUpper() : formato);
    // A format missing from the table is still recorded but leaves both position tables untouched;
    // a window named M190MA01 called without a code ends here.
    if (f == filas.end()) return;
    // Rows count from 1 up to and including ultima, with x in column 1 and y in column 2, both as
    // text. For "349_1" that means header rows 1 to 6 and body rows 1 to 5.
    const auto coloca = [](TablaHoja& tabla, int ultima, double (*x)(int), double y) {
        tabla.Dimensiona(ultima);
        for (int i = 1; i <= ultima; ++i) {
            tabla[i][1] = QString::number(x(i));
            tabla[i][2] = QString::number(y);
        }
    };
    coloca(modulo_.TablaCabecera, f->second.first, XCabecera, YCabecera);
    coloca(modulo_.TablaCuerpo, f->second.second, XCuerpo, YCuerpo);
}

} // namespace fiscarn::prueba
