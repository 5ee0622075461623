#pragma once

#include "masters/clausulas.h"
#include "masters/fichas.h"
#include "masters/m_centros.h"
#include "masters/m_f_pago.h"
#include "masters/modulo_basteo.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "testkit/registry.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace basteo::prueba {

// The library's module state over a temporary program folder whose registry names the library, the lookup
// dialog and the listing grid: company 00001 "Talleres Zubiri, S.L." in year 01, working date 15/03/2001,
// with empty tables of entities, headings, payment methods, sections, centres and clauses and the company's
// listing table; reset before and after each test.
class EntornoBasteo : public ::testing::Test {
protected:
    EntornoBasteo();
    ~EntornoBasteo() override;

    store::Sesion& estado() { return moduloBasteo().sesion; }
    // Builds a slot's table with its rows and puts it into the slot.
    void tabla(ranuras::Ranura ranura, const testkit::Rows& filas);
    // Every row of a slot's table in code order, its first `campos` fields.
    std::vector<QStringList> filas(ranuras::Ranura ranura, int campos = 2);
    // The codes of a slot's table, in code order.
    QStringList codigos(ranuras::Ranura ranura);

    // A master-file window over the module state, shown.
    std::unique_ptr<VentanaMaestra> abre(const FichaMaestra& ficha);
    // A file of the data folder: written whole, or its bytes (empty for a missing one).
    void escribeDatos(const QString& nombre, const QByteArray& bytes);
    QByteArray leeDatos(const QString& nombre) const;

    // A window of its own class over the module state, shown.
    template <class Ventana> std::unique_ptr<Ventana> abre() {
        auto ventana = std::make_unique<Ventana>(sesion);
        ventana->Show();
        return ventana;
    }

    testkit::TempRegistry programa{{"Basteo", "Vistor", "Lookra", "Estadol"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Basteo"};
    general::SesionLibreria sesion{moduloBasteo().sesion};
};

// Record 1 of a payslip layout file as written by hand: the text's length in two bytes, low first, the text
// and blanks up to the record's length.
QByteArray registroParametros(const QString& texto, int longitudRegistro);

// A window's boxes Text1(1) to Text1(n), as shown.
QStringList cajas(const forms::Ventana& v, int n);
bool enfocada(const forms::Ventana& v, int caja);

} // namespace basteo::prueba
