/*
 * Builds a demonstration window whose controls are bound to three sources: the record `registro`,
 * a second record `otros` and the first column of a table. The constructor builds the form, fills
 * the combo box and then defines the fields, whose callbacks act on the window's own members.
 * escribe keeps a copy of the record in `escrito`, or raises 75 when `fallar` is set.
 */
#include "registro_demo.h"

#include "platform/dao/types.h"
#include "platform/forms/lists.h"

namespace {

const general::MarcoEstandar marco{"Registro de demostración", {{"Grabar"}, {"Calculadora"}, {"Salir"}}};

} // namespace

RegistroDemo::RegistroDemo(general::SesionVentanas& sesion, std::shared_ptr<dao::Recordset> tabla)
    : VentanaRegistro("RegistroDemo", marco, sesion), tabla_(std::move(tabla)) {
    build(QStringLiteral("registro_demo"));
    for (const char* entrada : {"A", "B", "C"})
        get<forms::ComboBox>(QStringLiteral("Combo1")).AddItem(entrada);
    // The fields on `registro` split its 20 bytes without gaps, at 0, 5, 15 and 16, so "CD   PEDRO
    // N0001" reads as CD, PEDRO, N and 0001.
    defineCampos({
        {.control = "Text1",
         .index = 1,
         .source = forms::recordField(registro, 0, 5),
         .upper = true,
         // The code "CD" is a stored record: leaving the box with it shows it.
         .leave =
             [this](forms::Control& caja) {
                 if (caja.prop("Text").toString() != "CD") return;
                 // Assigns to the member that the fields are bound to, so show() displays the new
                 // contents without rebinding.
                 registro = files::Record(QByteArray("CD   PEDRO     N0001"), 20);
                 campos().show();
             },
         .lookup = [this] { ++consultas; },
         .picture = "Image1"},
        {.control = "Text1",
         .index = 2,
         .source = forms::recordField(registro, 5, 10),
         .check = [](forms::Control& caja) { return caja.prop("Text").toString() != "NADIE"; }},
        {.control = "Text1", .index = 3, .source = forms::recordField(registro, 15, 1), .ifEmpty = "N"},
        {.control = "Text1",
         .index = 4,
         .source = forms::recordField(registro, 16, 4),
         .figure = rt::Figure{0, false},
         .mask = "0000"},
        {.control = "Text1", .index = 5, .source = forms::recordsetField([this] { return tabla_; }, 0)},
        {.control = "Combo1", .source = forms::recordField(otros, 0, 1)},
        {.control = "Check1", .source = forms::recordField(otros, 1, 1)},
        {.control = "Grid1", .cellRow = 1, .cellCol = 1, .source = forms::recordField(otros, 2, 2)},
    });
}

void RegistroDemo::escribe() {
    // Raised before anything is stored, so a failed write leaves `escrito` and the table
    // untouched.
    if (fallar) rt::raise(75);
    escrito = registro;
    // In DAO, Update is an error unless an Edit or AddNew is pending.
    if (tabla_->EditMode() != dao::dbEditNone) tabla_->Update();
}
